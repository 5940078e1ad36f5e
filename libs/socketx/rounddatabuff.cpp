/*
 * Holds bytes in one heap block used as a ring: the head is the index of the oldest byte, the tail
 * that of the newest, and an empty ring has count 0 with both at -1. An append measures the free
 * space, grows the block if needed and writes in one or two pieces. Reads share copyOldest and
 * removals share dropOldest. Appends, removals and the growth of an existing block end in
 * checkPositions, which aborts if the positions and the count disagree.
 */
#include "libs/socketx/rounddatabuff.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The ring's invariants cannot be broken by any input; if they are, the process stops at once
// rather than read or write outside the storage.
void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "CRoundDataBuff: %s\n", what);
        std::abort();
    }
}

}  // namespace

CRoundDataBuff::CRoundDataBuff()
    : m_nMaxSize(-1),
      m_pBuff(nullptr),
      m_nBuffSize(0),
      m_nCount(0),
      m_nHeadPos(-1),
      m_nTailPos(-1) {}

CRoundDataBuff::~CRoundDataBuff() {
    std::free(m_pBuff);
}

// With 10 slots, head 3 and tail 6, the prefix is 3 and the suffix 3. With head 7 and tail 2 the
// data wraps, and the single gap of 7 - 2 - 1 = 4 slots is reported as suffix.
void CRoundDataBuff::CalcFreeBuff(_tagUNUSEBUFFINFO& info) const {
    if (m_nCount == 0) {
        info.nPrefix = 0;
        info.nSuffix = m_nBuffSize;
        info.nTotal = m_nBuffSize;
    } else if (m_nTailPos >= m_nHeadPos) {
        info.nPrefix = m_nHeadPos;
        info.nSuffix = m_nBuffSize - m_nTailPos - 1;
        info.nTotal = info.nPrefix + info.nSuffix;
    } else {
        info.nPrefix = 0;
        info.nSuffix = m_nHeadPos - m_nTailPos - 1;
        info.nTotal = info.nSuffix;
    }
}

bool CRoundDataBuff::ReallocBuff(int grow) {
    // The test against INT32_MAX comes first so that the sum after it cannot overflow.
    if (grow < 1 || grow > INT32_MAX - m_nBuffSize ||
        (m_nMaxSize >= 0 && m_nBuffSize + grow > m_nMaxSize)) {
        return false;
    }
    if (m_pBuff == nullptr) {
        m_pBuff = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(grow)));
        if (m_pBuff == nullptr) {
            return false;
        }
        m_nBuffSize = grow;
        m_nCount = 0;
        m_nHeadPos = -1;
        m_nTailPos = -1;
        return true;
    }
    int oldSize = m_nBuffSize;
    auto* grown = static_cast<unsigned char*>(
        std::realloc(m_pBuff, static_cast<size_t>(oldSize) + static_cast<size_t>(grow)));
    if (grown == nullptr) {
        return false;
    }
    m_pBuff = grown;
    m_nBuffSize = oldSize + grow;
    // Growing 8 slots by 4 with head 6 and tail 1 moves the bytes at 6 and 7 to 10 and 11 and sets
    // the head to 10; the new room then lies between tail and head. The two ranges overlap when
    // the growth is smaller than the moved part, hence memmove.
    if (m_nCount > 0 && m_nTailPos < m_nHeadPos) {
        // The wrapped part from the head to the old end moves up to the new end.
        std::memmove(m_pBuff + m_nHeadPos + grow, m_pBuff + m_nHeadPos,
                     static_cast<size_t>(oldSize - m_nHeadPos));
        m_nHeadPos += grow;
    }
    checkPositions();
    return true;
}

bool CRoundDataBuff::AddData(const unsigned char* data, int nSize) {
    if (data == nullptr || nSize < 1) {
        return false;
    }
    _tagUNUSEBUFFINFO info;
    CalcFreeBuff(info);
    if (info.nTotal < nSize) {
        // Only the shortfall is requested: 6 bytes held in 8 slots plus 5 new ones grow the block
        // by 3, to 11.
        if (!ReallocBuff(nSize - info.nTotal)) {
            return false;
        }
        CalcFreeBuff(info);
    }
    require(info.nTotal >= nSize, "free space does not cover the append");
    // In an empty ring the tail is -1 and the suffix is the whole block, so writing starts at
    // index 0.
    if (info.nSuffix >= nSize) {
        std::memcpy(m_pBuff + m_nTailPos + 1, data, static_cast<size_t>(nSize));
        m_nTailPos += nSize;
    } else {
        // Reached only when the data does not wrap yet, since a wrapped ring has all its free
        // space in the suffix. With 10 slots, head 4 and tail 7, appending 5 bytes puts 2 at index
        // 8 and 3 at index 0, and the tail becomes 5 - 2 - 1 = 2.
        std::memcpy(m_pBuff + m_nTailPos + 1, data, static_cast<size_t>(info.nSuffix));
        std::memcpy(m_pBuff, data + info.nSuffix, static_cast<size_t>(nSize - info.nSuffix));
        m_nTailPos = nSize - info.nSuffix - 1;
    }
    if (m_nHeadPos == -1) {
        m_nHeadPos = 0;
    }
    m_nCount += nSize;
    checkPositions();
    return true;
}

int CRoundDataBuff::copyOldest(unsigned char* out, int len) const {
    if (out == nullptr || len <= 0 || m_pBuff == nullptr || m_nCount == 0) {
        return 0;
    }
    len = std::min(len, m_nCount);
    // The first piece stops at the end of the block; the second continues at index 0 and has
    // length 0 when nothing wraps.
    int first = std::min(len, m_nBuffSize - m_nHeadPos);
    std::memcpy(out, m_pBuff + m_nHeadPos, static_cast<size_t>(first));
    std::memcpy(out + first, m_pBuff, static_cast<size_t>(len - first));
    return len;
}

void CRoundDataBuff::dropOldest(int n) {
    m_nCount -= n;
    if (m_nCount == 0) {
        m_nHeadPos = -1;
        m_nTailPos = -1;
    } else {
        // With 10 slots and head 8, dropping 5 bytes gives 13 % 10 = 3.
        m_nHeadPos = (m_nHeadPos + n) % m_nBuffSize;
    }
    checkPositions();
}

int CRoundDataBuff::GetData(unsigned char* out, int len) {
    int count = copyOldest(out, len);
    if (count > 0) {
        dropOldest(count);
    }
    return count;
}

int CRoundDataBuff::PeekData(unsigned char* out, int len) const {
    return copyOldest(out, len);
}

int CRoundDataBuff::SkipData(int len) {
    if (len <= 0 || m_nCount == 0) {
        return 0;
    }
    int count = std::min(len, m_nCount);
    dropOldest(count);
    return count;
}

void CRoundDataBuff::Empty() {
    m_nCount = 0;
    m_nHeadPos = -1;
    m_nTailPos = -1;
}

int CRoundDataBuff::SetBuffMaxLimite(int limit) {
    int previous = m_nMaxSize;
    // A limit below the present size does not shrink the block; it only refuses further growth.
    m_nMaxSize = limit;
    return previous;
}

int CRoundDataBuff::FreeExtra() {
    if (m_pBuff == nullptr || m_nCount == m_nBuffSize) {
        return 0;
    }
    if (m_nCount == 0) {
        std::free(m_pBuff);
        m_pBuff = nullptr;
        m_nBuffSize = 0;
        return 0;
    }
    // The old block is released only after the new one exists, so a failed allocation leaves the
    // ring as it was.
    auto* shrunk = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(m_nCount)));
    if (shrunk == nullptr) {
        return 0;
    }
    // Copying oldest first also straightens wrapped data, which is why the head restarts at 0.
    int count = copyOldest(shrunk, m_nCount);
    std::free(m_pBuff);
    m_pBuff = shrunk;
    m_nBuffSize = count;
    m_nHeadPos = 0;
    m_nTailPos = count - 1;
    return count;
}

void CRoundDataBuff::checkPositions() const {
    if (m_nCount == 0) {
        require(m_nHeadPos == -1 && m_nTailPos == -1, "empty buffer with positions");
        return;
    }
    require(
        m_nHeadPos >= 0 && m_nHeadPos < m_nBuffSize && m_nTailPos >= 0 && m_nTailPos < m_nBuffSize,
        "position outside the storage");
    // For a wrapped ring of 8 slots with head 6 and tail 1 this gives 8 - 6 + 1 + 1 = 4 bytes.
    int held = m_nTailPos >= m_nHeadPos ? m_nTailPos - m_nHeadPos + 1
                                        : m_nBuffSize - m_nHeadPos + m_nTailPos + 1;
    require(held == m_nCount, "positions disagree with the count");
}
