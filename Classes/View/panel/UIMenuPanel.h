#pragma once

#include "Classes/View/panel/QorBasePanel.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace ui {
class Button;
}
}  // namespace engine

// The offline menu pop-up: five buttons (back to the main menu, settings, about, quit, close)
// titled by the layout. It posts nothing itself: its controller binds the buttons.
class UIMenuPanel : public QorBasePanel {
public:
    // A new, autoreleased panel; null when its layout cannot be read.
    static UIMenuPanel* create();

    void onEnter() override;
    void onExit() override;

    bool InitLayer();
    // Tags button `index` (0 to 4) with its index, sets its title font and makes `callback` its
    // touch callback; other indices are ignored.
    void addBtnPanelListener(int index, engine::ui::Widget::TouchCallback callback);

    static const int BUTTON_COUNT = 5;

    UIMenuPanel();

private:
    bool initPanel();

    engine::Node* m_pContainer;
    engine::ui::Button* m_pButtons[BUTTON_COUNT];
};
