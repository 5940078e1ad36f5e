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

// Posted for every press of the sound page: the user data is the pressed button's index.
const char* const EVENT_CLICK_SOUNDSET = "EVENT_CLICK_SOUNDSET";

// The captions of the page's two option buttons, indexed by the current choice.
extern const char* const pChrSystem[2];
extern const char* const pChrButton[5];

// The sound page "声音设置": a sound-effects row and a button-sound row, each with a button naming
// its current choice, and "确定" and "取消". It only reports presses (buttons 0 to 3); its
// controller applies the choices.
class QorSoundSetPanel : public QorBasePanel {
public:
    // A new, autoreleased page; null when its layout lacks the frame.
    static QorSoundSetPanel* create();

    QorSoundSetPanel();
    ~QorSoundSetPanel() override;

    void onEnter() override;
    void onExit() override;

    bool InitLayer();
    // Titles and binds the four buttons for the given effects and button-sound choices.
    void settingButton(int effect, int button);
    // Titles button `index` (0 to 3, others are ignored) and makes `callback` its touch callback.
    void addPanelListener(int index, std::string title, engine::ui::Widget::TouchCallback callback);
    // Puts `title` on the option button of `row` as that row's option label.
    void setBtnTitle(int row, std::string title);
    // Shows entry `index` of the row's table on its option button.
    void setButtonText(int row, int index);
    // Makes button `row` bright and pressable, or dim and deaf to touches.
    void setButtonEnable(int row, bool on);
    void onTouchButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

private:
    static constexpr int kButtonCount = 4;
    static constexpr int kRowCount = 2;

    // The colour layer's set-up, then InitLayer.
    bool initPanel();
    // The option rows and OK and cancel over the page's buttons and labels.
    QorPanelButtons::OptionPage optionPage();

    engine::Node* m_pContainer;
    engine::ui::Button* m_pButtons[kButtonCount];
    engine::Label* m_pOptionLabels[kRowCount] = {nullptr, nullptr};
};
