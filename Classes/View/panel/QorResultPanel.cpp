/*
 * Shows the outcome of a game on a loaded layout frame with one confirm button. create runs
 * initPanel, which sets up the colour layer and then has InitLayer load the frame, bind the button
 * and add an empty label. The text and the sound come later through setResultLabel, which writes
 * to that label and so needs a panel that create has returned. A finished press on the button
 * leaves as a custom event.
 */
#include "Classes/View/panel/QorResultPanel.h"

#include <utility>

#include "Classes/App/QorWindowUtil.h"
#include "Classes/Data/QorMusicUtil.h"
#include "Classes/Game/QorGameEventDefine.h"
#include "Classes/View/panel/QorPanelButtons.h"
#include "engine/base/Create.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetFinder.h"

namespace {

const char* const kLayout = "qorUI/qorUI_resultLayer.ExportJson";
const char* const kConfirmEvent = "EVENT_CLICK_RESULT_CONFIRM_MENU";

}  // namespace

QorResultPanel* QorResultPanel::create() {
    return engine::createAutoreleased<QorResultPanel>(&QorResultPanel::initPanel);
}

// When the layer's own set-up fails, the && skips InitLayer, so no layout is loaded.
bool QorResultPanel::initPanel() {
    return engine::LayerColor::init() && InitLayer();
}

bool QorResultPanel::InitLayer() {
    m_pContainer = QorPanelButtons::loadContainer(this, kLayout, "Panel_1");
    if (m_pContainer == nullptr) {
        return false;
    }
    // The cast gives null when "btn_1" is missing or is not a Button. addPanelListener tests for
    // that, and the panel is then still created.
    m_pConfirmButton = dynamic_cast<engine::ui::Button*>(
        engine::ui::WidgetFinder::childByName(m_pContainer, "btn_1"));
    addPanelListener(0, "确定",
                     [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                         onTouchButton(sender, type);
                     });

    m_pResultLabel = engine::Label::createWithTTF(
        "", QorPanelButtons::FONT, QorPanelButtons::FONT_SIZE, engine::Size(),
        engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
    // The label goes to the middle of the frame, raised by 25 units times the button scale: a 400
    // by 200 frame at scale 1 puts it at (200, 125).
    const engine::Size& frame = m_pContainer->getContentSize();
    m_pResultLabel->setPosition(frame.width * 0.5f,
                                frame.height * 0.5f + 25 * QorWindowUtil::button_scale);
    m_pContainer->addChild(m_pResultLabel);
    return true;
}

void QorResultPanel::addPanelListener(int index, const std::string& title,
                                      engine::ui::Widget::TouchCallback callback) {
    if (index != 0 || m_pConfirmButton == nullptr) {
        return;
    }
    QorPanelButtons::bindTitledButton(m_pConfirmButton, index, title, std::move(callback));
}

void QorResultPanel::onTouchButton(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (QorPanelButtons::pressEnded(type)) {
        engine::Director::instance().getEventDispatcher().dispatchCustomEvent(kConfirmEvent);
    }
}

void QorResultPanel::setResultLabel(int code) {
    if (code == GAME_RESULT_CODE_DRAW) {
        m_pResultLabel->setString("和棋!");
        QorMusicUtil::doPlayeEffectMusic(EFFECT_MUSIC_LOSE);
    } else if (code == GAME_RESULT_CODE_BLACK_WIN) {
        m_pResultLabel->setString("黑方胜利!");
        QorMusicUtil::doPlayeEffectMusic(EFFECT_MUSIC_WIN);
    } else {
        // This branch takes every code that is neither a draw nor a black win, so a further result
        // code needs its own branch before it.
        m_pResultLabel->setString("白方胜利!");
        QorMusicUtil::doPlayeEffectMusic(EFFECT_MUSIC_LOSE);
    }
}

void QorResultPanel::onEnter() {
    QorBasePanel::onEnter();
    // The slide starts on entering the stage, after the base class has entered, and not when the
    // panel is created.
    runAction(RUNDIRECTION_RIGHT);
}

void QorResultPanel::onExit() {
    QorBasePanel::onExit();
}
