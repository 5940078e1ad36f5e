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

// The hall's account page: the account name, the e-mail address (cut when too wide), the dates
// the account was made and last logged in, read from the player's record when the page is
// built; "修改", "注销" and "返回" post "EVENT_CLICK_PLAYERINFO_BUTTON" with their index.
class QorPlayerInfoPanel : public QorBasePanel {
public:
    static const int BUTTON_COUNT = 3;
    static const int LINE_COUNT = 4;

    // A new, autoreleased page; null when its layout has no container.
    static QorPlayerInfoPanel* create();

    ~QorPlayerInfoPanel() override;
    void onEnter() override;
    void onExit() override;

    bool InitLayer();
    // Fills the four lines from the player's own record.
    void updatePlayerInfo();
    void settingButton();
    void addBtnListener(int index, const std::string& title,
                        engine::ui::Widget::TouchCallback callback);
    void onTouchButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    QorPlayerInfoPanel();

private:
    bool initPanel();

    engine::Node* m_pPanel;
    engine::ui::Button* m_pButtons[BUTTON_COUNT];
    std::string m_strTexts[LINE_COUNT];
    engine::Node* m_pLabelNodes[LINE_COUNT];
    engine::Label* m_pLabels[LINE_COUNT];
};
