#pragma once

#include <type_traits>

#include "Classes/Controller/QorLoadingTimeOutItem.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class QorLoadingLayer;

// The busy overlay shown while the game waits for a server, on the loading z-order layer of
// the running scene, with an optional one-shot time-out that calls the asker back. A reply (or
// a scene change) clears both. Every show hands out a ticket, so that a reply that comes after
// another request has shown the overlay again takes down neither that request's overlay nor its
// time-out. Main thread only.
class QorLoadingPanelController : public engine::Ref {
public:
    // Names one show; 0 names none.
    using Ticket = unsigned;

    static QorLoadingPanelController* getInstance();

    // Shows the overlay unless it is up; with `timeOut` above 0 and no time-out pending, arms
    // one that calls `callback` on `target` after `timeOut` seconds. The returned ticket owns
    // the overlay until the next show or clear.
    Ticket show(float timeOut, QorLoadingTimeOutItem::SEL_CallFunc callback, engine::Ref* target);
    // The same for a member function of the target's own class.
    template <class T, class U>
    Ticket show(float timeOut, void (T::*callback)(), U* target) {
        static_assert(std::is_base_of<T, U>::value, "callback must be a member of target");
        return show(timeOut, static_cast<QorLoadingTimeOutItem::SEL_CallFunc>(callback),
                    static_cast<engine::Ref*>(static_cast<T*>(target)));
    }
    // Disarms the time-out and removes the overlay, whichever show they came from (for a caller
    // that owns whatever is shown, such as a scene change); harmless when nothing is shown.
    void clear();
    // What the request of `ticket` is owed: all of clear() while the ticket still owns the
    // overlay; otherwise only the time-out it armed, if that is still pending. A ticket that
    // was cleared already, or 0, changes nothing.
    void clear(Ticket ticket);
    // The time-out's timer: fires once.
    void onTimeOut(float dt);

    void createPanel();
    void unschedule();
    void destroyTOItem();
    void destroyPanel();

private:
    QorLoadingPanelController() = default;

    engine::RefPtr<QorLoadingLayer> m_pLoadingLayer;
    QorLoadingTimeOutItem* m_pTimeOutItem = nullptr;  // owned
    Ticket m_nLastTicket = 0;
    // The ticket of the latest show, while it has not been cleared.
    Ticket m_nOwner = 0;
    // The ticket of the show that armed the pending time-out.
    Ticket m_nTimeOutTicket = 0;
};
