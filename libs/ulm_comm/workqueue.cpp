#include "libs/ulm_comm/workqueue.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

CWorkQueue::CWorkQueue()
    : m_pScheduler(&engine::Director::instance().getScheduler()),
      m_MainThread(std::this_thread::get_id()),
      m_bWakePosted(false),
      m_pWakeTarget(std::make_shared<CWorkQueue*>(this)) {
    m_pScheduler->schedule(this, &CWorkQueue::Execute, 0.0f, true);
}

CWorkQueue::~CWorkQueue() {
    Clear();
    m_pScheduler->unschedule(this, &CWorkQueue::Execute);
    // The scheduler keeps a pause beyond the target's last timer; forget it, so that an object
    // made later at this address is not held.
    m_pScheduler->resumeTarget(this);
    *m_pWakeTarget = nullptr;
}

bool CWorkQueue::PushItem(engine::Ref* pTarget, WorkCall pfnCall, void* pParam) {
    if (pTarget == nullptr || pfnCall == nullptr) {
        return false;
    }
    const bool bOnMainThread = std::this_thread::get_id() == m_MainThread;
    _tagWORKITEM* pItem = new _tagWORKITEM{pTarget, pfnCall, pParam, bOnMainThread};
    if (bOnMainThread) {
        pTarget->retain();
    }
    bool bPostWake = false;
    std::shared_ptr<CWorkQueue*> pWakeTarget;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Queue.PushTail(pItem);
        if (!bOnMainThread && !m_bWakePosted) {
            m_bWakePosted = true;
            bPostWake = true;
            pWakeTarget = m_pWakeTarget;
        }
    }
    if (bOnMainThread) {
        m_pScheduler->resumeTarget(this);
    } else if (bPostWake) {
        m_pScheduler->performFunctionInMainThread([pWakeTarget]() {
            if (*pWakeTarget != nullptr) {
                (*pWakeTarget)->WakeOnMainThread();
            }
        });
    }
    return true;
}

void CWorkQueue::WakeOnMainThread() {
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_bWakePosted = false;
        // Take the references that producers off the main thread could not take.
        m_Queue.EnumpPtrQueue(
            [](void* pValue, void*) {
                _tagWORKITEM* pItem = static_cast<_tagWORKITEM*>(pValue);
                if (!pItem->bRetained) {
                    pItem->pTarget->retain();
                    pItem->bRetained = true;
                }
                return true;
            },
            nullptr);
    }
    m_pScheduler->resumeTarget(this);
}

_tagWORKITEM* CWorkQueue::PopItem() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return static_cast<_tagWORKITEM*>(m_Queue.PopHead());
}

void CWorkQueue::DropItem(_tagWORKITEM* pItem) {
    if (pItem->bRetained) {
        pItem->pTarget->release();
    }
    delete pItem;
}

void CWorkQueue::Execute(float) {
    _tagWORKITEM* pItem = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        if (m_Queue.IsEmpty()) {
            m_pScheduler->pauseTarget(this);
            return;
        }
        pItem = static_cast<_tagWORKITEM*>(m_Queue.PopHead());
    }
    // Outside the lock, so the call may push further items (they run on later frames).
    (pItem->pTarget->*pItem->pfnCall)(pItem->pParam);
    DropItem(pItem);
}

void CWorkQueue::Clear() {
    // One item at a time, so that a target freed here may itself push without deadlock.
    while (_tagWORKITEM* pItem = PopItem()) {
        DropItem(pItem);
    }
}
