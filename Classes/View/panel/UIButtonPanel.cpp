/*
 * Builds the bar of game buttons and a marker that shows whose turn it is. InitLayer loads the
 * layout for the window's shape, collects the buttons and stacks three pictures, of which
 * setTurnFlag shows one at a time. Owners title and bind the buttons through addBtnListener. While
 * the bar is on stage it follows turn events; onEnter also reads the current turn once, and onExit
 * drops the listener again.
 */
#include "Classes/View/panel/UIButtonPanel.h"

#include <utility>

#include "Classes/App/QorWindowUtil.h"
#include "Classes/Game/GameController.h"
#include "Classes/Game/QorGameEventDefine.h"
#include "Classes/View/panel/QorPanelButtons.h"
#include "Classes/View/panel/QorPanelLayout.h"
#include "engine/base/Create.h"
#include "engine/event/EventCustom.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetFinder.h"

namespace {

const char* const kAcrossLayout = "qorUI/qorUI_btnpanel_heng.ExportJson";
const char* const kUprightLayout = "qorUI/qorUI_btnpanel_shu.ExportJson";
// The computer picture is drawn a little larger than the boxes it covers.
const float kAiFlagScale = 1.2f;

}  // namespace

UIButtonPanel* UIButtonPanel::create() {
    return engine::createAutoreleased<UIButtonPanel>(&UIButtonPanel::initBar);
}

bool UIButtonPanel::initBar() {
    return engine::Layer::init() && InitLayer();
}

bool UIButtonPanel::InitLayer() {
    // A wide window gets the upright bar and any other window the one that runs across.
    m_pContainer = QorPanelLayout::addContainer(
        this, QorWindowUtil::isWide ? kUprightLayout : kAcrossLayout, "btn_panel");
    if (m_pContainer == nullptr) {
        return false;
    }
    QorPanelLayout::findButtons(m_pContainer, BUTTON_COUNT, m_pButtons);
    initTurnFlag();
    return true;
}

void UIButtonPanel::initTurnFlag() {
    engine::Node* holder = engine::ui::WidgetFinder::childByName(m_pContainer, "panel_turn");
    m_pBlackFlag = engine::Sprite::createWithSpriteFrameName("blackbox.png");
    m_pWhiteFlag = engine::Sprite::createWithSpriteFrameName("whitebox.png");
    m_pAiFlag = engine::Sprite::createWithSpriteFrameName("chesspad_ai.png");
    // The marker is all or nothing: if the holder or one picture is missing, all three pointers
    // become null and the bar works without it. setTurnFlag relies on this and tests only the
    // black one.
    if (holder == nullptr || m_pBlackFlag == nullptr || m_pWhiteFlag == nullptr ||
        m_pAiFlag == nullptr) {
        m_pBlackFlag = m_pWhiteFlag = m_pAiFlag = nullptr;
        return;
    }
    // Later children draw above earlier ones.
    holder->addChild(m_pWhiteFlag);
    holder->addChild(m_pBlackFlag);
    holder->addChild(m_pAiFlag);

    const engine::Size& area = holder->getContentSize();
    const engine::Size& box = m_pBlackFlag->getContentSize();
    // The factors stretch the black box to fill the holder and serve all three pictures: a 60 by
    // 60 holder and a 40 by 40 box give 1.5, and 1.8 for the computer picture.
    const float fx = area.width / box.width;
    const float fy = area.height / box.height;
    m_pBlackFlag->setScale(fx, fy);
    m_pWhiteFlag->setScale(fx, fy);
    m_pAiFlag->setScale(fx * kAiFlagScale, fy * kAiFlagScale);
    const engine::Vec2 centre(area.width * 0.5f, area.height * 0.5f);
    m_pBlackFlag->setPosition(centre);
    m_pWhiteFlag->setPosition(centre);
    m_pAiFlag->setPosition(centre);
    // Leaves one picture visible from the start; onEnter replaces this with the real turn.
    setTurnFlag(0);
}

// This and setBtnPanelScale use the container without a test, so they need a bar whose InitLayer
// succeeded.
engine::Size UIButtonPanel::getBtnPanelSize() const {
    return m_pContainer->getContentSize();
}

void UIButtonPanel::setBtnPanelScale(float sx, float sy) {
    m_pContainer->setScale(sx, sy);
}

engine::ui::Button* UIButtonPanel::getButton(int index) const {
    // Null for an index outside the bar, which addBtnListener takes as nothing to bind.
    return index >= 0 && index < BUTTON_COUNT ? m_pButtons[index] : nullptr;
}

void UIButtonPanel::addBtnListener(int index, const std::string& title,
                                   engine::ui::Widget::TouchCallback callback) {
    engine::ui::Button* button = getButton(index);
    if (button == nullptr) {
        return;
    }
    QorPanelButtons::bindTitledButton(button, index, title, std::move(callback));
}

void UIButtonPanel::setTurnFlag(int side) {
    if (m_pBlackFlag == nullptr) {
        return;
    }
    // Side 0 shows black, side 1 white, and any other value the computer picture, so exactly one
    // is visible after each call.
    m_pBlackFlag->setVisible(side == 0);
    m_pWhiteFlag->setVisible(side == 1);
    m_pAiFlag->setVisible(side != 0 && side != 1);
}

void UIButtonPanel::onEnter() {
    engine::Layer::onEnter();
    // The event's user data must point to an int holding the side; it is read during the call and
    // the pointer is not kept.
    m_listeners.add(&m_pTurnListener, EVENT_CHANGE_TURN, [this](engine::EventCustom* event) {
        setTurnFlag(*static_cast<int*>(event->getUserData()));
    });
    // The game may have moved on before the bar came on stage (a resumed game).
    setTurnFlag(GameController::getInstance()->getTurn());
}

void UIButtonPanel::onExit() {
    engine::Layer::onExit();
    // The listener's callback holds this bar, so it must not stay registered off stage. Clearing
    // also keeps a second onEnter from adding a second listener beside the first.
    m_listeners.clear();
}
