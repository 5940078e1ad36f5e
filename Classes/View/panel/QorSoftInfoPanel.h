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

// The about pop-up: the product title, the version the host reported at start-up and a close
// button, which posts "EVENT_CLICK_MENU_SOFTINFO".
class QorSoftInfoPanel : public QorBasePanel {
public:
    // A new, autoreleased panel; null when its layout cannot be read.
    static QorSoftInfoPanel* create();

    void onEnter() override;
    void onExit() override;

    bool InitLayer();
    void settingButton();
    // Titles and binds the close button (index 0); other indices are ignored.
    void addPanelListener(int index, std::string title, engine::ui::Widget::TouchCallback callback);
    void onTouchButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // Shows `version` as it is on the version line.
    void addVersion(std::string version);

    QorSoftInfoPanel();

private:
    bool initPanel();

    engine::Node* m_pContainer;
    engine::ui::Button* m_pCloseButton;
    engine::Label* m_pVersionLabel;
};
