#pragma once

#include <functional>

// Gives the C library's freed heap back to the system when the window goes idle. Decoding a
// picture, and each scaled copy the software renderer draws, allocate and free megabytes of
// scratch pixels, which glibc keeps mapped (resident) for later use; once a run of drawn frames
// is over nothing needs them until the next one, which takes them from the system again.
class IdleHeapRelease {
public:
    // Releases through `release`; by default trimHeap.
    explicit IdleHeapRelease(std::function<void()> release = trimHeap);

    // Notes a turn of the loop, which drew a frame or not: the first turn without one after a
    // turn with one releases the freed heap, once.
    void afterTurn(bool drewFrame);

    // Returns the free pages of every heap of the process to the system (glibc's malloc_trim);
    // nothing with another C library.
    static void trimHeap();

private:
    std::function<void()> m_release;
    bool m_drewSinceRelease = false;
};
