/*
 * Builds a ranking pop-up from a list of entries and keeps track of one highlighted row. The kind
 * and the entries are stored first, because InitLayer reads both while it creates the headings,
 * the back button and the rows. Rows are copies of a model widget in the layout, and the tag on
 * each row's button links a tap back to its row index. The back button and the rows have separate
 * handlers: onTouchButton reports an event, while onSelectItem only moves the highlight.
 */
#include "Classes/View/panel/QorOnlineRankPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Classes/View/panel/QorPanelButtons.h"
#include "Classes/View/panel/QorPanelLayout.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/WidgetFinder.h"

namespace {

const char* const kLayout = "qorUI/qorUI_onlineRankList.ExportJson";
const char* const kBackEvent = "EVENT_CLICK_ONLINE_RANK_PANEL_BUTTON";
// A row's highlight button is renamed so that it is told apart from the back button.
const char* const kRowButton = "haha";
const char* const kRowFont = "Arial";
const float kRowFontSize = 30;
const float kTitleFontSize = 50;
const float kColumnFontSize = 26;
const int kSliderPercent = 12;

// A label of `text` in the row font, its lower left corner at `position` in the row.
engine::Label* addRowLabel(engine::Node* row, const std::string& text,
                           const engine::Vec2& position) {
    engine::Label* label = engine::Label::createWithSystemFont(text, kRowFont, kRowFontSize);
    label->setAnchorPoint(engine::Vec2(0, 0));
    label->setPosition(position);
    row->addChild(label);
    return label;
}

// An empty label at the origin of the container's child `placeName`, which only marks the place;
// null (logged) when the layout lacks that child.
engine::Label* addHeading(engine::Node* container, const char* placeName, engine::Label* label) {
    engine::Node* place = QorPanelLayout::namedChild(container, placeName);
    if (place == nullptr) {
        return nullptr;
    }
    place->addChild(label);
    return label;
}

}  // namespace

QorOnlineRankPanel::QorOnlineRankPanel()
    : m_pPanel(nullptr),
      m_pButtons{nullptr},
      m_pListView(nullptr),
      m_nSelectIndex(-1),
      m_pSlider(nullptr),
      m_nRankType(0),
      m_pTitleLabel(nullptr),
      m_pColumnLabel(nullptr) {}

QorOnlineRankPanel::~QorOnlineRankPanel() = default;

QorOnlineRankPanel* QorOnlineRankPanel::create(int kind, std::vector<LISTINFO> entries) {
    return engine::createAutoreleased<QorOnlineRankPanel>(&QorOnlineRankPanel::initPanel, kind,
                                                          std::move(entries));
}

bool QorOnlineRankPanel::initPanel(int kind, std::vector<LISTINFO> entries) {
    // Both members must be set before InitLayer runs, since the rows and headings are made from
    // them only once.
    m_nRankType = kind;
    m_listRank = std::move(entries);
    return engine::LayerColor::init() && InitLayer();
}

bool QorOnlineRankPanel::InitLayer() {
    m_pPanel = QorPanelButtons::loadContainer(this, kLayout, "Panel_1");
    if (m_pPanel == nullptr) {
        return false;
    }
    // The headings are created empty here and get their texts from updateLabelString at the end of
    // this method.
    addPanelTitle();
    if (!QorPanelButtons::findButtons(m_pPanel, "btn_%d", 1, m_pButtons)) {
        return false;
    }
    addBtnListener(0, [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        onTouchButton(sender, type);
    });
    addListView(m_pPanel);
    addSlider();
    updateLabelString();
    return true;
}

void QorOnlineRankPanel::addPanelTitle() {
    m_pTitleLabel =
        addHeading(m_pPanel, "lbl_title",
                   engine::Label::createWithTTF("", QorPanelButtons::FONT, kTitleFontSize));
    m_pColumnLabel = addHeading(m_pPanel, "lbl_3",
                                engine::Label::createWithSystemFont("", "Arial", kColumnFontSize));
}

void QorOnlineRankPanel::addBtnListener(int index, engine::ui::Widget::TouchCallback callback) {
    // The array holds a single button, so any other index would reach outside it.
    if (index != 0) {
        return;
    }
    // The title text is the layout's.
    QorPanelButtons::bindButton(m_pButtons[index], index, std::move(callback));
}

void QorOnlineRankPanel::addListView(engine::Node* container) {
    // The cast gives null both when the child is missing and when it is not a list view.
    m_pListView = dynamic_cast<engine::ui::ListView*>(
        engine::ui::WidgetFinder::childByName(container, "ListView_1"));
    engine::ui::Widget* model = engine::ui::WidgetFinder::childByName(container, "Panel_2");
    if (m_pListView == nullptr || model == nullptr) {
        engine::Log::write("rank list: its layout has no list or no row model");
        // The panel is still created without rows, so its headings and back button keep working.
        return;
    }
    m_pListView->setEnabled(true);
    // The model only serves as a template and must not show as a row itself; each row made from it
    // is switched visible at the end of the loop.
    model->setVisible(false);
    m_pListView->setItemModel(model);

    // 35 entries give 20 rows, 7 give 7 and none gives an empty list. The size is cast to int
    // because std::min needs both arguments of one type.
    const int rows = std::min(static_cast<int>(m_listRank.size()), MAX_ROWS);
    for (int i = 0; i < rows; ++i) {
        const LISTINFO& entry = m_listRank[i];
        m_pListView->pushBackDefaultItem();
        // Each pass appends one row, so index i is the row just added, provided the list started
        // empty.
        engine::ui::Widget* row = m_pListView->getItem(i);
        if (engine::ui::Widget* button = engine::ui::WidgetFinder::childByName(row, "btn_1")) {
            button->setBright(false);
            // onSelectItem reads this tag back as the row index, so it has to equal the row's
            // position in the list.
            button->setTag(i);
            // From here on the button is found under its new name, which setRowBright uses; a
            // search for "btn_1" in this row no longer matches it.
            button->setName(kRowButton);
            button->setTouchEnabled(true);
            button->addTouchEventListener(
                [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                    onSelectItem(sender, type);
                });
        }
        // This must split the kinds as updateLabelString does, or the column heading would not fit
        // its values.
        const int value = m_nRankType != 0 ? entry.nWin : entry.nScore;
        addRowLabel(row, entry.strNick, engine::Vec2(100, 5))
            ->setColor(engine::Color3B(0, 244, 253));
        addRowLabel(row, std::to_string(value), engine::Vec2(375, 5));
        // The rank is just the position, so i = 0 shows "1."; nothing is sorted here, and the
        // entries must arrive in ranking order.
        addRowLabel(row, std::to_string(i + 1) + ".", engine::Vec2(10, 5))
            ->setColor(engine::Color3B(255, 255, 0));
        row->setVisible(true);
    }
}

void QorOnlineRankPanel::addSlider() {
    m_pSlider = dynamic_cast<engine::ui::Slider*>(
        engine::ui::WidgetFinder::childByName(m_pPanel, "Slider_1"));
    // The slider is optional: without it the panel is built all the same.
    if (m_pSlider != nullptr) {
        m_pSlider->setPercent(kSliderPercent);
        m_pSlider->setVisible(false);
    }
}

void QorOnlineRankPanel::updateLabelString() {
    const bool scores = m_nRankType == 0;
    if (m_pTitleLabel != nullptr) {
        m_pTitleLabel->setString(scores ? "积分排行" : "战绩排行");
    }
    if (m_pColumnLabel != nullptr) {
        m_pColumnLabel->setString(scores ? "积分" : "胜利");
    }
}

void QorOnlineRankPanel::onTouchButton(engine::Ref* sender,
                                       engine::ui::Widget::TouchEventType type) {
    QorPanelButtons::reportPress(sender, type, kBackEvent);
}

void QorOnlineRankPanel::onSelectItem(engine::Ref* sender,
                                      engine::ui::Widget::TouchEventType type) {
    if (!QorPanelButtons::pressEnded(type)) {
        return;
    }
    // -1 means that no row has been picked yet, so the first tap has nothing to dim. Dimming comes
    // before lighting so that a second tap on the same row leaves it bright: with row 4 selected,
    // tapping 4 dims it and lights it again.
    if (m_nSelectIndex >= 0) {
        setRowBright(m_nSelectIndex, false);
    }
    m_nSelectIndex = static_cast<engine::Node*>(sender)->getTag();
    setRowBright(m_nSelectIndex, true);
}

void QorOnlineRankPanel::setRowBright(int index, bool bright) {
    // The index must not be negative, as the cast would turn -1 into a huge value; the caller
    // passes either a checked selection or a row's tag.
    engine::ui::Widget* row = m_pListView->getItem(static_cast<size_t>(index));
    if (engine::ui::Widget* button = engine::ui::WidgetFinder::childByName(row, kRowButton)) {
        button->setBright(bright);
    }
}

void QorOnlineRankPanel::onEnter() {
    QorBasePanel::onEnter();
    runAction(RUNDIRECTION_RIGHT);
}

void QorOnlineRankPanel::onExit() {
    QorBasePanel::onExit();
}
