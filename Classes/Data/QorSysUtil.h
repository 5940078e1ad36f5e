#pragma once

#include <string>

// The handset's id and model as the host reports them.
class QorSysUtil {
public:
    // The handset id; "mobile_id" when the host cannot tell.
    static std::string GetMobileID();
    // The handset model; "mobile_model" when the host cannot tell.
    static std::string GetMobileModel();
};
