#pragma once

#include <string>

#include "Classes/View/panel/QorBasePanel.h"
#include "engine/ui/Widget.h"

namespace engine {
class Node;
namespace ui {
class Button;
}
}  // namespace engine

// The small pop-up that leads to the graphics page (button 0) and the sound page (button 1).
// Its controller binds the buttons; a touch beside them posts "EVENT_CLICK_FUNCTIONSET_TOUCH"
// and is taken, also while the pop-up is hidden.
class QorFunctionSetPanel : public QorBasePanel {
public:
    // A new, autoreleased pop-up; null when its layout lacks a widget it needs.
    static QorFunctionSetPanel* create();

    QorFunctionSetPanel();
    ~QorFunctionSetPanel() override;

    void onEnter() override;
    void onExit() override;
    bool onTouch() override;

    bool InitLayer();
    // Titles button `index` (0 or 1) and makes `callback` its touch callback.
    void addBtnPanelListener(int index, std::string title,
                             engine::ui::Widget::TouchCallback callback);
    // Puts a label of `title` on button `index`.
    void setBtnTitle(int index, std::string title);

private:
    // The colour layer's set-up, then InitLayer.
    bool initPanel();

    engine::Node* m_pContainer;
    engine::ui::Button* m_pButtons[2];
};
