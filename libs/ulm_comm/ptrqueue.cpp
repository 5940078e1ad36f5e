/*
 * Stores the elements in a malloc'd ring whose head and tail pointers both rest on occupied slots.
 * With one element the two are equal, and they stay equal when it is popped, so m_nCount tells
 * empty from single. A push first tries PlaceFirst, then calls Grow if the ring is full, then
 * steps its end outwards; a pop clears the slot and steps inwards.
 */
#include "libs/ulm_comm/ptrqueue.h"

#include <cstdlib>
#include <cstring>
#include <functional>

#include "libs/ulm_comm/ulm_assert.h"

CPtrQueue::CPtrQueue()
    : m_ppBuffer(nullptr),
      m_ppHead(nullptr),
      m_ppTail(nullptr),
      m_nCount(0),
      m_nAlloc(0),
      m_nGrowBy(64) {}

CPtrQueue::~CPtrQueue() {
    std::free(m_ppBuffer);
    m_ppBuffer = nullptr;
    m_ppHead = nullptr;
    m_ppTail = nullptr;
    m_nCount = 0;
    m_nAlloc = 0;
}

// Handles a push into an empty queue, where head and tail share a slot and no step is due. It
// allocates the ring on first use; false means the queue already holds elements and nothing was
// done.
bool CPtrQueue::PlaceFirst(void* pValue) {
    if (m_ppBuffer == nullptr) {
        m_ppBuffer = static_cast<void**>(std::malloc(sizeof(void*) * m_nGrowBy));
        if (m_ppBuffer == nullptr) {
            ULM_ASSERT(0);
        }
        m_nAlloc = m_nGrowBy;
        m_ppHead = m_ppBuffer;
        m_ppTail = m_ppBuffer;
    } else if (m_nCount != 0) {
        return false;
    }
    *m_ppHead = pValue;
    ++m_nCount;
    return true;
}

void CPtrQueue::Grow() {
    if (m_nCount > m_nAlloc) {
        ULM_ASSERT(0);
    }
    const int nOldAlloc = m_nAlloc;
    // realloc may move the block, so the ends are carried over as indexes.
    const int nHeadIdx = static_cast<int>(m_ppHead - m_ppBuffer);
    const int nTailIdx = static_cast<int>(m_ppTail - m_ppBuffer);
    void** ppNew =
        static_cast<void**>(std::realloc(m_ppBuffer, sizeof(void*) * (nOldAlloc + m_nGrowBy)));
    if (ppNew == nullptr) {
        ULM_ASSERT(0);
    }
    m_ppBuffer = ppNew;
    m_nAlloc = nOldAlloc + m_nGrowBy;
    m_ppHead = m_ppBuffer + nHeadIdx;
    m_ppTail = m_ppBuffer + nTailIdx;
    // A full ring whose head is not the first slot wraps: move the run from the head to the old
    // end up to the new end, which opens the gap between tail and head.
    if (nHeadIdx != 0) {
        // With 4 slots, head 1, tail 0 and growth 2, d a b c becomes d a b a b c: head is now 3,
        // tail is still 0, and slots 1 and 2 are free. memmove is needed because source and target
        // can overlap.
        std::memmove(m_ppHead + m_nGrowBy, m_ppHead, sizeof(void*) * (nOldAlloc - nHeadIdx));
        m_ppHead += m_nGrowBy;
    }
}

// The conditions below are written as the failure report shows them.
// clang-format off

void CPtrQueue::PushHead(void* pValue) {
    if (PlaceFirst(pValue)) {
        return;
    }
    if (m_nCount >= m_nAlloc) {
        Grow();
    }
    void** ppPrev = GetPrevPos(m_ppHead);
    // A free slot exists by now; in a full ring this step would land on the tail.
    ULM_ASSERT(ppPrev!=m_ppTail && ppPrev!=0);
    *ppPrev = pValue;
    m_ppHead = ppPrev;
    ++m_nCount;
}

void CPtrQueue::PushTail(void* pValue) {
    if (PlaceFirst(pValue)) {
        return;
    }
    if (m_nCount >= m_nAlloc) {
        Grow();
    }
    void** ppNext = GetNextPos(m_ppTail);
    ULM_ASSERT(ppNext!=m_ppHead && ppNext!=0);
    *ppNext = pValue;
    m_ppTail = ppNext;
    ++m_nCount;
}

// clang-format on

void* CPtrQueue::PopHead() {
    return PopEnd(m_ppHead, &CPtrQueue::GetNextPos);
}

void* CPtrQueue::PopTail() {
    return PopEnd(m_ppTail, &CPtrQueue::GetPrevPos);
}

void* CPtrQueue::PopEnd(void**& ppEnd, StepFn stepInward) {
    if (IsEmpty()) {
        return nullptr;
    }
    void* pValue = *ppEnd;
    *ppEnd = nullptr;
    // The last element leaves both ends on its slot, where PlaceFirst will write next.
    if (m_ppHead != m_ppTail) {
        void** ppInner = (this->*stepInward)(ppEnd);
        ULM_ASSERT(ppInner != 0);
        ppEnd = ppInner;
    }
    --m_nCount;
    return pValue;
}

void* CPtrQueue::GetHead() const {
    return IsEmpty() ? nullptr : *m_ppHead;
}

void* CPtrQueue::GetTail() const {
    return IsEmpty() ? nullptr : *m_ppTail;
}

void CPtrQueue::SetGrowBy(int nGrowBy) {
    // Grow needs a step of at least 1 to make room.
    m_nGrowBy = nGrowBy < 2 ? 1 : nGrowBy;
}

void CPtrQueue::RemoveAll() {
    m_nCount = 0;
    m_ppHead = m_ppBuffer;
    m_ppTail = m_ppBuffer;
}

void CPtrQueue::FreeExtra() {
    if (m_ppBuffer == nullptr || m_nAlloc <= 0) {
        return;
    }
    if (m_nCount == 0) {
        std::free(m_ppBuffer);
        m_ppBuffer = nullptr;
        m_ppHead = nullptr;
        m_ppTail = nullptr;
        m_nAlloc = 0;
        return;
    }
    if (m_nAlloc == m_nCount) {
        return;
    }
    void** ppNew = static_cast<void**>(std::malloc(sizeof(void*) * m_nCount));
    if (ppNew == nullptr) {
        ULM_ASSERT(0);
    }
    // Copying from the head straightens a wrapped run: slots 4, 5, 0 of 6 become 0, 1, 2.
    // GetNextPos reads m_ppBuffer and m_nAlloc, so these change only after the loop.
    void** ppFrom = m_ppHead;
    for (int i = 0; i < m_nCount; ++i) {
        ppNew[i] = *ppFrom;
        ppFrom = GetNextPos(ppFrom);
    }
    std::free(m_ppBuffer);
    m_ppBuffer = ppNew;
    m_ppHead = ppNew;
    m_ppTail = ppNew + m_nCount - 1;
    m_nAlloc = m_nCount;
}

bool CPtrQueue::IsInRing(void** ppPos) const {
    // std::less gives a total order even for pointers into different blocks.
    std::less<void**> before;
    return ppPos != nullptr && m_ppBuffer != nullptr && !before(ppPos, m_ppBuffer) &&
           before(ppPos, m_ppBuffer + m_nAlloc);
}

void** CPtrQueue::GetNextPos(void** ppPos) const {
    if (!IsInRing(ppPos)) {
        return nullptr;
    }
    return ppPos == m_ppBuffer + m_nAlloc - 1 ? m_ppBuffer : ppPos + 1;
}

void** CPtrQueue::GetPrevPos(void** ppPos) const {
    if (!IsInRing(ppPos)) {
        return nullptr;
    }
    return ppPos == m_ppBuffer ? m_ppBuffer + m_nAlloc - 1 : ppPos - 1;
}

void CPtrQueue::EnumpPtrQueue(EnumCallback pfnCallback, void* pUser) const {
    if (IsEmpty() || pfnCallback == nullptr) {
        return;
    }
    void** ppPos = m_ppHead;
    // The callback must not push or pop: ppPos points into the ring, which Grow may move, and
    // m_nCount is read again on each pass.
    for (int i = 0; i < m_nCount; ++i) {
        if (!pfnCallback(*ppPos, pUser)) {
            return;
        }
        ppPos = GetNextPos(ppPos);
    }
}
