#pragma once

#include "engine/base/Ref.h"
#include "engine/event/EventListenerSet.h"
#include "engine/ui/Widget.h"

class QorFunctionSetController;
class QorSoftInfoPanelController;
class UIMenuPanel;

// The offline menu of the stand-alone game. Its choices go back to the main menu, open the
// settings chain or the about panel (hiding the menu meanwhile), quit, or close the menu; the
// button bar that opened it hears "EVENT_CLICK_HUMAN_COMPUTER_SCENE_MENU" (0 back, 1 quit,
// 2 closed after a sub-page) and "EVENT_CLICK_HUMAN_COMPUTER_MENU_CLOSE" and destroys it.
class QorMenuController : public engine::Ref {
public:
    // A new controller (not autoreleased; the caller owns it) with its menu shown.
    static QorMenuController* create();
    ~QorMenuController() override;

    void createPanel();
    void settingButton();
    void onTouchButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void addEventListener();
    void removeEventListener();
    // Takes the menu off its layer and stops listening; a sub-page still open goes with it.
    void destroy();
    void destroyPanel();

private:
    QorMenuController();
    // Ends the open about panel, then reports the menu closed.
    void onSoftInfoClosed();
    // Ends the open settings chain, then reports the menu closed.
    void onSystemSetClosed();
    void closeSoftInfo();
    void closeFunctionSet();

    UIMenuPanel* m_pMenuPanel;
    QorSoftInfoPanelController* m_pSoftInfoController;
    engine::EventListenerCustom* m_pSoftInfoListener;
    QorFunctionSetController* m_pFunctionSetController;
    engine::EventListenerCustom* m_pSystemSetListener;
    engine::EventListenerSet m_listeners;
};
