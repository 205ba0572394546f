/*
 * Prints the failure to stderr, flushes it and aborts; control never returns.
 */
#include "foundation/Assert.h"

#include <cstdio>
#include <cstdlib>

void assertionFailure(const char* source, const char* message) {
    std::fprintf(stderr, "*** Assertion failure in %s: %s\n", source, message);
    std::fflush(stderr);
    std::abort();
}
