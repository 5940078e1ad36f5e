#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/event/EventListenerSet.h"

namespace engine {
class EventCustom;
}  // namespace engine

class QorSoundSetPanel;

// Posted when the sound page closes: user data 1 after "确定", 0 after "取消".
const char* const EVENT_CLICK_SOUNDSET_CONFIRM = "EVENT_CLICK_SOUNDSET_CONFIRM";

// Drives the sound page: every option press takes effect in the effect sounds at once (a new
// button sound is played once as a preview); "确定" keeps the values and asks the scene to save
// them, "取消" puts back the values the page opened with. The page is shown on the pop-up z-order
// layer for as long as the controller lives; its opener destroys and frees it on
// "EVENT_CLICK_SOUNDSET_CONFIRM". Main thread only.
class QorSoundSetPanelController : public engine::Ref {
public:
    // A new controller with its page shown; the caller owns it.
    static QorSoundSetPanelController* create();

    ~QorSoundSetPanelController() override;

    // Makes the page with the current sound settings and puts it on the pop-up layer.
    void createPanel();
    void addEventListener();
    void removeEventListener();
    // Removes the listener and the page; harmless when done already.
    void destroy();
    void destroyPanel();
    // Applies the kept values, then asks the scene to save the settings.
    void saveData();

private:
    QorSoundSetPanelController();
    // Acts on a press of page button `index`.
    void onSoundSet(engine::EventCustom* event);

    engine::EventListenerSet m_listeners;
    engine::EventListenerCustom* m_pSoundSetListener = nullptr;
    engine::RefPtr<QorSoundSetPanel> m_pSoundSetPanel;  // while shown
    int m_nSavedEffect = 0;  // when the page opened (or at its last "确定"): 1 on, 0 off
    int m_nSavedButton = 0;  // the same for the button sound, 0 to 4
    int m_nEffect = 0;
    int m_nButton = 0;
};
