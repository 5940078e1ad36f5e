#pragma once

#include <cstddef>
#include <vector>

// A block of memory that reads as zero from the start and costs memory only for the pages that
// are written: a private anonymous mapping, handed back to the system when the block goes.
class CZeroedPages {
public:
    // Maps `bytes`. A failed mapping is logged and ends the process, as a failed allocation does.
    explicit CZeroedPages(size_t bytes);
    ~CZeroedPages();
    CZeroedPages(const CZeroedPages&) = delete;
    CZeroedPages& operator=(const CZeroedPages&) = delete;

    void* data() const { return m_pData; }
    size_t size() const { return m_nBytes; }
    // Makes the whole block read as zero again. Pages in memory are zeroed in place, so that
    // using them again costs no page faults; the others (never written, or swapped out) are
    // handed back to the system instead of being brought in to be zeroed.
    void clear();

private:
    // Zeroes `length` bytes from `from` (whole pages) by handing them back to the system.
    static void zeroLazily(char* from, size_t length);

    void* m_pData;
    size_t m_nBytes;
    size_t m_nPageSize;
    // One byte per page for the system's answer which pages are in memory; kept to clear
    // without allocating.
    std::vector<unsigned char> m_residency;
};
