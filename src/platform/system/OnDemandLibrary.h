#pragma once
// A shared library opened at the first call into it rather than linked: each one linked is loaded,
// relocated and searched by every later symbol lookup (the GL driver's too) before the first frame,
// whether the run ever calls it or not. Builds with PELLO_LAZY_LIBRARIES (the default outside the
// sanitizers) define the library's entry points as small forwarders to the opened copy; a library
// that cannot be opened logs one line and every forwarder answers its "nothing" value, as a missing
// device or network would.
#include <string>

class OnDemandLibrary {
  public:
    // `soname` as dlopen takes it; `purpose` names what goes missing without it, for the log.
    OnDemandLibrary(const char* soname, const char* purpose);

    // The entry point of the opened library; null (logged once per name) when the library or the
    // entry point is missing. Opens the library at the first call; safe from any thread.
    void* entry(const char* name);
    // The same, as the entry point's function type.
    template <typename Function> Function entryAs(const char* name) {
        return reinterpret_cast<Function>(entry(name));
    }
    // Whether the library opened (opens it when not yet tried).
    bool isAvailable();

  private:
    void open();

    const char* soname_;
    const char* purpose_;
    void* handle_ = nullptr;
};

// Defines `name` (declared by the library's header) as a forwarder to the opened library's entry;
// `fallback` is what it answers when that is missing (nothing for a void function).
#define PELLO_FORWARD_TO(library, returnType, name, parameters, arguments, fallback)                         \
    extern "C" returnType name parameters {                                                                  \
        static const auto forwarded = reinterpret_cast<decltype(&::name)>((library).entry(#name));           \
        if (!forwarded) return fallback;                                                                     \
        return forwarded arguments;                                                                          \
    }
