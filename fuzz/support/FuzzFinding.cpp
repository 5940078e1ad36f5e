/*
 * Prints a finding and flushes it first, because abort may drop buffered output.
 */
#include "fuzz/support/FuzzFinding.h"

#include <cstdio>
#include <cstdlib>

void FuzzFinding::report(const char* target, const char* what) {
    std::printf("%s: %s\n", target, what);
    std::fflush(stdout);
    std::abort();
}
