#pragma once

#include <vector>

#include "Classes/View/panel/LISTINFO.h"
#include "Classes/View/panel/QorBasePanel.h"
#include "engine/ui/Widget.h"

namespace engine {
class Label;
namespace ui {
class Button;
class ListView;
class Slider;
}  // namespace ui
}  // namespace engine

// The rank list pop-up: the title and value heading of its kind (0 scores, any other value
// wins), up to 20 rows of rank, nickname and value, one highlighted row that follows the taps,
// and a back button that posts "EVENT_CLICK_ONLINE_RANK_PANEL_BUTTON" with its index 0.
class QorOnlineRankPanel : public QorBasePanel {
public:
    // A new, autoreleased list of `entries` in their order; null when its layout cannot be read.
    static QorOnlineRankPanel* create(int kind, std::vector<LISTINFO> entries);

    QorOnlineRankPanel();
    ~QorOnlineRankPanel() override;

    void onEnter() override;
    void onExit() override;

    bool InitLayer();
    void addPanelTitle();
    void addBtnListener(int index, engine::ui::Widget::TouchCallback callback);
    void addListView(engine::Node* container);
    void addSlider();
    void updateLabelString();
    void onTouchButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // A row's touch: moves the highlight to the tapped row.
    void onSelectItem(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::ui::ListView* getListView() const { return m_pListView; }
    int getSelectIndex() const { return m_nSelectIndex; }

    // The most rows a list shows.
    static constexpr int MAX_ROWS = 20;

private:
    bool initPanel(int kind, std::vector<LISTINFO> entries);
    // Shows the highlight button of row `index` bright or dim.
    void setRowBright(int index, bool bright);

    engine::Node* m_pPanel;
    engine::ui::Button* m_pButtons[1];
    engine::ui::ListView* m_pListView;
    int m_nSelectIndex;
    std::vector<LISTINFO> m_listRank;
    engine::ui::Slider* m_pSlider;
    int m_nRankType;
    engine::Label* m_pTitleLabel;
    engine::Label* m_pColumnLabel;
};
