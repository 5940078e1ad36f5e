#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace engine {
namespace ui {

// Where a widget's picture comes from: a picture file found through the search paths or a
// sprite frame of the frame cache, drawn at its own size or, with cap insets, as a nine-slice
// stretched to the widget.
struct Picture {
    enum class Source { NONE, FILE, FRAME };

    Source source = Source::NONE;
    std::string name;
    bool nineSlice = false;
    Rect capInsets;

    // A picture file drawn at its own size.
    static Picture file(const std::string& path) { return {Source::FILE, path, false, Rect()}; }
    // A sprite frame drawn at its own size.
    static Picture frame(const std::string& frameName) {
        return {Source::FRAME, frameName, false, Rect()};
    }
    // The same picture as a nine-slice with the given stretchable centre.
    Picture withCapInsets(const Rect& insets) const {
        Picture p = *this;
        p.nineSlice = true;
        p.capInsets = insets;
        return p;
    }
    // Whether no picture is named.
    bool empty() const { return source == Source::NONE || name.empty(); }
};

}  // namespace ui
}  // namespace engine
