#pragma once

#include <cstddef>

// One node of CPtrlist. Nodes take raw memory straight from the C allocator.
struct _tagNODEDATA {
    _tagNODEDATA() : pData(nullptr), pNext(nullptr), pPrev(nullptr) {}

    // Non-throwing, so that a new-expression yields null on exhaustion and the list can report it.
    static void* operator new(std::size_t nSize) noexcept;
    static void operator delete(void* pMem) noexcept;

    void* pData;
    _tagNODEDATA* pNext;  // towards the tail
    _tagNODEDATA* pPrev;  // towards the head
};

// A position in a CPtrlist: an untyped pointer to one of its nodes.
typedef void* NODEPOS;

// A doubly linked list of untyped pointers. It never owns what the values point to.
class CPtrlist {
public:
    CPtrlist();
    ~CPtrlist();
    CPtrlist(const CPtrlist&) = delete;
    CPtrlist& operator=(const CPtrlist&) = delete;

    int GetCount() const { return m_nCount; }
    bool IsEmpty() const;

    void AddHead(void* pValue);
    void AddTail(void* pValue);
    // Null when empty.
    void* GetHead() const;
    void* GetTail() const;
    NODEPOS GetHeadPos() const { return m_pHead; }
    NODEPOS GetTailPos() const { return m_pTail; }
    // Returns the value at pos and moves pos one node towards the tail (null after the tail).
    void* GetNext(NODEPOS& pos) const;
    // Returns the value at pos and moves pos one node towards the head (null before the head).
    void* GetPrev(NODEPOS& pos) const;
    void* GetAt(NODEPOS pos) const;
    void SetAt(NODEPOS pos, void* pValue);
    // First node from pStart (itself included), or from the head when pStart is null, holding
    // pValue; null when there is none.
    NODEPOS Find(void* pValue, NODEPOS pStart) const;

    void RemoveHead();
    void RemoveTail();
    void RemoveAt(NODEPOS pos);
    void RemoveAll();
    // Returns the new node; a null pos inserts nothing and returns null.
    NODEPOS InsertAfter(NODEPOS pos, void* pValue);
    NODEPOS InsertBefore(NODEPOS pos, void* pValue);

private:
    // One of a node's two links; the list's code for its two ends differs only in which it follows.
    typedef _tagNODEDATA* _tagNODEDATA::*NodeLink;

    // Stores pValue in the newly allocated pNew and links it at the end pEnd (m_pHead or
    // m_pTail), outward being the link that leads away from the list there.
    void LinkAtEnd(_tagNODEDATA* pNew, void* pValue, _tagNODEDATA*& pEnd, NodeLink outward,
                   NodeLink inward);
    // Stores pValue in pNew and links it next to pNode on the side toward leads to; pEnd is the
    // list's end on that side, which pNew replaces when pNode is that end.
    void LinkBeside(_tagNODEDATA* pNode, _tagNODEDATA* pNew, void* pValue, NodeLink toward,
                    NodeLink back, _tagNODEDATA*& pEnd);
    // Unlinks and frees the node at the end pEnd, inward being the link that leads into the list.
    void RemoveEnd(_tagNODEDATA*& pEnd, NodeLink inward, NodeLink outward);

    _tagNODEDATA* m_pHead;
    _tagNODEDATA* m_pTail;
    int m_nCount;
};
