/*
 * Provides a block of zeroed memory that can be made zero again at low cost. clear asks the system
 * which pages are in memory, walks them in runs of equal state, and either overwrites a run or
 * gives it back through zeroLazily.
 */
#include "Classes/Game/AI/CZeroedPages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"

CZeroedPages::CZeroedPages(size_t bytes)
    : m_pData(nullptr), m_nBytes(bytes), m_nPageSize(static_cast<size_t>(sysconf(_SC_PAGESIZE))) {
    void* pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) {
        engine::Log::format("could not map %zu bytes of zeroed memory", bytes);
        std::abort();
    }
    m_pData = pages;
    // Rounded up so that a partly used last page has its entry: with 4096-byte pages, 10000 bytes
    // need 3.
    m_residency.resize((bytes + m_nPageSize - 1) / m_nPageSize);
}

CZeroedPages::~CZeroedPages() {
    munmap(m_pData, m_nBytes);
}

void CZeroedPages::clear() {
    char* bytes = static_cast<char*>(m_pData);
    // Without an answer about the pages, the whole block is given back.
    if (mincore(m_pData, m_nBytes, m_residency.data()) != 0) {
        zeroLazily(bytes, m_nBytes);
        return;
    }
    // Runs of pages that are all in memory, or all out of it.
    const size_t pages = m_residency.size();
    for (size_t first = 0; first < pages;) {
        const bool inMemory = (m_residency[first] & 1) != 0;
        size_t end = first + 1;
        while (end < pages && ((m_residency[end] & 1) != 0) == inMemory) {
            ++end;
        }
        const size_t offset = first * m_nPageSize;
        // The last page may reach past the block, so the run is cut at m_nBytes.
        const size_t length = std::min(end * m_nPageSize, m_nBytes) - offset;
        if (inMemory) {
            std::memset(bytes + offset, 0, length);
        } else {
            zeroLazily(bytes + offset, length);
        }
        first = end;
    }
}

void CZeroedPages::zeroLazily(char* from, size_t length) {
    // A private anonymous page given up this way reads as a fresh zero page when next touched.
    if (madvise(from, length, MADV_DONTNEED) != 0) {
        std::memset(from, 0, length);
    }
}
