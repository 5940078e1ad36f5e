#pragma once

#include "Classes/View/layer/tagUIPARAM.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/event/EventListenerSet.h"
#include "engine/ui/Widget.h"

namespace engine {
class EventCustom;
}  // namespace engine

class QorMenuController;
class QorNewGameController;
class QorSetPanelController;
class UIButtonPanel;

// The button bar of the stand-alone game on the strip layer: new game, menu, settings, back,
// hint and take-back. It tells its buttons apart by their titles, opens the new-game chooser,
// the offline menu and the game settings (one of each at a time) and closes each when it
// reports its end, and asks the scene to leave with "EVENT_CLICK_HUMAN_COMPUTER_SCENE_BACK".
class QorButtonPanelController : public engine::Ref {
public:
    // A new controller without a bar yet (not autoreleased; the caller owns it).
    static QorButtonPanelController* create();
    ~QorButtonPanelController() override;

    // Builds the bar fitted into the bar area of `param`, then listens.
    void setAdaptation(tagUIPARAM param);
    void createLayer(tagUIPARAM param);
    void settingButton();
    void onTouchButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void addEventListener();
    void removeEventListener();
    // Removes the bar from the layer it was added to.
    void destroyLayer();
    void destroy();

    UIButtonPanel* getButtonPanel() const { return m_pButtonPanel.get(); }
    QorNewGameController* getNewGameController() const { return m_pNewGameController; }
    QorMenuController* getMenuController() const { return m_pMenuController; }
    QorSetPanelController* getSetPanelController() const { return m_pSetPanelController; }

private:
    QorButtonPanelController() = default;
    // The offline menu's answer: 0 back, 1 quit, 2 a page of it closed.
    void onMenu(engine::EventCustom* event);
    // The new-game chooser's answer: 1 OK, 0 cancel.
    void onNewGame(engine::EventCustom* event);
    void closeMenu();
    void closeSetPanel();

    // Held while shown, so that destroy never touches a bar that left with its scene.
    engine::RefPtr<UIButtonPanel> m_pButtonPanel;
    engine::EventListenerCustom* m_pNewGameListener = nullptr;
    QorNewGameController* m_pNewGameController = nullptr;
    engine::EventListenerCustom* m_pMenuListener = nullptr;
    engine::EventListenerCustom* m_pMenuCloseListener = nullptr;
    QorMenuController* m_pMenuController = nullptr;
    engine::EventListenerCustom* m_pGameSetConfirmListener = nullptr;
    engine::EventListenerSet m_listeners;
    QorSetPanelController* m_pSetPanelController = nullptr;
};
