#pragma once

#include "Classes/View/panel/QorBasePanel.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace ui {
class Button;
}
}  // namespace engine

// The table's in-game menu: take back, give up, offer a draw, settings and close, titled by the
// layout. A press posts "EVENT_CLICK_ONLINE_MENU_MENU" with the button's index (0 to 4) as the
// user data; the menu never closes itself.
class QorOnlineMenuMenuPanel : public QorBasePanel {
public:
    // A new, autoreleased menu; null when its layout has no container.
    static QorOnlineMenuMenuPanel* create();

    void onEnter() override;
    void onExit() override;

    bool InitLayer();
    // Gives button `index` the title font, `callback` and the tag `index`.
    void addBtnListener(int index, engine::ui::Widget::TouchCallback callback);
    void onTouchButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    static const int BUTTON_COUNT = 5;

    QorOnlineMenuMenuPanel();

private:
    bool initPanel();

    engine::Node* m_pPanel;
    engine::ui::Button* m_pButtons[BUTTON_COUNT];
};
