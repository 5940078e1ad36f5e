#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/event/EventListenerSet.h"
#include "engine/ui/Widget.h"

class QorFunctionSetPanel;
class QorGraphicSetPanelController;
class QorSoundSetPanelController;

// Drives the chooser between the graphics and the sound page: a press opens the page and hides
// the chooser; when the page closes, or when a touch lands beside the hidden chooser, it posts
// "EVENT_CLICK_MENU_SYSTEMSET", on which the owner destroys and frees this controller. A touch
// beside the shown chooser only hides it. Main thread only.
class QorFunctionSetController : public engine::Ref {
public:
    // A new controller with its chooser shown; the caller owns it.
    static QorFunctionSetController* create();

    ~QorFunctionSetController() override;

    // Makes the chooser, binds its buttons and puts it on the pop-up layer.
    void createPanel();
    // Binds both chooser buttons to onTouchButton.
    void settingButton();
    void addEventListener();
    void removeEventListener();
    // Removes the listeners, closes a page that is still open, then removes the chooser.
    void destroy();
    void destroyPanel();
    // The chooser buttons' touch callback: the sender's tag picks the page.
    void onTouchButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

private:
    QorFunctionSetController();
    // A page reported that it is done: closes it and ends the chain; nothing when no page of
    // that kind is open.
    void onPageConfirm(bool graphicPage);
    // A touch beside the chooser's buttons.
    void onFunctionTouch();

    engine::RefPtr<QorFunctionSetPanel> m_pFunctionSetPanel;  // while shown
    QorGraphicSetPanelController* m_pGraphicSetController;
    engine::EventListenerCustom* m_pGraphicConfirmListener;
    QorSoundSetPanelController* m_pSoundSetController;
    engine::EventListenerCustom* m_pSoundConfirmListener;
    engine::EventListenerCustom* m_pFunctionTouchListener;
    engine::EventListenerSet m_listeners;
};
