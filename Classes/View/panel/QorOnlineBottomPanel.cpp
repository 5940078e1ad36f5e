#include "Classes/View/panel/QorOnlineBottomPanel.h"

#include <utility>

#include "Classes/Component/Http/QorNetDataManager.h"
#include "Classes/Component/Http/QorUserInfo.h"
#include "Classes/Data/QorGetLevel.h"
#include "Classes/View/panel/QorInfoLines.h"
#include "Classes/View/panel/QorPanelButtons.h"
#include "Classes/View/panel/QorPanelLayout.h"
#include "engine/base/Create.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"

namespace {

const char* const kLayout = "qorUI/qorUI_onlineMainBottom.ExportJson";
const char* const kPressEvent = "EVENT_CLICK_ONLINE_BOTTOMMENU_BUTTON";
const char* const kTitles[QorOnlineBottomPanel::BUTTON_COUNT] = {"用户", "详细", "退出"};
// The bar's titles sit further left inside its buttons than those of the room and rank bars.
const engine::Vec2 kTitlePosition(87, 48);
const engine::Color3B kNickColour(0, 255, 0);
const engine::Color3B kRankColour(0, 244, 253);

enum Line { LINE_NICK, LINE_SCORE, LINE_STATE, LINE_WINNING, LINE_RANK };

}  // namespace

QorOnlineBottomPanel::QorOnlineBottomPanel()
    : m_pPanel(nullptr),
      m_pButtons{},
      m_pInfoLabels{},
      m_pLabelNodes{},
      m_pUserInfo(nullptr),
      m_pTitleLabels{} {}

QorOnlineBottomPanel* QorOnlineBottomPanel::create() {
    return engine::createAutoreleased<QorOnlineBottomPanel>(&QorOnlineBottomPanel::initPanel);
}

bool QorOnlineBottomPanel::initPanel() {
    return engine::LayerColor::init() && InitLayer();
}

bool QorOnlineBottomPanel::InitLayer() {
    m_pPanel = QorPanelLayout::addContainer(this, kLayout);
    if (m_pPanel == nullptr) {
        return false;
    }
    QorPanelLayout::findButtons(m_pPanel, BUTTON_COUNT, m_pButtons);
    QorInfoLines::addValueLines(m_pPanel, LINE_COUNT, m_pLabelNodes, m_pInfoLabels);
    if (m_pInfoLabels[LINE_NICK] != nullptr) {
        m_pInfoLabels[LINE_NICK]->setColor(kNickColour);
    }
    if (m_pInfoLabels[LINE_RANK] != nullptr) {
        m_pInfoLabels[LINE_RANK]->setColor(kRankColour);
    }
    settingButton();
    return true;
}

void QorOnlineBottomPanel::settingButton() {
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        addBtnListener(i, kTitles[i],
                       [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                           onTouchButton(sender, type);
                       });
    }
}

void QorOnlineBottomPanel::addBtnListener(int index, const std::string& title,
                                          engine::ui::Widget::TouchCallback callback) {
    if (index < 0 || index >= BUTTON_COUNT || m_pButtons[index] == nullptr) {
        return;
    }
    setBtnTitle(index, title);
    QorPanelButtons::bindButton(m_pButtons[index], index, std::move(callback));
}

void QorOnlineBottomPanel::setBtnTitle(int index, const std::string& title) {
    m_pTitleLabels[index] =
        QorPanelButtons::addValueLabel(m_pButtons[index], title, kTitlePosition);
}

void QorOnlineBottomPanel::onTouchButton(engine::Ref* sender,
                                         engine::ui::Widget::TouchEventType type) {
    QorPanelButtons::reportPress(sender, type, kPressEvent);
}

void QorOnlineBottomPanel::onEnter() {
    engine::LayerColor::onEnter();
    m_pUserInfo = QorNetDataManager::getInstance()->getMyUserInfo();
    createPanelLabel(m_pUserInfo->strNick, m_pUserInfo->getStateString(), m_pUserInfo->nScore,
                     m_pUserInfo->getWinning());
}

void QorOnlineBottomPanel::onExit() {
    engine::LayerColor::onExit();
}

void QorOnlineBottomPanel::createPanelLabel(const std::string& nick, const std::string& stateText,
                                            int score, int winRate) {
    const std::string lines[LINE_COUNT] = {
        nick,
        std::to_string(score),
        stateText,
        std::to_string(winRate) + "%",
        "[" + QorGetLevel::getInstance()->getLevel(score) + "]",
    };
    for (int i = 0; i < LINE_COUNT; ++i) {
        if (m_pInfoLabels[i] != nullptr) {
            m_pInfoLabels[i]->setString(lines[i]);
        }
    }
}
