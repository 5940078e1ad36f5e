/*
 * Builds the account page from the player's record: four text lines and three buttons. InitLayer
 * needs the container, then gathers buttons and labels, fills the lines and binds the buttons, in
 * that order. Buttons or labels that the layout lacks are passed over. A press goes from the
 * button's callback through onTouchButton to reportPress, which sends the button's index as an
 * event.
 */
#include "Classes/View/panel/QorPlayerInfoPanel.h"

#include <utility>

#include "Classes/Component/Http/QorNetDataManager.h"
#include "Classes/Component/Http/QorUserInfo.h"
#include "Classes/Data/QorTextUtil.h"
#include "Classes/Data/QorTimeUtil.h"
#include "Classes/Filter/QorWordFilterUtil.h"
#include "Classes/View/panel/QorInfoLines.h"
#include "Classes/View/panel/QorPanelButtons.h"
#include "Classes/View/panel/QorPanelLayout.h"
#include "engine/base/Create.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"

namespace {

const char* const kLayout = "qorUI/qorUI_playerInfo.ExportJson";
const char* const kPressEvent = "EVENT_CLICK_PLAYERINFO_BUTTON";
// Titles are matched to buttons by position, and that position is the index listeners get, so the
// order here is part of the event's meaning.
const char* const kTitles[QorPlayerInfoPanel::BUTTON_COUNT] = {"修改", "注销", "返回"};
// The e-mail line's width bounds, in display units; the cut counts bytes.
const int kEmailMinWidth = 4;
const int kEmailMaxWidth = 18;

}  // namespace

// The arrays start as nulls, which the later checks on buttons and labels treat as not there.
QorPlayerInfoPanel::QorPlayerInfoPanel()
    : m_pPanel(nullptr), m_pButtons{}, m_pLabelNodes{}, m_pLabels{} {}

QorPlayerInfoPanel::~QorPlayerInfoPanel() = default;

QorPlayerInfoPanel* QorPlayerInfoPanel::create() {
    return engine::createAutoreleased<QorPlayerInfoPanel>(&QorPlayerInfoPanel::initPanel);
}

bool QorPlayerInfoPanel::initPanel() {
    return engine::LayerColor::init() && InitLayer();
}

// updatePlayerInfo comes after addValueLines because it only sets text on labels that already
// exist. A false result makes create return null.
bool QorPlayerInfoPanel::InitLayer() {
    m_pPanel = QorPanelButtons::loadContainer(this, kLayout, "Panel_1");
    if (m_pPanel == nullptr) {
        return false;
    }
    QorPanelLayout::findButtons(m_pPanel, BUTTON_COUNT, m_pButtons);
    QorInfoLines::addValueLines(m_pPanel, LINE_COUNT, m_pLabelNodes, m_pLabels);
    updatePlayerInfo();
    settingButton();
    return true;
}

void QorPlayerInfoPanel::updatePlayerInfo() {
    const QorUserInfo* user = QorNetDataManager::getInstance()->getMyUserInfo();
    // This is a copy, so shortening the address for display leaves the player's record as it was.
    std::string email = user->strEmail;
    // The check takes both bounds while the cut takes only the upper one, so an address that fails
    // for being too short also passes through getUsefulString.
    if (!QorWordFilterUtil::getInstance()->checkWordLength(email, kEmailMinWidth, kEmailMaxWidth)) {
        email = QorTextUtil::getInstance()->getUsefulString(email, kEmailMaxWidth);
    }
    m_strTexts[0] = user->strAccountName;
    m_strTexts[1] = email;
    m_strTexts[2] = QorTimeUtil::getDateByNum(user->nCTime);
    m_strTexts[3] = QorTimeUtil::getDateByNum(user->nLTime);
    // The order of m_strTexts is the order of the lines on the page: account name, e-mail,
    // creation date, last login. Calling the method again replaces the texts without adding
    // labels.
    for (int i = 0; i < LINE_COUNT; ++i) {
        if (m_pLabels[i] != nullptr) {
            m_pLabels[i]->setString(m_strTexts[i]);
        }
    }
}

void QorPlayerInfoPanel::settingButton() {
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        // The lambda holds a plain this pointer, so the panel must still be alive whenever a
        // button calls it.
        addBtnListener(i, kTitles[i],
                       [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                           onTouchButton(sender, type);
                       });
    }
}

void QorPlayerInfoPanel::addBtnListener(int index, const std::string& title,
                                        engine::ui::Widget::TouchCallback callback) {
    // Skips an index out of range and a button the layout did not supply, leaving the others
    // bound.
    if (index < 0 || index >= BUTTON_COUNT || m_pButtons[index] == nullptr) {
        return;
    }
    QorPanelButtons::bindTitledButton(m_pButtons[index], index, title, std::move(callback));
}

void QorPlayerInfoPanel::onTouchButton(engine::Ref* sender,
                                       engine::ui::Widget::TouchEventType type) {
    QorPanelButtons::reportPress(sender, type, kPressEvent);
}

void QorPlayerInfoPanel::onEnter() {
    QorBasePanel::onEnter();
    runAction(RUNDIRECTION_RIGHT);
}

void QorPlayerInfoPanel::onExit() {
    QorBasePanel::onExit();
}
