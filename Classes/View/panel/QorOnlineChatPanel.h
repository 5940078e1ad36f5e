#pragma once

#include "Classes/View/panel/QorBasePanel.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace ui {
class Button;
}
}  // namespace engine

// The table's five preset chat phrases, titled by the layout. The phrase chosen last stays
// bright at every later opening for the life of the program; every touch on a phrase moves the
// highlight to it, and a press released on it posts "EVENT_PLAYER_SELECT_ONLINE_CHAT_TEXT" with
// its index (0 to 4). A touch beside the phrases hides the panel and goes on to what lies below.
class QorOnlineChatPanel : public QorBasePanel {
public:
    // A new, autoreleased panel; null (logged) when its layout cannot be used.
    static QorOnlineChatPanel* create();

    void onEnter() override;
    void onExit() override;

    bool InitLayer();
    // Gives phrase button `index` (0 to 4) the tag `index` and `callback`; other indexes do
    // nothing.
    void addBtnListener(int index, engine::ui::Widget::TouchCallback callback);
    void onTouchButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // Dims the remembered phrase, brightens phrase `index` and remembers it.
    void setBtnEffects(int index);

    static const int BUTTON_COUNT = 5;

    QorOnlineChatPanel();

private:
    bool initPanel();

    engine::Node* m_pPanel;
    engine::ui::Button* m_pButtons[BUTTON_COUNT];
    // Shared by every panel, so the choice outlives the panel, the table and the scene.
    static int m_nSelectIndex;
};
