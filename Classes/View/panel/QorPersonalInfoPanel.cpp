/*
 * Builds a page of value lines and three buttons whose behaviour depends on the sign of the id
 * given at creation. InitLayer loads the container, collects buttons and labels, fills the lines
 * and then binds the buttons. A negative id reads the player's record and reports button indexes;
 * any other id leaves the lines alone and makes every button report that id. Missing buttons or
 * labels are skipped one by one, and only a missing container makes the layout step fail.
 */
#include "Classes/View/panel/QorPersonalInfoPanel.h"

#include <cstdint>
#include <utility>

#include "Classes/Component/Http/QorNetDataManager.h"
#include "Classes/Component/Http/QorUserInfo.h"
#include "Classes/Data/QorGetLevel.h"
#include "Classes/Data/QorMusicUtil.h"
#include "Classes/Data/Tool.h"
#include "Classes/View/panel/QorInfoLines.h"
#include "Classes/View/panel/QorPanelButtons.h"
#include "Classes/View/panel/QorPanelLayout.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"

namespace {

const char* const kLayout = "qorUI/qorUI_personalInfo.ExportJson";
const char* const kPressEvent = "EVENT_CLICK_PERSONAL_INFO_BUTTON";
const char* const kBackToRankEvent = "EVENT_CLICK_ONLINE_PERSONAL_BACK_TO_RANK";
// The position of a title is also its button's tag and the index sent with the press event, so
// reordering the titles changes what listeners receive.
const char* const kTitles[QorPersonalInfoPanel::BUTTON_COUNT] = {"修改", "帮助", "返回"};

}  // namespace

QorPersonalInfoPanel::QorPersonalInfoPanel(int id)
    : m_pPanel(nullptr), m_pButtons{}, m_pLabels{}, m_pLabelNodes{}, m_nId(id) {}

QorPersonalInfoPanel::~QorPersonalInfoPanel() = default;

QorPersonalInfoPanel* QorPersonalInfoPanel::create(int id) {
    // The id goes in through the constructor because initPanel already depends on it: InitLayer
    // calls updatePersonalInfo, which tests its sign. If init fails, release gives up the
    // reference held since new, and autorelease is reached only on success.
    QorPersonalInfoPanel* panel = new QorPersonalInfoPanel(id);
    if (!panel->initPanel()) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool QorPersonalInfoPanel::initPanel() {
    return engine::LayerColor::init() && InitLayer();
}

// The labels must exist before updatePersonalInfo runs, since it writes only into labels it finds.
// The buttons must be found before settingButton, which passes over null entries.
bool QorPersonalInfoPanel::InitLayer() {
    m_pPanel = QorPanelButtons::loadContainer(this, kLayout, "Panel_1");
    if (m_pPanel == nullptr) {
        return false;
    }
    QorPanelLayout::findButtons(m_pPanel, BUTTON_COUNT, m_pButtons);
    QorInfoLines::addValueLines(m_pPanel, LINE_COUNT, m_pLabelNodes, m_pLabels);
    updatePersonalInfo();
    settingButton();
    return true;
}

void QorPersonalInfoPanel::updatePersonalInfo() {
    if (m_nId >= 0) {
        return;
    }
    // The record is read afresh on each call and the existing labels are reused, so calling this
    // again refreshes the page.
    const QorUserInfo* user = QorNetDataManager::getInstance()->getMyUserInfo();
    m_strTexts[0] = user->bIsTourist ? std::string("游客") : Tool::int2str(user->nUserId);
    m_strTexts[1] = user->strNick;
    m_strTexts[2] = Tool::int2str(user->nScore);
    // With 12 wins, 5 losses and 1 draw this line reads "12胜5负1平".
    m_strTexts[3] = Tool::int2str(user->nWin) + "胜" + Tool::int2str(user->nLose) + "负" +
                    Tool::int2str(user->nDraw) + "平";
    m_strTexts[4] = Tool::int2str(user->getWinning()) + "%";
    m_strTexts[5] = Tool::int2str(user->getbreaking()) + "%";
    m_strTexts[6] = user->getStateString();
    m_strTexts[7] = QorGetLevel::getInstance()->getLevel(user->nScore);
    for (int i = 0; i < LINE_COUNT; ++i) {
        // A line without a label still has its text stored in m_strTexts; it is just not shown.
        if (m_pLabels[i] != nullptr) {
            m_pLabels[i]->setString(m_strTexts[i]);
        }
    }
}

void QorPersonalInfoPanel::settingButton() {
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        // The callback keeps a bare this pointer, so it must not run after the panel is destroyed.
        addBtnListener(i, kTitles[i],
                       [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                           onTouchButton(sender, type);
                       });
    }
}

void QorPersonalInfoPanel::addBtnListener(int index, const std::string& title,
                                          engine::ui::Widget::TouchCallback callback) {
    // findButtons leaves null for a button the layout lacks, so this check lets the remaining
    // buttons work without it.
    if (index < 0 || index >= BUTTON_COUNT || m_pButtons[index] == nullptr) {
        return;
    }
    QorPanelButtons::bindTitledButton(m_pButtons[index], index, title, std::move(callback));
}

void QorPersonalInfoPanel::onTouchButton(engine::Ref* sender,
                                         engine::ui::Widget::TouchEventType type) {
    if (m_nId < 0) {
        QorPanelButtons::reportPress(sender, type, kPressEvent);
        return;
    }
    // The rank list's mode: every button leads back to the rank list with the id.
    if (type == engine::ui::Widget::TouchEventType::BEGAN) {
        // reportPress would send the button's tag, so this branch repeats its two phases, sound on
        // began and event on ended, to send the id instead.
        QorMusicUtil::doPlayeEffectMusic(EFFECT_MUSIC_BUTTON);
    } else if (type == engine::ui::Widget::TouchEventType::ENDED) {
        // The id is carried in the pointer value itself, so id 0 arrives as null and must be read
        // as an integer.
        engine::Director::instance().getEventDispatcher().dispatchCustomEvent(
            kBackToRankEvent, reinterpret_cast<void*>(static_cast<intptr_t>(m_nId)));
    }
}

void QorPersonalInfoPanel::onEnter() {
    QorBasePanel::onEnter();
    runAction(RUNDIRECTION_RIGHT);
}

void QorPersonalInfoPanel::onExit() {
    QorBasePanel::onExit();
}
