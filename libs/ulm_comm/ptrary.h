#pragma once

// A growable array of untyped pointers. It never owns what the values point to. Slots at or
// beyond the count always hold null.
class CPtrAry {
public:
    CPtrAry();
    ~CPtrAry();
    CPtrAry(const CPtrAry&) = delete;
    CPtrAry& operator=(const CPtrAry&) = delete;

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    int GetUpperBound() const { return m_nCount - 1; }
    bool IsEmpty() const { return m_ppData == nullptr || m_nCount <= 0; }
    // Slots allocated now, and slots added by each growth.
    int GetAlloc() const { return m_nAlloc; }
    int GetGrowBy() const { return m_nGrowBy; }

    // Null for an index outside the elements.
    void* GetAt(int nIdx) const;
    void* operator[](int nIdx) const { return GetAt(nIdx); }
    // Ignored for an index outside the elements.
    void SetAt(int nIdx, void* pValue);
    void** GetData() const { return m_ppData; }

    // Appends and returns the new element's index.
    int Add(void* pValue);
    void RemoveAt(int nIdx);
    // Keeps the block for reuse.
    void RemoveAll();
    // Reallocates to nNewSize slots (at least 64), dropping elements beyond; nGrowBy > 0 also
    // sets the growth step.
    void SetSize(int nNewSize, int nGrowBy);
    // Shrinks the block to the count, or frees it when empty.
    void FreeExtra();
    void Copy(const CPtrAry& other);
    // Returns the count before appending.
    int Append(const CPtrAry& other);
    // Inserts nCount copies of pValue at nIdx, padding with nulls when nIdx lies past the end.
    void InsertAt(int nIdx, void* pValue, int nCount);
    void InsertAt(int nIdx, const CPtrAry* pOther);

private:
    void ReallocTo(int nSlots);
    void NullSlots(int nFrom, int nTo);

    int m_nCount;
    int m_nAlloc;
    int m_nGrowBy;
    void** m_ppData;
};
