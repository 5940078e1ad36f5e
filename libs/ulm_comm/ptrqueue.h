#pragma once

// A double-ended queue of untyped pointers in a growable ring of slots. It never owns what the
// values point to. The elements run from the head slot forward to the tail slot, wrapping from
// the ring's last slot to its first.
class CPtrQueue {
public:
    // Called for each element by EnumpPtrQueue; returning false stops the walk.
    typedef bool (*EnumCallback)(void* pValue, void* pUser);

    CPtrQueue();
    ~CPtrQueue();
    CPtrQueue(const CPtrQueue&) = delete;
    CPtrQueue& operator=(const CPtrQueue&) = delete;

    void PushHead(void* pValue);
    void PushTail(void* pValue);
    // Null when empty.
    void* PopHead();
    void* PopTail();
    void* GetHead() const;
    void* GetTail() const;
    int GetCount() const { return m_nCount; }
    bool IsEmpty() const { return m_ppBuffer == nullptr || m_nCount <= 0; }
    // Values below 2 become 1.
    void SetGrowBy(int nGrowBy);
    // Empties the queue and keeps the ring.
    void RemoveAll();
    // Shrinks the ring to the count, or frees it when empty.
    void FreeExtra();
    // The slot after (before) ppPos, wrapping at the ring's ends; null for a slot outside the ring.
    void** GetNextPos(void** ppPos) const;
    void** GetPrevPos(void** ppPos) const;
    // Calls pfnCallback(value, pUser) from head to tail until it returns false.
    void EnumpPtrQueue(EnumCallback pfnCallback, void* pUser) const;

    // The ring, its size, the growth step and the head and tail slots, as they stand.
    void** GetBuffer() const { return m_ppBuffer; }
    int GetAlloc() const { return m_nAlloc; }
    int GetGrowBy() const { return m_nGrowBy; }
    void** GetHeadPos() const { return m_ppHead; }
    void** GetTailPos() const { return m_ppTail; }

private:
    // GetNextPos or GetPrevPos.
    typedef void** (CPtrQueue::*StepFn)(void** ppPos) const;

    bool PlaceFirst(void* pValue);
    // Takes the value at the end slot ppEnd (m_ppHead or m_ppTail) and moves that end one slot
    // inwards with stepInward; null when empty.
    void* PopEnd(void**& ppEnd, StepFn stepInward);
    void Grow();
    bool IsInRing(void** ppPos) const;

    void** m_ppBuffer;
    void** m_ppHead;
    void** m_ppTail;
    int m_nCount;
    int m_nAlloc;
    int m_nGrowBy;
};
