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

// The pop-up that ends a stand-alone game: it names the winner or the draw, plays the win or the
// lose sound, and posts "EVENT_CLICK_RESULT_CONFIRM_MENU" (null user data) when "确定" is pressed.
class QorResultPanel : public QorBasePanel {
public:
    // A new, autoreleased pop-up; null when its layout has no frame.
    static QorResultPanel* create();

    void onEnter() override;
    void onExit() override;

    bool InitLayer();
    // Titles the one button, sets its font and its touch callback; only index 0 exists.
    void addPanelListener(int index, const std::string& title,
                          engine::ui::Widget::TouchCallback callback);
    void onTouchButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // Shows the text of an emGameResultCode and plays its sound once; a black win plays the win
    // sound, anything else the lose sound, whichever colour the player had.
    void setResultLabel(int code);

    engine::Label* getResultLabel() const { return m_pResultLabel; }

private:
    bool initPanel();

    engine::Node* m_pContainer = nullptr;
    engine::ui::Button* m_pConfirmButton = nullptr;
    engine::Label* m_pResultLabel = nullptr;
};
