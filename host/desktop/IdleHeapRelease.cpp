/*
 * Tracks whether frames were drawn since the last release.
 */
#include "IdleHeapRelease.h"

#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

IdleHeapRelease::IdleHeapRelease(std::function<void()> release) : m_release(std::move(release)) {}

void IdleHeapRelease::afterTurn(bool drewFrame) {
    if (drewFrame) {
        m_drewSinceRelease = true;
    } else if (m_drewSinceRelease) {
        // Cleared first, so of the turns drawn, drawn, idle, idle only the third releases.
        m_drewSinceRelease = false;
        m_release();
    }
}

void IdleHeapRelease::trimHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
