/*
 * Builds a card of seven text lines from a layout and keeps a touch listener alive while the card
 * is on stage. Creation runs through initPanel into InitLayer, which loads the container, scales
 * and places it by seat, and fills the slot and label arrays. updatePanelLabel then writes the
 * texts by index into those labels, so it needs a card whose creation succeeded. onEnter and
 * onExit pair up to register and drop the listener.
 */
#include "Classes/View/panel/QorOnlineMatchInfoPanel.h"

#include "Classes/App/QorWindowUtil.h"
#include "Classes/View/panel/QorInfoLines.h"
#include "Classes/View/panel/QorPanelLayout.h"
#include "engine/base/Create.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"

namespace {

const char* const kLayout = "qorUI/qorUI_playerInfoAtmatch.ExportJson";
const char* const kUndisplayEvent = "EVENT_CLICK_ONLINE_MATCH_PANEL_UNDISPLAY";
const float kLeft = 70;
const float kLowBottom = 50;
const float kHighTopGap = 350;
// Indexes from 0 into the order that updatePanelLabel lays down: 1 is strNick and 6 is strLevel.
const int kNickLine = 1;
const int kLevelLine = 6;
const float kLineFontSize = 26;

}  // namespace

QorOnlineMatchInfoPanel::QorOnlineMatchInfoPanel()
    : m_pPanel(nullptr), m_nWho(0), m_pLabels{}, m_pLabelSlots{}, m_pTouchListener(nullptr) {}

QorOnlineMatchInfoPanel* QorOnlineMatchInfoPanel::create(int who) {
    return engine::createAutoreleased<QorOnlineMatchInfoPanel>(&QorOnlineMatchInfoPanel::initPanel,
                                                               who);
}

bool QorOnlineMatchInfoPanel::initPanel(int who) {
    return engine::Layer::init() && InitLayer(who);
}

bool QorOnlineMatchInfoPanel::InitLayer(int who) {
    m_pPanel = QorPanelLayout::addContainer(this, kLayout);
    if (m_pPanel == nullptr) {
        return false;
    }
    const float scale = QorWindowUtil::button_scale;
    m_pPanel->setScale(scale);
    m_nWho = who;
    // With a scale of 1 and a window height of 640, `who` 1 gives y = 50 and `who` 0 gives 640 -
    // 350 = 290.
    const float y = who != 0 ? kLowBottom * scale : QorWindowUtil::height - kHighTopGap * scale;
    m_pPanel->setPosition(engine::Vec2(kLeft * scale, y));
    QorInfoLines::addValueLines(m_pPanel, LINE_COUNT, m_pLabelSlots, m_pLabels, "lbl_%d",
                                kLineFontSize);
    // One missing slot rejects the card, because the colouring below and updatePanelLabel use
    // their entries without a null check.
    for (engine::Node* slot : m_pLabelSlots) {
        if (slot == nullptr) {
            return false;
        }
    }
    m_pLabelSlots[kNickLine]->setColor(engine::Color3B(0, 244, 253));
    m_pLabelSlots[kLevelLine]->setColor(engine::Color3B(0, 255, 0));
    return true;
}

void QorOnlineMatchInfoPanel::updatePanelLabel(USERINFO info) {
    // The pointers refer to the by-value parameter, which lives until the method returns; their
    // order must match the numbering of the layout's lines.
    const std::string* lines[LINE_COUNT] = {&info.strUserId, &info.strNick,    &info.strScore,
                                            &info.strRecord, &info.strWinning, &info.strBreaking,
                                            &info.strLevel};
    for (int i = 0; i < LINE_COUNT; ++i) {
        m_pLabels[i]->setString(*lines[i]);
    }
}

void QorOnlineMatchInfoPanel::onEnter() {
    engine::Layer::onEnter();
    m_pTouchListener = engine::EventListenerTouchOneByOne::create();
    // Claimed but not swallowed: the touch that closes the card also acts on what it covers.
    m_pTouchListener->setSwallowTouches(false);
    m_pTouchListener->onTouchBegan = [](engine::Touch*, engine::Event*) {
        engine::Director::instance().getEventDispatcher().dispatchCustomEvent(kUndisplayEvent);
        return true;
    };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        m_pTouchListener, this);
}

void QorOnlineMatchInfoPanel::onExit() {
    // The listener goes before the base class leaves the stage; the next onEnter creates a fresh
    // one.
    engine::Director::instance().getEventDispatcher().removeEventListener(m_pTouchListener);
    m_pTouchListener = nullptr;
    engine::Layer::onExit();
}
