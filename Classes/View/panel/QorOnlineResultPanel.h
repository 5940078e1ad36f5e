#pragma once

#include <cstdint>
#include <string>

#include "Classes/View/panel/QorBasePanel.h"
#include "engine/ui/Widget.h"

namespace engine {
class Label;
namespace ui {
class Button;
}
}  // namespace engine

// The end of an online game: a title and, for both players, the nickname, the score after the
// game and its change. Releasing the confirm button posts "EVENT_CLICK_ONLINE_RESULT_CONFIRM_MENU"
// with null user data.
class QorOnlineResultPanel : public QorBasePanel {
public:
    // A new, autoreleased panel with empty texts; null when its layout cannot be used.
    static QorOnlineResultPanel* create();

    ~QorOnlineResultPanel() override;
    void onEnter() override;
    void onExit() override;

    bool InitLayer();
    // Gives the confirm button the tag `index`, the title font and `callback`.
    void addBtnListener(int index, engine::ui::Widget::TouchCallback callback);
    void onTouchButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // Shows the player's nickname (cut when too wide), score and change; true.
    bool InitDisplayPlayerInfo(const std::string& name, int64_t score, int change);
    // The same for the opponent's line.
    bool InitDisplayOppoerInfo(const std::string& name, int64_t score, int change);
    // Shows `text` as the title.
    void setResultLabel(const std::string& text);

    static const int VALUE_COUNT = 6;

    QorOnlineResultPanel();

private:
    bool initPanel();
    // Fills the three value labels from `first` on.
    void showPlayer(int first, const std::string& name, int64_t score, int change);

    engine::Node* m_pPanel;
    engine::ui::Button* m_pButton;
    engine::Label* m_pValueLabels[VALUE_COUNT];
    engine::Label* m_pResultLabel;
    engine::Node* m_pValueSlots[VALUE_COUNT];
    engine::Node* m_pResultSlot;
};
