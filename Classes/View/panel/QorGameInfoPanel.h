#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class Label;
namespace ui {
class Button;
}
}  // namespace engine

// A player's strip at the online table: nickname, score, game and step clocks, a colour flag,
// a bubble for readiness or the ready countdown, and one button. The opponent's and the own
// strip share the layout and all behaviour; they differ only in the look given here.
class QorGameInfoPanel : public engine::Layer {
public:
    // What tells the two strips apart.
    struct Look {
        const char* buttonTitle;     // the title of "btn_1"
        const char* buttonEvent;     // posted when "btn_1" is released, with its tag
        const char* flagEvent;       // posted when a flag is released, with the flag's tag
        const char* bubbleName;      // the bubble the strip uses; the other stays hidden
        engine::Vec2 bubbleLabelAt;  // where the ready and countdown labels sit in it
    };

    bool InitLayer();
    // Titles button `index`, gives it the title font, `callback` and the tag `index`.
    void addBtnListener(int index, const std::string& title,
                        engine::ui::Widget::TouchCallback callback);
    void onTouchButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onTouchFlag(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void initTurnFlag();
    void initBubbleLabel();
    void initBubblePanel();

    // Shows the black flag for 0, the white one for 1 and "no colour" for anything else.
    void setTurnFlag(int colour);
    void setLabelString(const std::string& nickname, const std::string& score,
                        const std::string& gameClock, const std::string& stepClock);
    void setGameTime(const std::string& text);
    void setStepTime(const std::string& text);
    // Shows the bubble with the ready text.
    void showReady();
    // Shows the bubble with `seconds` as its number.
    void showCountDown(int seconds);
    void hideReady();
    void hideCountDown();
    void hideBubblePanel();
    // A disabled button takes no touch; the flags stay touchable.
    void setBtnEnable(bool enabled);

    static const int LINE_COUNT = 4;

protected:
    explicit QorGameInfoPanel(const Look& look);
    bool initPanel();

private:
    engine::ui::Button* findButton(const char* name) const;

    const Look m_look;
    engine::ui::Button* m_pButton;
    engine::Node* m_pPanel;
    engine::Node* m_pBubbleUp;
    engine::Node* m_pBubbleDown;
    engine::Node* m_pBubble;  // the one of the two that this strip uses
    engine::ui::Button* m_pFlagBlack;
    engine::ui::Button* m_pFlagWhite;
    engine::ui::Button* m_pFlagNo;
    engine::Label* m_pReadyLabel;
    engine::Label* m_pCountDownLabel;
    engine::Label* m_pLines[LINE_COUNT];
    engine::Node* m_pHolders[LINE_COUNT];
};
