#pragma once

#include <string>

namespace engine {
namespace ui {

class Widget;

// Builds widget trees from layout files (the format is described in LAYOUT_FORMAT.md).
class LayoutReader {
public:
    // The root widget (autoreleased) of the layout file `path`, found through the search paths;
    // null, with one log line, when the file is missing or broken.
    static Widget* widgetFromFile(const std::string& path);
    // The root widget (autoreleased) of layout text; `source` names it in the log line.
    static Widget* widgetFromText(const std::string& text, const std::string& source);
};

}  // namespace ui
}  // namespace engine
