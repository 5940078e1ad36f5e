/*
 * Applies sound choices as they are made and keeps a second pair of values to fall back on. The
 * working pair follows the presses, while the saved pair changes only when the page is made or
 * confirmed. Confirming copies working to saved and stores it; cancelling writes the saved pair
 * back to the sound settings. Either way the closing event goes out last, since its listener may
 * free the controller.
 */
#include "Classes/Controller/QorSoundSetPanelController.h"

#include <cstdint>

#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Controller/QorPopUpView.h"
#include "Classes/Data/QorMusicUtil.h"
#include "Classes/View/panel/QorSoundSetPanel.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace {

const char* const kSystemEvent = "EVENT_CLICK_SOUNDSET_SYSTEM";
const char* const kButtonEvent = "EVENT_CLICK_SOUNDSET_BUTTON";
const char* const kSaveDataEvent = "EVENT_CLICK_HUMAN_COMPUTER_SCENE_SAVE_DATA";
const int kEffectRow = 0;
const int kButtonRow = 1;
// The button sound runs from 0 to 4, and the modulo in onSoundSet() depends on this count.
const int kButtonChoices = 5;

void post(const char* name, intptr_t value) {
    engine::Director::instance().getEventDispatcher().dispatchCustomEvent(
        name, reinterpret_cast<void*>(value));
}

}  // namespace

QorSoundSetPanelController* QorSoundSetPanelController::create() {
    return new QorSoundSetPanelController();
}

QorSoundSetPanelController::QorSoundSetPanelController() {
    createPanel();
    addEventListener();
}

QorSoundSetPanelController::~QorSoundSetPanelController() {
    // The listener's closure names this controller, so it must not outlive it.
    destroy();
}

void QorSoundSetPanelController::createPanel() {
    // Both pairs start equal, so cancelling at once changes nothing. They are read before the page
    // is shown, which keeps them valid even if showing it fails.
    m_nEffect = m_nSavedEffect = QorMusicUtil::getEffect() ? 1 : 0;
    m_nButton = m_nSavedButton = QorMusicUtil::getButtnEffect();

    QorPopUpView::show(m_pSoundSetPanel, QorSoundSetPanel::create(),
                       QorZorderLayerManager::getInstance()->m_pZorderLayer3, "sound page");
    // show() leaves the slot empty when the page or the layer is missing, and the page must not be
    // used then.
    if (m_pSoundSetPanel == nullptr) {
        return;
    }
    m_pSoundSetPanel->settingButton(m_nEffect, m_nButton);
    // The button sound can be chosen only while effects are on, so its row starts disabled when
    // they are off.
    m_pSoundSetPanel->setButtonEnable(kButtonRow, m_nEffect != 0);
}

void QorSoundSetPanelController::addEventListener() {
    m_listeners.add(&m_pSoundSetListener, EVENT_CLICK_SOUNDSET,
                    [this](engine::EventCustom* event) { onSoundSet(event); });
}

void QorSoundSetPanelController::removeEventListener() {
    m_listeners.clear();
}

void QorSoundSetPanelController::destroy() {
    removeEventListener();
    destroyPanel();
}

void QorSoundSetPanelController::destroyPanel() {
    QorPopUpView::remove(m_pSoundSetPanel);
}

// Writes the saved pair, not the working one, so new choices have to be copied into it before this
// call.
void QorSoundSetPanelController::saveData() {
    QorMusicUtil::setEffect(m_nSavedEffect != 0);
    QorMusicUtil::setButtnEffect(m_nSavedButton);
    post(kSaveDataEvent, 0);
}

void QorSoundSetPanelController::onSoundSet(engine::EventCustom* event) {
    const intptr_t index = reinterpret_cast<intptr_t>(event->getUserData());
    // The confirm answer may free this controller, so it is the last step of its case.
    switch (index) {
        case 0:
            // Flips between 1 and 0: (1 + 1) % 2 is 0, and (0 + 1) % 2 is 1.
            m_nEffect = (m_nEffect + 1) % 2;
            if (m_pSoundSetPanel != nullptr) {
                m_pSoundSetPanel->setButtonText(kEffectRow, m_nEffect);
            }
            QorMusicUtil::setEffect(m_nEffect != 0);
            post(kSystemEvent, m_nEffect);
            // Tested again because the event just posted may have had listeners that took the page
            // down.
            if (m_pSoundSetPanel != nullptr) {
                m_pSoundSetPanel->setButtonEnable(kButtonRow, m_nEffect != 0);
            }
            break;
        case 1:
            // Steps through the choices and wraps round: from 3 to 4, then (4 + 1) % 5 gives 0.
            m_nButton = (m_nButton + 1) % kButtonChoices;
            if (m_pSoundSetPanel != nullptr) {
                m_pSoundSetPanel->setButtonText(kButtonRow, m_nButton);
            }
            // Has to come before the preview, which would otherwise play the previous choice.
            QorMusicUtil::setButtnEffect(m_nButton);
            // The preview of the new choice (silent for no click, or with effects off).
            QorMusicUtil::doPlayeEffectMusic(EFFECT_MUSIC_BUTTON);
            post(kButtonEvent, m_nButton);
            break;
        // The copy comes before saveData(), which would otherwise put the old values back into the
        // sound settings.
        case 2:
            m_nSavedEffect = m_nEffect;
            m_nSavedButton = m_nButton;
            saveData();
            post(EVENT_CLICK_SOUNDSET_CONFIRM, 1);
            break;
        // If the page opened with effects 1 and button sound 2, and presses made them 0 and 4,
        // this writes 2 and 1 back. No save is requested, as the settings are again what they
        // were.
        case 3:
            QorMusicUtil::setButtnEffect(m_nSavedButton);
            QorMusicUtil::setEffect(m_nSavedEffect != 0);
            post(EVENT_CLICK_SOUNDSET_CONFIRM, 0);
            break;
        default:
            break;
    }
}
