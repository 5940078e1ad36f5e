/*
 * Keeps untyped values in a chain of malloc'd nodes reachable from both ends. Adding or removing
 * at an end is written once and takes pointers to the pNext and pPrev members, so the head and
 * tail versions differ only in the links they pass. LinkAtEnd, LinkBeside and RemoveEnd keep both
 * end pointers and the count in step. An empty list has both ends null and a count of 0.
 */
#include "libs/ulm_comm/ptrlist.h"

#include <cstdlib>

#include "libs/ulm_comm/ulm_assert.h"

void* _tagNODEDATA::operator new(std::size_t nSize) noexcept {
    return std::malloc(nSize);
}

void _tagNODEDATA::operator delete(void* pMem) noexcept {
    std::free(pMem);
}

CPtrlist::CPtrlist() : m_pHead(nullptr), m_pTail(nullptr), m_nCount(0) {}

CPtrlist::~CPtrlist() {
    RemoveAll();
    // Written as the failure report shows it.
    // clang-format off
    ULM_ASSERT(m_pHead==0 && m_pTail==0 && m_nCount==0);
    // clang-format on
}

bool CPtrlist::IsEmpty() const {
    return !(m_pHead != nullptr && m_pTail != nullptr && m_nCount > 0);
}

void CPtrlist::AddHead(void* pValue) {
    _tagNODEDATA* pNode = new _tagNODEDATA;
    ULM_ASSERT(pNode);
    // At the head, outward is pPrev and inward is pNext; AddTail passes the two the other way
    // round.
    LinkAtEnd(pNode, pValue, m_pHead, &_tagNODEDATA::pPrev, &_tagNODEDATA::pNext);
}

void CPtrlist::AddTail(void* pValue) {
    _tagNODEDATA* pNode = new _tagNODEDATA;
    ULM_ASSERT(pNode);
    LinkAtEnd(pNode, pValue, m_pTail, &_tagNODEDATA::pNext, &_tagNODEDATA::pPrev);
}

void CPtrlist::LinkAtEnd(_tagNODEDATA* pNew, void* pValue, _tagNODEDATA*& pEnd, NodeLink outward,
                         NodeLink inward) {
    if (pEnd == nullptr) {
        pNew->pData = pValue;
        m_pHead = pNew;
        m_pTail = pNew;
        ++m_nCount;
        return;
    }
    // pEnd goes in twice: by value as the neighbour, which stays the old end, and by reference as
    // the end to move.
    LinkBeside(pEnd, pNew, pValue, outward, inward, pEnd);
}

void CPtrlist::LinkBeside(_tagNODEDATA* pNode, _tagNODEDATA* pNew, void* pValue, NodeLink toward,
                          NodeLink back, _tagNODEDATA*& pEnd) {
    pNew->pData = pValue;
    // InsertAfter on A in the list A, C has toward = pNext and back = pPrev: B.pPrev = A, B.pNext
    // = C, C.pPrev = B, A.pNext = B. The link from pNode is overwritten last because it is the way
    // to C.
    pNew->*back = pNode;
    pNew->*toward = pNode->*toward;
    if (pNode == pEnd) {
        pEnd = pNew;
    } else {
        (pNode->*toward)->*back = pNew;
    }
    pNode->*toward = pNew;
    ++m_nCount;
}

void* CPtrlist::GetHead() const {
    return m_pHead != nullptr ? m_pHead->pData : nullptr;
}

void* CPtrlist::GetTail() const {
    return m_pTail != nullptr ? m_pTail->pData : nullptr;
}

void* CPtrlist::GetNext(NODEPOS& pos) const {
    if (pos == nullptr) {
        ULM_ASSERT(0);
    }
    _tagNODEDATA* pNode = static_cast<_tagNODEDATA*>(pos);
    // The step comes before the return, so a caller that kept the old position can remove that
    // node and still go on from pos.
    pos = pNode->pNext;
    return pNode->pData;
}

void* CPtrlist::GetPrev(NODEPOS& pos) const {
    if (pos == nullptr) {
        ULM_ASSERT(0);
    }
    _tagNODEDATA* pNode = static_cast<_tagNODEDATA*>(pos);
    pos = pNode->pPrev;
    return pNode->pData;
}

void* CPtrlist::GetAt(NODEPOS pos) const {
    if (IsEmpty() || pos == nullptr) {
        return nullptr;
    }
    return static_cast<_tagNODEDATA*>(pos)->pData;
}

void CPtrlist::SetAt(NODEPOS pos, void* pValue) {
    if (IsEmpty() || pos == nullptr) {
        return;
    }
    static_cast<_tagNODEDATA*>(pos)->pData = pValue;
}

NODEPOS CPtrlist::Find(void* pValue, NODEPOS pStart) const {
    if (IsEmpty()) {
        return nullptr;
    }
    _tagNODEDATA* pNode = pStart != nullptr ? static_cast<_tagNODEDATA*>(pStart) : m_pHead;
    // Compares the pointers themselves. To reach a later duplicate, start from the node after the
    // last match.
    for (; pNode != nullptr; pNode = pNode->pNext) {
        if (pNode->pData == pValue) {
            return pNode;
        }
    }
    return nullptr;
}

void CPtrlist::RemoveHead() {
    RemoveEnd(m_pHead, &_tagNODEDATA::pNext, &_tagNODEDATA::pPrev);
}

void CPtrlist::RemoveTail() {
    RemoveEnd(m_pTail, &_tagNODEDATA::pPrev, &_tagNODEDATA::pNext);
}

void CPtrlist::RemoveEnd(_tagNODEDATA*& pEnd, NodeLink inward, NodeLink outward) {
    if (pEnd == nullptr) {
        return;
    }
    // The only node is both ends, so both pointers must be cleared; stepping inwards would give
    // null, and the code below writes through it.
    if (m_pHead == m_pTail) {
        delete pEnd;
        m_pHead = nullptr;
        m_pTail = nullptr;
        --m_nCount;
        ULM_ASSERT(m_nCount == 0);
        return;
    }
    _tagNODEDATA* pOld = pEnd;
    // pEnd is m_pHead or m_pTail itself, so this moves the list's end; pOld keeps the node for the
    // delete.
    pEnd = pOld->*inward;
    pEnd->*outward = nullptr;
    delete pOld;
    --m_nCount;
    ULM_ASSERT(m_nCount >= 1);
}

void CPtrlist::RemoveAt(NODEPOS pos) {
    if (IsEmpty() || pos == nullptr) {
        return;
    }
    _tagNODEDATA* pNode = static_cast<_tagNODEDATA*>(pos);
    if (pNode == m_pHead) {
        RemoveHead();
        return;
    }
    if (pNode == m_pTail) {
        RemoveTail();
        return;
    }
    // Both neighbours exist, since the two ends were handled above.
    pNode->pPrev->pNext = pNode->pNext;
    pNode->pNext->pPrev = pNode->pPrev;
    delete pNode;
    --m_nCount;
    // An inner node means at least three nodes before the removal, so at least two remain.
    ULM_ASSERT(m_nCount >= 2);
}

void CPtrlist::RemoveAll() {
    while (!IsEmpty()) {
        RemoveTail();
    }
    ULM_ASSERT(m_nCount == 0);
}

NODEPOS CPtrlist::InsertAfter(NODEPOS pos, void* pValue) {
    if (pos == nullptr) {
        return nullptr;
    }
    _tagNODEDATA* pNew = new _tagNODEDATA;
    ULM_ASSERT(pNew != 0);
    LinkBeside(static_cast<_tagNODEDATA*>(pos), pNew, pValue, &_tagNODEDATA::pNext,
               &_tagNODEDATA::pPrev, m_pTail);
    return pNew;
}

NODEPOS CPtrlist::InsertBefore(NODEPOS pos, void* pValue) {
    if (pos == nullptr) {
        return nullptr;
    }
    _tagNODEDATA* pNew = new _tagNODEDATA;
    ULM_ASSERT(pNew != 0);
    LinkBeside(static_cast<_tagNODEDATA*>(pos), pNew, pValue, &_tagNODEDATA::pPrev,
               &_tagNODEDATA::pNext, m_pHead);
    return pNew;
}
