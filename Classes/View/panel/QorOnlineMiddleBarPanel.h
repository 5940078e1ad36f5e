#pragma once

#include <array>
#include <string>

#include "engine/scene/LayerColor.h"
#include "engine/ui/Widget.h"

namespace engine {
class Label;
namespace ui {
class Button;
}
}  // namespace engine

// The middle bar of the online hall: a transparent colour layer carrying the three buttons of
// "qorUI_onlineMainMiddle", each titled by a label of its own. The room bar and the rank bar
// are this bar with their own titles and their own press event.
class QorOnlineMiddleBarPanel : public engine::LayerColor {
public:
    static const int BUTTON_COUNT = 3;
    using Titles = std::array<const char*, BUTTON_COUNT>;

    bool InitLayer();
    // Titles and wires the three buttons in index order.
    void settingButton();
    // Titles button `index` and makes `callback` its touch callback with the index as its tag.
    void addBtnListener(int index, const std::string& title,
                        engine::ui::Widget::TouchCallback callback);
    // Puts the title label of button `index` inside that button.
    void setBtnTitle(int index, const std::string& title);
    // The click sound on touch-down; the bar's event with the button's tag on release.
    void onTouchButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // Anchors the bar at its corner and scales it by the buttons' scale alone, with its design
    // page centred in the window, so it keeps the layout's proportions on any window.
    void placeOnPage();

    engine::Node* getContainer() const { return m_pPanel; }
    // Button `index`; null outside 0..2 or when the layout lacks it.
    engine::ui::Button* getButton(int index) const;
    // The title label of button `index`; null outside 0..2 or when it has none.
    engine::Label* getTitleLabel(int index) const;

protected:
    QorOnlineMiddleBarPanel(const char* pressEvent, const Titles& titles);
    // The colour layer's own set-up, then the layout.
    bool initBar();

private:
    const char* m_pPressEvent;
    Titles m_titles;
    engine::Node* m_pPanel = nullptr;
    engine::ui::Button* m_pButtons[BUTTON_COUNT] = {};
    engine::Label* m_pTitleLabels[BUTTON_COUNT] = {};
};
