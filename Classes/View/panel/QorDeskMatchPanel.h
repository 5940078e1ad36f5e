#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class Label;
namespace ui {
class Button;
}
}  // namespace engine

// The table's row of three buttons between games: "准备", "换桌" and "离开". A press posts
// "EVENT_CLICK_DESK_MATCH_BUTTON" with the button's index (0 to 2) as the user data.
class QorDeskMatchPanel : public engine::Layer {
public:
    // A new, autoreleased bar; null when its layout has no container.
    static QorDeskMatchPanel* create();

    bool InitLayer();
    // Titles the three buttons and binds them to onTouchButton.
    void settingButton();
    // Titles button `index` with a label of its own, gives it the title font, `callback` and
    // the tag `index`.
    void addBtnListener(int index, const std::string& title,
                        engine::ui::Widget::TouchCallback callback);
    // Puts a label of `title` on button `index` and keeps it.
    void setBtnTitle(int index, const std::string& title);
    void onTouchButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    static const int BUTTON_COUNT = 3;

    QorDeskMatchPanel();

private:
    bool initPanel();

    engine::Node* m_pPanel;
    engine::ui::Button* m_pButtons[BUTTON_COUNT];
    engine::Label* m_pTitleLabels[BUTTON_COUNT];
};
