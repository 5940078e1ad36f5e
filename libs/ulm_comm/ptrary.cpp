/*
 * Stores pointers in one heap block, tracking the elements in use apart from the slots allocated.
 * Add enlarges a full block by a fixed step, while SetSize and FreeExtra choose its size directly.
 * Copying and appending go through Add, and inserting another array first opens a gap and then
 * fills it. Resizing may move the block, so a pointer taken from GetData must not be kept across
 * calls that can resize it.
 */
#include "libs/ulm_comm/ptrary.h"

#include <cstdlib>
#include <cstring>

#include "libs/ulm_comm/ulm_assert.h"

namespace {
// The first block is this size whatever the growth step, and no block is ever smaller
// when sized explicitly.
constexpr int kMinSlots = 64;
}  // namespace

// No block exists until the first Add or SetSize.
CPtrAry::CPtrAry() : m_nCount(0), m_nAlloc(0), m_nGrowBy(kMinSlots), m_ppData(nullptr) {}

CPtrAry::~CPtrAry() {
    std::free(m_ppData);
    m_ppData = nullptr;
    m_nCount = 0;
    m_nAlloc = 0;
}

void* CPtrAry::GetAt(int nIdx) const {
    if (m_ppData == nullptr || nIdx < 0 || nIdx >= m_nCount) {
        return nullptr;
    }
    return m_ppData[nIdx];
}

void CPtrAry::SetAt(int nIdx, void* pValue) {
    if (m_ppData == nullptr || nIdx < 0 || nIdx >= m_nCount) {
        return;
    }
    m_ppData[nIdx] = pValue;
}

// Changes the block only: the callers update m_nAlloc and null the slots gained.
void CPtrAry::ReallocTo(int nSlots) {
    void** ppNew = static_cast<void**>(std::realloc(m_ppData, sizeof(void*) * nSlots));
    if (ppNew == nullptr) {
        ULM_ASSERT(0);
    }
    m_ppData = ppNew;
}

void CPtrAry::NullSlots(int nFrom, int nTo) {
    for (int i = nFrom; i < nTo; ++i) {
        m_ppData[i] = nullptr;
    }
}

int CPtrAry::Add(void* pValue) {
    if (m_ppData == nullptr) {
        m_ppData = static_cast<void**>(std::calloc(kMinSlots, sizeof(void*)));
        if (m_ppData == nullptr) {
            ULM_ASSERT(0);
        }
        m_nAlloc = kMinSlots;
    } else if (m_nCount >= m_nAlloc) {
        // With the default step a full block of 64 becomes 128, and slots 64 to 127 are nulled.
        // After FreeExtra has cut the block to 10 elements, the next Add makes it 74.
        ReallocTo(m_nAlloc + m_nGrowBy);
        m_nAlloc += m_nGrowBy;
        NullSlots(m_nCount, m_nAlloc);
    }
    m_ppData[m_nCount] = pValue;
    return m_nCount++;
}

void CPtrAry::RemoveAt(int nIdx) {
    if (m_ppData == nullptr || nIdx < 0 || nIdx >= m_nCount) {
        return;
    }
    // Removing index 1 of 5 moves the 3 later elements down one place, keeping their order, and
    // then nulls slot 4.
    const int nCpyCnt = m_nCount - nIdx - 1;
    // The conditions are written as the failure report shows them.
    // clang-format off
    if (nCpyCnt > 0) {
        ULM_ASSERT(nCpyCnt>0 && nCpyCnt<m_nCount);
        std::memmove(m_ppData + nIdx, m_ppData + nIdx + 1, sizeof(void*) * nCpyCnt);
    } else {
        ULM_ASSERT(nIdx == m_nCount-1);
    }
    // clang-format on
    m_ppData[m_nCount - 1] = nullptr;
    --m_nCount;
}

void CPtrAry::RemoveAll() {
    if (m_ppData != nullptr) {
        NullSlots(0, m_nCount);
    }
    m_nCount = 0;
}

void CPtrAry::SetSize(int nNewSize, int nGrowBy) {
    // The minimum applies to shrinking too: a request for 10 slots gives 64.
    if (nNewSize < kMinSlots) {
        nNewSize = kMinSlots;
    }
    if (nGrowBy > 0) {
        m_nGrowBy = nGrowBy;
    }
    if (m_ppData == nullptr) {
        m_ppData = static_cast<void**>(std::calloc(nNewSize, sizeof(void*)));
        if (m_ppData == nullptr) {
            ULM_ASSERT(0);
        }
    } else if (nNewSize < m_nAlloc) {
        ReallocTo(nNewSize);
        // Shrinking 100 elements to 64 slots cuts the count to 64, and the other 36 pointers are
        // lost to the array. With a smaller count only the spare slots need nulling.
        if (m_nCount >= nNewSize) {
            m_nCount = nNewSize;
        } else {
            NullSlots(m_nCount, nNewSize);
        }
    } else if (nNewSize > m_nAlloc) {
        ReallocTo(nNewSize);
        NullSlots(m_nCount, nNewSize);
    } else {
        // The size already fits, but a growth step passed in has been taken over above.
        return;
    }
    m_nAlloc = nNewSize;
}

void CPtrAry::FreeExtra() {
    if (m_ppData == nullptr || m_nAlloc <= 0) {
        return;
    }
    if (m_nCount > 0) {
        if (m_nAlloc != m_nCount) {
            // The count is above zero here, so realloc is never asked for an empty block.
            ReallocTo(m_nCount);
            m_nAlloc = m_nCount;
        }
        return;
    }
    // Null the block too, so that the next Add starts a fresh one instead of growing a freed one.
    std::free(m_ppData);
    m_ppData = nullptr;
    m_nCount = 0;
    m_nAlloc = 0;
}

void CPtrAry::Copy(const CPtrAry& other) {
    // Copying onto itself would empty the array before reading it.
    if (&other == this) {
        return;
    }
    // The block survives this, so the copy may hold more slots than its source.
    RemoveAll();
    for (int i = 0; i < other.m_nCount; ++i) {
        Add(other.m_ppData[i]);
    }
}

int CPtrAry::Append(const CPtrAry& other) {
    const int nOldCount = m_nCount;
    // Taken before adding, so appending the array to itself doubles it once.
    const int nOtherCount = other.m_nCount;
    for (int i = 0; i < nOtherCount; ++i) {
        // The data pointer is read afresh on each pass, because Add may have moved the block when
        // both arrays are the same.
        Add(other.m_ppData[i]);
    }
    return nOldCount;
}

void CPtrAry::InsertAt(int nIdx, void* pValue, int nCount) {
    if (nCount <= 0 || nIdx < 0) {
        ULM_ASSERT(0);
    }
    // Inserting 3 copies at index 2 of 5 elements moves elements 2 to 4 up to 5 to 7 and fills 2
    // to 4. An index equal to the count is handled by the appends further down.
    if (nIdx < m_nCount) {
        const int nTotalCnt = m_nCount + nCount;
        if (m_nAlloc < nTotalCnt) {
            // The step of -1 leaves the growth step alone; the block gets exactly the slots
            // needed, or 64 if that is more.
            SetSize(nTotalCnt, -1);
        }
        ULM_ASSERT(m_nAlloc >= nTotalCnt);
        std::memmove(m_ppData + nIdx + nCount, m_ppData + nIdx, sizeof(void*) * (m_nCount - nIdx));
        for (int i = 0; i < nCount; ++i) {
            m_ppData[nIdx + i] = pValue;
        }
        m_nCount += nCount;
        return;
    }
    // With 3 elements, index 5 and 2 copies this makes 4 appends. The count rises with each one,
    // so the first two add nulls at 3 and 4 and the rest add the value at 5 and 6.
    const int nAdds = nIdx + nCount - m_nCount;
    for (int i = 0; i < nAdds; ++i) {
        Add(m_nCount < nIdx ? nullptr : pValue);
    }
}

void CPtrAry::InsertAt(int nIdx, const CPtrAry* pOther) {
    if (pOther == nullptr || pOther->m_nCount <= 0 || nIdx < 0) {
        ULM_ASSERT(0);
    }
    // Inserting the array into itself would read elements that the insertion has already moved.
    if (pOther == this) {
        // The snapshot has its own block, so the nested call sees two different arrays and does
        // not come back here. Its destructor frees that block, not what the pointers refer to.
        CPtrAry snapshot;
        snapshot.Copy(*this);
        InsertAt(nIdx, &snapshot);
        return;
    }
    const int nOtherCount = pOther->m_nCount;
    // Nulls open the gap, and pad up to the index if it lies past the end; the loop then
    // overwrites those in the gap.
    InsertAt(nIdx, nullptr, nOtherCount);
    for (int i = 0; i < nOtherCount; ++i) {
        SetAt(nIdx + i, pOther->m_ppData[i]);
    }
}
