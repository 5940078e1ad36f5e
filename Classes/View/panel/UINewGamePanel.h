#pragma once

#include <string>

#include "Classes/View/panel/QorBasePanel.h"
#include "Classes/View/panel/QorPanelButtons.h"
#include "engine/ui/Widget.h"

namespace engine {
class Label;
namespace ui {
class Button;
}
}  // namespace engine

// The first-player texts: 0 "我后手" (the computer opens), 1 "我先手" (the player opens).
extern const char* const pUChrFp[100];
// The level texts: 0 "新手" to 6 "特级大师".
extern const char* const pUChrLevel[100];
// The board-size texts: 0 "13 X 13" to 3 "19 X 19".
extern const char* const pUChrSize[100];

// The new-game pop-up: three option rows (first player, computer level, board size), each a
// button showing its value, and "确定" and "取消". A press posts
// "EVENT_CLICK_HUMAN_COMPUTER_SCENE_NEWGAME_MENU" with the button's index (0 to 4); the
// controller labels the buttons and acts on the presses.
class UINewGamePanel : public QorBasePanel {
public:
    // A new, autoreleased panel with its layout read; null when the layout cannot be read.
    static UINewGamePanel* create();

    UINewGamePanel();
    ~UINewGamePanel() override;

    void onEnter() override;
    void onExit() override;

    bool InitLayer();
    // Shows the three values and the two action titles and binds every button to the press.
    void settingButton(int firstPlayer, int level, int gridIndex);
    // Tags button `index`, gives it `title` (as a value text on rows 0 to 2, as its own title
    // on 3 and 4) and binds `callback`; ignored outside 0 to 4.
    void addBtnListener(int index, const std::string& title,
                        engine::ui::Widget::TouchCallback callback);
    // Puts the value label of row `index` with `text` on its button.
    void setBtnTitle(int index, const std::string& text);
    // Shows `value` in row `row`: a first player in row 0, a level in row 1, a board-size index
    // in row 2.
    void setButtonText(int row, int value);
    void onTouchButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

private:
    static const int BUTTON_COUNT = 5;
    static const int ROW_COUNT = 3;

    // The option rows and OK and cancel over the panel's buttons and labels.
    QorPanelButtons::OptionPage optionPage();

    engine::Node* m_pContainer;
    engine::ui::Button* m_pButtons[BUTTON_COUNT];
    engine::Label* m_pValueLabels[ROW_COUNT];
};
