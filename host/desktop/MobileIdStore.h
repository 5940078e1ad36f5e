#pragma once

#include <string>

// The desktop's stand-in for a handset id: a random id made once and kept in a file of the
// writable folder, so that it stays the same across runs.
class MobileIdStore {
public:
    // The id kept in `folder` (ending in "/"), made and saved on first use. When it cannot be
    // saved, the new id is still returned (and made anew next run).
    static std::string load(const std::string& folder);
    // The file name of the id in the writable folder.
    static const char* fileName() { return "mobile_id"; }
};
