#pragma once

#include <string>

#include "Classes/View/panel/QorBasePanel.h"
#include "engine/ui/Widget.h"

namespace engine {
class Label;
namespace ui {
class Button;
}
}  // namespace engine

// The hall's personal page, "修改", "帮助" and "返回" below eight lines. Built with a negative id
// it shows the player's own record (id or "游客", nickname, score, wins/losses/draws, win and
// break rates, state, rank title) and its presses post "EVENT_CLICK_PERSONAL_INFO_BUTTON" with
// the button's index. Built with an id of 0 or more (the rank list's mode) its lines stay
// empty and every press posts "EVENT_CLICK_ONLINE_PERSONAL_BACK_TO_RANK" with the id.
class QorPersonalInfoPanel : public QorBasePanel {
public:
    static const int BUTTON_COUNT = 3;
    static const int LINE_COUNT = 8;

    // A new, autoreleased page for `id`; null when its layout has no container.
    static QorPersonalInfoPanel* create(int id);

    explicit QorPersonalInfoPanel(int id);
    ~QorPersonalInfoPanel() override;
    void onEnter() override;
    void onExit() override;

    bool InitLayer();
    // Fills the eight lines from the player's own record; nothing for an id of 0 or more.
    void updatePersonalInfo();
    void settingButton();
    void addBtnListener(int index, const std::string& title,
                        engine::ui::Widget::TouchCallback callback);
    void onTouchButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

private:
    bool initPanel();

    engine::Node* m_pPanel;
    engine::ui::Button* m_pButtons[BUTTON_COUNT];
    std::string m_strTexts[LINE_COUNT];
    engine::Label* m_pLabels[LINE_COUNT];
    engine::Node* m_pLabelNodes[LINE_COUNT];
    int m_nId;
};
