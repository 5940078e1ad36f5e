#pragma once

#include <string>

#include "Classes/View/panel/QorBasePanel.h"
#include "Classes/View/panel/QorPanelButtons.h"
#include "engine/ui/Widget.h"

namespace engine {
class Label;
class Node;
namespace ui {
class Button;
}
}  // namespace engine

// Texts of the move-number row, by the switch: 0 off, 1 on.
extern const char* const pUChrStep[100];
// Texts of the hint-level row, by level 0 to 6.
extern const char* const pUChrAiLevel[100];

// The game settings pop-up: the move-number row (button 0), the hint-level row (button 1), OK
// (button 2) and cancel (button 3). A press posts "EVENT_CLICK_GAMESET" with the button's index.
class QorSetPanel : public QorBasePanel {
public:
    // A new, autoreleased panel; null when its layout lacks a widget it needs.
    static QorSetPanel* create();

    QorSetPanel();
    ~QorSetPanel() override;

    void onEnter() override;
    void onExit() override;

    bool InitLayer();
    // Titles and binds the four buttons; the background is kept by the controller only.
    void settingButton(int background, int showStep, int tipLevel);
    // Titles button `index` (0 to 3) and makes `callback` its touch callback.
    void addPanelListener(int index, std::string title, engine::ui::Widget::TouchCallback callback);
    // Puts the value label of row `index` on its button.
    void setBtnTitle(int index, std::string text);
    // Shows entry `value` of the row's text table in the value label of `row`.
    void setButtonText(int row, int value);
    void onTouchButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

private:
    // The colour layer's set-up, then InitLayer.
    bool initPanel();
    // The option rows and OK and cancel over the panel's buttons and labels.
    QorPanelButtons::OptionPage optionPage();

    engine::Node* m_pContainer;
    engine::ui::Button* m_pButtons[4];
    engine::Label* m_pValueLabels[2];
};
