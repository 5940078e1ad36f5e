#pragma once

#include <string>

#include "Classes/View/panel/QorBasePanel.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace ui {
class Button;
class ScrollView;
class Slider;
}  // namespace ui
}  // namespace engine

// The hall's help: the rules of winning and losing, the scoring and, under "渠道号:", the
// channel line it is given, in a scroll view. Releasing the confirm button posts
// "EVENT_CLICK_ONLINE_HELP_CONFIRM_BUTTON" with null user data.
class QorOnlineHelpPanel : public QorBasePanel {
public:
    // A new, autoreleased panel whose last line is eight spaces and `text`; null when its
    // layout cannot be used.
    static QorOnlineHelpPanel* create(const std::string& text);

    ~QorOnlineHelpPanel() override;
    void onEnter() override;
    void onExit() override;

    bool InitLayer();
    // Gives the confirm button the title font and `callback`.
    void addBtnListener(engine::ui::Widget::TouchCallback callback);
    // Finds the scroll view and its content holder and lays the content out in it.
    bool addScrollView();
    // Lays the six content lines out on `node`, downwards from y = 1000, 25 units apart.
    void setContentText(engine::Node* node);
    // Hides the layout's slider, which takes no part in scrolling.
    void addSlider();
    void onTouchButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    QorOnlineHelpPanel();

private:
    bool initPanel(const std::string& text);

    engine::Node* m_pPanel;
    engine::ui::Button* m_pButton;
    std::string m_strContent;
    engine::ui::Slider* m_pSlider;
    engine::Node* m_pContentNode;
    engine::ui::ScrollView* m_pScrollView;
};
