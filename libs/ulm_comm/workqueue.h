#pragma once

#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>

#include "engine/base/Ref.h"
#include "libs/ulm_comm/ptrqueue.h"

namespace engine {
class Scheduler;
}

// A deferred call: a member function of a reference-counted object and its argument.
typedef void (engine::Ref::*WorkCall)(void* pParam);

struct _tagWORKITEM {
    engine::Ref* pTarget;
    WorkCall pfnCall;
    void* pParam;
    // Whether the queue holds a reference on pTarget yet (taken on the main thread only).
    bool bRetained;
};

// A queue of deferred member-function calls that any thread may fill and that the scheduler
// drains on the main thread, one call per frame, in push order. While empty the drain is paused
// and costs nothing.
//
// Reference counts and the scheduler belong to the main thread, so a push from another thread
// only appends under the lock; the main thread then takes the reference on the target and
// resumes the drain at its next frame. Until that frame such a producer must keep its target
// alive. The queue itself must outlive every push made to it, and is made and released on the
// main thread.
class CWorkQueue : public engine::Ref {
public:
    CWorkQueue();

    // Queues target->pfnCall(pParam); false, with nothing queued, for a null target or call.
    // Safe from any thread.
    bool PushItem(engine::Ref* pTarget, WorkCall pfnCall, void* pParam);
    template <class T>
    bool PushItem(T* pTarget, void (T::*pfnCall)(void*), void* pParam) {
        static_assert(std::is_base_of<engine::Ref, T>::value, "the target must be an engine::Ref");
        return PushItem(static_cast<engine::Ref*>(pTarget), static_cast<WorkCall>(pfnCall), pParam);
    }
    // Runs the oldest queued call, or pauses the drain when there is none. Main thread.
    void Execute(float dt);
    // Drops every queued call unrun, releasing its target. Main thread.
    void Clear();
    void Lock() { m_Mutex.lock(); }
    void Unlock() { m_Mutex.unlock(); }

protected:
    ~CWorkQueue() override;

private:
    void WakeOnMainThread();
    _tagWORKITEM* PopItem();
    static void DropItem(_tagWORKITEM* pItem);

    CPtrQueue m_Queue;
    std::mutex m_Mutex;
    engine::Scheduler* m_pScheduler;
    std::thread::id m_MainThread;
    // Whether a wake for items pushed off the main thread is on its way; guarded by m_Mutex.
    bool m_bWakePosted;
    // How a posted wake finds the queue; the destructor nulls it so late wakes do nothing.
    std::shared_ptr<CWorkQueue*> m_pWakeTarget;
};
