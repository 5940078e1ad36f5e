#pragma once

// Free space of a CRoundDataBuff: before the head, right after the tail, and in all.
struct _tagUNUSEBUFFINFO {
    int nPrefix;
    int nSuffix;
    int nTotal;
};

// A ring buffer of bytes that grows by exactly the shortfall of each append. One thread only.
class CRoundDataBuff {
public:
    CRoundDataBuff();
    ~CRoundDataBuff();

    CRoundDataBuff(const CRoundDataBuff&) = delete;
    CRoundDataBuff& operator=(const CRoundDataBuff&) = delete;

    // Appends nSize bytes; false for null data, nSize < 1 or when the storage cannot grow.
    bool AddData(const unsigned char* data, int nSize);
    // Removes and copies the min(len, count) oldest bytes; returns how many.
    int GetData(unsigned char* out, int len);
    // As GetData, without removing.
    int PeekData(unsigned char* out, int len) const;
    // Removes the min(len, count) oldest bytes without copying them; returns how many.
    int SkipData(int len);
    // Forgets every byte; the storage stays.
    void Empty();
    bool IsEmpty() const { return m_nCount == 0; }
    int GetCount() const { return m_nCount; }
    int GetBuffSize() const { return m_nBuffSize; }
    // Sets the largest storage size (-1: no limit); returns the previous one.
    int SetBuffMaxLimite(int limit);
    // Shrinks the storage to the bytes held; the new size, or 0 when nothing changed.
    int FreeExtra();

    void CalcFreeBuff(_tagUNUSEBUFFINFO& info) const;
    bool ReallocBuff(int grow);

private:
    // Copies the min(len, count) oldest bytes; returns how many.
    int copyOldest(unsigned char* out, int len) const;
    // Forgets the n oldest bytes (n <= count).
    void dropOldest(int n);
    void checkPositions() const;

    int m_nMaxSize;
    unsigned char* m_pBuff;
    int m_nBuffSize;
    int m_nCount;
    int m_nHeadPos;
    int m_nTailPos;
};
