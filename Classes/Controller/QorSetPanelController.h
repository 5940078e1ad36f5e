#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/event/EventListenerSet.h"

class QorAiLevelPanel;
class QorSetPanel;

// Drives the game settings pop-up: the move-number switch takes effect on the board at once,
// the hint level is picked with the level chooser, and after every press on the pop-up the
// working values go into the settings store and the scene is asked to save them. "确定" and
// "取消" both keep the values and answer "EVENT_CLICK_GAMESET_CONFIRM" (1 or 0), on which the
// owner destroys and frees this controller. Main thread only.
class QorSetPanelController : public engine::Ref {
public:
    // A new controller with its pop-up shown; the caller owns it.
    static QorSetPanelController* create();

    ~QorSetPanelController() override;

    // Makes the pop-up with the stored values and puts it on the pop-up layer.
    void createPanel();
    void addEventListener();
    void removeEventListener();
    // Removes the listeners, then the pop-up.
    void destroy();
    void destroyPanel();
    QorSetPanel* getPanel();
    // Opens the hint-level chooser on the working level, unless it is open already.
    void createAILevelPanel();
    void destroyAILevelPanel();
    // Puts the working values into the settings store and asks the scene to save them.
    void saveData();

private:
    QorSetPanelController();
    // Acts on a press of pop-up button `index`.
    void onGameSet(int index);
    // Acts on the level chooser's answer.
    void onLevel(int level);

    engine::EventListenerCustom* m_pGameSetListener;
    engine::RefPtr<QorSetPanel> m_pSetPanel;          // while shown
    engine::RefPtr<QorAiLevelPanel> m_pAiLevelPanel;  // while shown
    int m_nBackground;
    bool m_bShowStepNumber;
    int m_nTipLevel;
    engine::EventListenerCustom* m_pLevelListener;
    engine::EventListenerSet m_listeners;
};
