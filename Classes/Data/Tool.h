#pragma once

#include <string>

// Small conversions.
class Tool {
public:
    // The decimal text of `value`.
    static std::string int2str(int value);
};
