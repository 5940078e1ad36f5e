#include "engine/ui/TextCaret.h"

#include "engine/base/Create.h"

namespace engine {
namespace ui {

namespace {

const char* const BLINK_TIMER = "caret blink";

}  // namespace

TextCaret* TextCaret::create() {
    return createAutoreleased<TextCaret>(&TextCaret::init);
}

bool TextCaret::init() {
    if (!initWithColor(Color4B(0, 0, 0, 255), WIDTH, 0)) {
        return false;
    }
    setVisible(false);
    return true;
}

void TextCaret::switchOn() {
    m_on = true;
    setVisible(true);
    // Scheduling again would keep the running timer's phase; the blink starts from now.
    unschedule(BLINK_TIMER);
    schedule([this](float dt) { blink(dt); }, BLINK_INTERVAL, BLINK_TIMER);
}

void TextCaret::switchOff() {
    m_on = false;
    setVisible(false);
    unschedule(BLINK_TIMER);
}

void TextCaret::blink(float) {
    setVisible(!isVisible());
}

}  // namespace ui
}  // namespace engine
