#pragma once

#include "engine/render/DrawItem.h"

namespace engine {

// Tells a host whether a frame would show anything new, so that it draws only frames that
// change the picture. It compares what is drawn, not how it came about, so every change counts
// alike: a node moved, shown, hidden, tinted or faded, a label's text, an action, a timer, a
// scene change, a fade.
class FrameChangeDetector {
public:
    // Whether `frame` looks different from the last frame given here; always true for the
    // first one and after invalidate(). Keeps `frame` as the last.
    bool changed(DrawList frame);
    // Makes the next frame count as changed (the target lost its picture or changed size).
    void invalidate() { m_known = false; }
    // The last frame given to changed().
    const DrawList& last() const { return m_last; }

private:
    DrawList m_last;
    bool m_known = false;
};

}  // namespace engine
