#pragma once

#include <cassert>

namespace engine {

// The thread that runs the frame loop, fixed when the director is first used. Calls whose
// contract says "main thread only" check it with ENGINE_ASSERT_MAIN_THREAD, which stops the
// program on a call from another thread wherever asserts are on (the sanitizer build) and
// compiles to nothing where they are off (NDEBUG).
class MainThread {
public:
    // Makes the calling thread the main thread; later calls change nothing.
    static void fix();
    // Whether the caller runs on the main thread; true while none is fixed yet.
    static bool isCurrent();
};

}  // namespace engine

#define ENGINE_ASSERT_MAIN_THREAD() assert(::engine::MainThread::isCurrent() && "main thread only")
