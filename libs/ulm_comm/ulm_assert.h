#pragma once

// Stops the program when a precondition or internal invariant of the containers is broken,
// reporting file, line, function signature and the failed condition the way the C library's
// assert does. It stays active in release builds: carrying on past a broken invariant would
// corrupt memory.
#define ULM_ASSERT(cond) \
    ((cond) ? static_cast<void>(0) : ulmAssertFail(#cond, __FILE__, __LINE__, __PRETTY_FUNCTION__))

[[noreturn]] void ulmAssertFail(const char* condition, const char* file, int line,
                                const char* function);
