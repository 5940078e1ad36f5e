#pragma once

#include <string>
#include <vector>

#include "Classes/View/panel/QorBasePanel.h"
#include "engine/base/Geometry.h"
#include "engine/ui/Widget.h"

namespace engine {
class Label;
namespace ui {
class Button;
}
}  // namespace engine

// A small modal pop-up with one button per option that marks the option it was opened with.
// Releasing a button posts the answer event with the option's index; a touch that none of its
// buttons takes posts it with the option count instead, at once and without a click. It never
// closes itself: whoever opened it removes it while handling the answer.
class QorChoicePanel : public QorBasePanel {
public:
    // What tells one chooser from another.
    struct Options {
        const char* layout;        // layout file
        const char* buttonFormat;  // button names, formatted with 1 to count
        const char* const* texts;  // option texts, index = option
        int count;                 // number of options
        const char* answerEvent;   // event posted with the answer
        engine::Vec2 labelCentre;  // where an option's text sits on its button
    };

    ~QorChoicePanel() override;

    void onEnter() override;
    void onExit() override;
    // A touch beside the buttons: answers "no choice" and takes the touch.
    bool onTouch() override;

    bool InitLayer(int chosen);
    // Gives every button its option text and the press handler.
    void settingButton();
    // Tags button `index`, sets its title font, puts `title` on it and binds `callback`;
    // ignored outside the options.
    void addBtnListener(int index, const std::string& title,
                        engine::ui::Widget::TouchCallback callback);
    // Puts a label of `text` on button `index` and keeps it.
    void setBtnTitle(int index, const std::string& text);
    // Colours the text of option `chosen` as marked and every other one white; with `chosen`
    // outside the options all are white.
    void setButtonColor(int chosen);
    void onTouchButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

protected:
    explicit QorChoicePanel(const Options& options);
    // The layer's plain set-up, then InitLayer.
    bool initWithChoice(int chosen);

private:
    Options m_options;
    engine::Node* m_pContainer = nullptr;
    std::vector<engine::ui::Button*> m_pButtons;
    std::vector<engine::Label*> m_pTitleLabels;
};
