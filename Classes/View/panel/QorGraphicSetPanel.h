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

// Posted for every press of the graphics page: the user data is the pressed button's index.
const char* const EVENT_CLICK_GRAPHICSET = "EVENT_CLICK_GRAPHICSET";

// The captions of the page's three option buttons, indexed by the pending choice.
extern const char* const pChrFlushRate[2];
extern const char* const pChrAnimate[2];
extern const char* const pChrShowScale[3];

// The graphics page "图像设置": refresh rate, panel animation and display scale rows, each with a
// button naming its pending choice, and "确定" and "取消". It only reports presses (buttons 0 to
// 4); its controller keeps the choices.
class QorGraphicSetPanel : public QorBasePanel {
public:
    // A new, autoreleased page; null when its layout lacks the frame.
    static QorGraphicSetPanel* create();

    QorGraphicSetPanel();
    ~QorGraphicSetPanel() override;

    void onEnter() override;
    void onExit() override;

    bool InitLayer();
    // Titles and binds the five buttons for the given choices of the three rows.
    void settingButton(int flushRate, int animate, int showScale);
    // Titles button `index` (0 to 4, others are ignored) and makes `callback` its touch callback.
    void addPanelListener(int index, std::string title, engine::ui::Widget::TouchCallback callback);
    // Puts `title` on the option button of `row` as that row's option label.
    void setBtnTitle(int row, std::string title);
    // Shows entry `index` of the row's table on its option button.
    void setButtonText(int row, int index);
    void onTouchButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

private:
    static constexpr int kButtonCount = 5;
    static constexpr int kRowCount = 3;

    // The colour layer's set-up, then InitLayer.
    bool initPanel();
    // The option rows and OK and cancel over the page's buttons and labels.
    QorPanelButtons::OptionPage optionPage();

    engine::Node* m_pContainer;
    engine::ui::Button* m_pButtons[kButtonCount];
    engine::Label* m_pOptionLabels[kRowCount] = {nullptr, nullptr, nullptr};
};
