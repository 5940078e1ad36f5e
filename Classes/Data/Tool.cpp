/*
 * Formats an integer through a string stream in its default base ten.
 */
#include "Classes/Data/Tool.h"

#include <sstream>

std::string Tool::int2str(int value) {
    std::ostringstream text;
    text << value;
    return text.str();
}
