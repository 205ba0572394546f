/*
 * Appends lines to a trace file, at most one per name, and does nothing without a file name. mark
 * and note share one set of used names, so a name spent by one is skipped by the other.
 */
#include "platform/system/StartupTrace.h"

#include <sys/time.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace {
const char* traceFile() {
    // Read once, at the first call; later changes of the variable go unseen. An empty value counts
    // as unset.
    static const char* path = [] {
        const char* value = std::getenv("PELLO_STARTUP_TRACE");
        return value && *value ? value : nullptr;
    }();
    return path;
}
} // namespace

bool StartupTrace::enabled() {
    return traceFile() != nullptr;
}

namespace {
bool firstTime(const char* name) {
    static std::set<std::string> written;
    return written.insert(name).second;
}
} // namespace

void StartupTrace::mark(const char* name) {
    const char* path = traceFile();
    if (!path) return;
    // Taken before the set lookup and the file work, so their cost stays out of the time.
    struct timeval now;
    gettimeofday(&now, nullptr);
    if (!firstTime(name)) return;
    if (FILE* out = std::fopen(path, "a")) {
        std::fprintf(out, "%s %lld.%06ld\n", name, static_cast<long long>(now.tv_sec),
                     static_cast<long>(now.tv_usec));
        std::fclose(out);
    }
}

void StartupTrace::note(const char* name, double value) {
    const char* path = traceFile();
    if (!path || !firstTime(name)) return;
    if (FILE* out = std::fopen(path, "a")) {
        std::fprintf(out, "%s %.6f\n", name, value);
        std::fclose(out);
    }
}
