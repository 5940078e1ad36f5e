#pragma once

#include <string>

#include "engine/scene/LayerColor.h"
#include "engine/ui/Widget.h"

class QorUserInfo;

namespace engine {
class Label;
namespace ui {
class Button;
}
}  // namespace engine

// The hall's bottom bar: five lines about the logged-in player (nickname, score, state, win
// rate, rank title), written when the bar comes on stage, and the buttons "用户", "详细" and
// "退出", whose presses post "EVENT_CLICK_ONLINE_BOTTOMMENU_BUTTON" with the button's index.
// A transparent layer without a touch listener: touches beside the buttons pass through.
class QorOnlineBottomPanel : public engine::LayerColor {
public:
    static const int BUTTON_COUNT = 3;
    static const int LINE_COUNT = 5;

    // A new, autoreleased bar; null when its layout has no container.
    static QorOnlineBottomPanel* create();

    void onEnter() override;
    void onExit() override;

    bool InitLayer();
    // Writes the five lines from these values; the rank title follows the score.
    void createPanelLabel(const std::string& nick, const std::string& stateText, int score,
                          int winRate);
    void settingButton();
    void addBtnListener(int index, const std::string& title,
                        engine::ui::Widget::TouchCallback callback);
    void setBtnTitle(int index, const std::string& title);
    void onTouchButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    QorOnlineBottomPanel();

private:
    bool initPanel();

    engine::Node* m_pPanel;
    engine::ui::Button* m_pButtons[BUTTON_COUNT];
    engine::Label* m_pInfoLabels[LINE_COUNT];
    engine::Node* m_pLabelNodes[LINE_COUNT];
    QorUserInfo* m_pUserInfo;
    engine::Label* m_pTitleLabels[BUTTON_COUNT];
};
