#pragma once

#include <type_traits>

#include "Classes/Controller/QorLoadingTimeOutItem.h"
#include "engine/base/Ref.h"

class QorLoadingLayer;

// The busy overlay shown while the game waits for a server, on the loading z-order layer of
// the running scene, with an optional one-shot time-out that calls the asker back. A reply (or
// a scene change) clears both. Main thread only.
class QorLoadingPanelController : public engine::Ref {
public:
    static QorLoadingPanelController* getInstance();

    // Shows the overlay unless it is up; with `timeOut` above 0 and no time-out pending, arms
    // one that calls `callback` on `target` after `timeOut` seconds.
    void show(float timeOut, QorLoadingTimeOutItem::SEL_CallFunc callback, engine::Ref* target);
    // The same for a member function of the target's own class.
    template <class T, class U>
    void show(float timeOut, void (T::*callback)(), U* target) {
        static_assert(std::is_base_of<T, U>::value, "callback must be a member of target");
        show(timeOut, static_cast<QorLoadingTimeOutItem::SEL_CallFunc>(callback),
             static_cast<engine::Ref*>(static_cast<T*>(target)));
    }
    // Disarms the time-out and removes the overlay; harmless when nothing is shown.
    void clear();
    // The time-out's timer: fires once.
    void onTimeOut(float dt);

    void createPanel();
    void unschedule();
    void destroyTOItem();
    void destroyPanel();

private:
    QorLoadingPanelController() = default;

    QorLoadingLayer* m_pLoadingLayer = nullptr;       // retained
    QorLoadingTimeOutItem* m_pTimeOutItem = nullptr;  // owned
};
