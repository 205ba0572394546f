#pragma once
// Assertions guard programmer errors: they print the exact message with its source and stop the
// program. Outside data never reaches one; it gets a logged, recoverable failure instead.

[[noreturn]] void assertionFailure(const char* source, const char* message);

// PELLO_ASSERT(condition, "libs/Orrery/CCNode", "Argument must be non-nil")
#define PELLO_ASSERT(condition, source, message)                                                             \
    do {                                                                                                     \
        if (!(condition)) assertionFailure(source, message);                                                 \
    } while (0)
