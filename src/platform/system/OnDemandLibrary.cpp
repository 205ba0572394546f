#include "platform/system/OnDemandLibrary.h"

#include "foundation/Log.h"

#include <dlfcn.h>

#include <mutex>

OnDemandLibrary::OnDemandLibrary(const char* soname, const char* purpose)
    : soname_(soname), purpose_(purpose) {}

void OnDemandLibrary::open() {
    // One attempt per library and process: a missing library stays missing, and says so once.
    static std::mutex opening;
    std::lock_guard lock(opening);
    if (handle_ || !soname_) return;
    // Local: the library's own symbols stay out of the global scope that later lookups search.
    handle_ = ::dlopen(soname_, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* reason = ::dlerror();
        logLine(LogLevel::Error, "%s cannot be loaded (%s); %s", soname_, reason ? reason : "unknown reason",
                purpose_);
        soname_ = nullptr;
    }
}

bool OnDemandLibrary::isAvailable() {
    open();
    return handle_ != nullptr;
}

void* OnDemandLibrary::entry(const char* name) {
    if (!isAvailable()) return nullptr;
    void* found = ::dlsym(handle_, name);
    if (!found) logLine(LogLevel::Error, "%s has no %s; %s", soname_, name, purpose_);
    return found;
}
