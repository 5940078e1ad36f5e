#pragma once

#include "engine/scene/LayerColor.h"

namespace engine {
namespace ui {

// The insertion mark of a text field: a thin bar in one colour that blinks while it is on. Its
// origin is its lower-left corner. Off (hidden) when made.
class TextCaret : public LayerColor {
public:
    // Seconds the caret stays shown, and then hidden, in each blink.
    static constexpr float BLINK_INTERVAL = 0.5f;
    // Width of the bar in points.
    static constexpr float WIDTH = 2;

    // A new, autoreleased caret, off.
    static TextCaret* create();

    // Turns the caret on: shown at once, then blinking; a caret that is on starts its blink over.
    void switchOn();
    // Turns the caret off: hidden until it is switched on again.
    void switchOff();
    // Whether the caret is on (shown, or in the hidden half of a blink).
    bool isOn() const { return m_on; }

    // A bar of the width, black, no height yet, off.
    bool init() override;

private:
    void blink(float dt);

    bool m_on = false;
};

}  // namespace ui
}  // namespace engine
