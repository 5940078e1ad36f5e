#pragma once

#include <string>

// The handset record: the id and the model the host reports. Copies take both fields, id first.
struct QorDeviceInfo {
    std::string strMobileID;
    std::string strMobileModel;
};
