/*
 * Shows the chooser panel, opens a settings page for the pressed button and reports when the chain
 * is over. The constructor builds the panel and registers three listeners, and from then on events
 * alone drive the controller. Each page has a pointer slot whose null state means that page is
 * closed, and the panel's visibility tells whether the chooser is still in front. Ending the chain
 * only posts an event; the teardown happens when destroy() is called in answer.
 */
#include "Classes/Controller/QorFunctionSetController.h"

#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Controller/QorControllerSlot.h"
#include "Classes/Controller/QorGraphicSetPanelController.h"
#include "Classes/Controller/QorPopUpView.h"
#include "Classes/Controller/QorSoundSetPanelController.h"
#include "Classes/View/panel/QorFunctionSetPanel.h"
#include "Classes/View/panel/QorPanelButtons.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace {

// The graphics page posts this name for both of its answers, with user data 1 or 0. The listener
// ignores the value, so a cancelled page ends the chain just as a confirmed one does.
const char* const kGraphicConfirmEvent = "EVENT_CLICK_GRAPHICSET_CONFIRM";
const char* const kSoundConfirmEvent = "EVENT_CLICK_SOUNDSET_CONFIRM";
const char* const kTouchEvent = "EVENT_CLICK_FUNCTIONSET_TOUCH";
const char* const kChainEndEvent = "EVENT_CLICK_MENU_SYSTEMSET";
// These numbers pick the button in settingButton() and are compared with the sender's tag in
// onTouchButton(), so both uses have to change together.
const int kGraphicButton = 0;
const int kSoundButton = 1;

// Ends the settings chain. The owner frees this controller while it hears it, so the post is
// the last step of every handler that makes it.
void postChainEnd() {
    engine::Director::instance().getEventDispatcher().dispatchCustomEvent(kChainEndEvent);
}

// Ends an open settings page; false when none was open.
template <class Page>
bool closePage(Page*& page) {
    // drop() takes the pointer by reference, so the answer is read before it runs.
    const bool open = page != nullptr;
    QorControllerSlot::drop(page);
    return open;
}

}  // namespace

QorFunctionSetController* QorFunctionSetController::create() {
    return new QorFunctionSetController();
}

QorFunctionSetController::QorFunctionSetController()
    : m_pFunctionSetPanel(nullptr),
      m_pGraphicSetController(nullptr),
      m_pGraphicConfirmListener(nullptr),
      m_pSoundSetController(nullptr),
      m_pSoundConfirmListener(nullptr),
      m_pFunctionTouchListener(nullptr) {
    createPanel();
    addEventListener();
}

// A chooser still shown belongs to its layer; the holder gives up only this controller's hold.
QorFunctionSetController::~QorFunctionSetController() = default;

void QorFunctionSetController::createPanel() {
    QorPopUpView::show(m_pFunctionSetPanel, QorFunctionSetPanel::create(),
                       QorZorderLayerManager::getInstance()->m_pZorderLayer3,
                       "function settings chooser");
    // The holder can still be null after show(), and settingButton() dereferences it unchecked.
    if (m_pFunctionSetPanel != nullptr) {
        settingButton();
    }
}

void QorFunctionSetController::settingButton() {
    // The closure carries a bare pointer to this controller, so the buttons must not fire once it
    // is freed.
    auto callback = [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        onTouchButton(sender, type);
    };
    m_pFunctionSetPanel->addBtnPanelListener(kGraphicButton, "图像设置", callback);
    m_pFunctionSetPanel->addBtnPanelListener(kSoundButton, "声音设置", callback);
}

void QorFunctionSetController::addEventListener() {
    m_listeners.add(&m_pGraphicConfirmListener, kGraphicConfirmEvent,
                    [this](engine::EventCustom*) { onPageConfirm(true); });
    m_listeners.add(&m_pSoundConfirmListener, kSoundConfirmEvent,
                    [this](engine::EventCustom*) { onPageConfirm(false); });
    m_listeners.add(&m_pFunctionTouchListener, kTouchEvent,
                    [this](engine::EventCustom*) { onFunctionTouch(); });
}

void QorFunctionSetController::removeEventListener() {
    m_listeners.clear();
}

void QorFunctionSetController::destroy() {
    // With the listeners off first, an event posted while the pages close no longer reaches
    // onPageConfirm().
    removeEventListener();
    // A page left open would outlive its opener and act on a freed scene later.
    closePage(m_pGraphicSetController);
    closePage(m_pSoundSetController);
    destroyPanel();
}

void QorFunctionSetController::destroyPanel() {
    QorPopUpView::remove(m_pFunctionSetPanel);
}

void QorFunctionSetController::onTouchButton(engine::Ref* sender,
                                             engine::ui::Widget::TouchEventType type) {
    // One press sends several touch phases; those that pressEnded() turns down stop here.
    if (!QorPanelButtons::pressEnded(type)) {
        return;
    }
    const int tag = static_cast<engine::Node*>(sender)->getTag();
    // An empty slot is required before a page is made, so a second press of the same button cannot
    // overwrite a live controller. It only hides the chooser again.
    if (tag == kSoundButton && m_pSoundSetController == nullptr) {
        m_pSoundSetController = QorSoundSetPanelController::create();
    } else if (tag == kGraphicButton && m_pGraphicSetController == nullptr) {
        m_pGraphicSetController = QorGraphicSetPanelController::create();
    }
    // The chooser is hidden rather than removed, because onFunctionTouch() reads its visibility.
    if (m_pFunctionSetPanel != nullptr) {
        m_pFunctionSetPanel->setVisible(false);
    }
}

void QorFunctionSetController::onPageConfirm(bool graphicPage) {
    // A confirm for a page whose slot is empty yields false and posts nothing.
    if (graphicPage ? closePage(m_pGraphicSetController) : closePage(m_pSoundSetController)) {
        postChainEnd();
    }
}

// Two touches in a row show both paths: the first finds the chooser visible and hides it, the
// second finds it hidden and ends the chain. A page still open at that moment is not closed here
// but in destroy().
void QorFunctionSetController::onFunctionTouch() {
    if (m_pFunctionSetPanel != nullptr && m_pFunctionSetPanel->isVisible()) {
        m_pFunctionSetPanel->setVisible(false);
        return;
    }
    postChainEnd();
}
