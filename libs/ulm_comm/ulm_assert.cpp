/*
 * Prints the failed condition and its place to stderr, flushes it and aborts the process.
 */
#include "libs/ulm_comm/ulm_assert.h"

#include <cstdio>
#include <cstdlib>

void ulmAssertFail(const char* condition, const char* file, int line, const char* function) {
    std::fprintf(stderr, "%s:%d: %s: Assertion `%s' failed.\n", file, line, function, condition);
    std::fflush(stderr);
    std::abort();
}
