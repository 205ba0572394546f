// libcurl's entry points, opened with the first request (see OnDemandLibrary.h). Linked, its thirty
// libraries (TLS, Kerberos, LDAP, ...) loaded before the first frame of every run, online or not.
// Without the library no handle is made, and the HTTP client fails each request with a line.
#define CURL_DISABLE_TYPECHECK
#include "platform/system/OnDemandLibrary.h"

#include <curl/curl.h>

#include <cstdarg>

namespace {
OnDemandLibrary& curlLibrary() {
    static OnDemandLibrary library("libcurl.so.4", "no request reaches the network");
    return library;
}

} // namespace

PELLO_FORWARD_TO(curlLibrary(), CURLcode, curl_global_init, (long flags), (flags), CURLE_FAILED_INIT)
PELLO_FORWARD_TO(curlLibrary(), CURLM*, curl_multi_init, (void), (), nullptr)
PELLO_FORWARD_TO(curlLibrary(), CURLMcode, curl_multi_add_handle, (CURLM * multi, CURL* easy), (multi, easy),
                 CURLM_BAD_HANDLE)
PELLO_FORWARD_TO(curlLibrary(), CURLMcode, curl_multi_remove_handle, (CURLM * multi, CURL* easy),
                 (multi, easy), CURLM_BAD_HANDLE)
PELLO_FORWARD_TO(curlLibrary(), CURLMcode, curl_multi_perform, (CURLM * multi, int* running),
                 (multi, running), CURLM_BAD_HANDLE)
PELLO_FORWARD_TO(curlLibrary(), CURLMsg*, curl_multi_info_read, (CURLM * multi, int* queued), (multi, queued),
                 nullptr)
PELLO_FORWARD_TO(curlLibrary(), CURL*, curl_easy_init, (void), (), nullptr)
PELLO_FORWARD_TO(curlLibrary(), void, curl_easy_cleanup, (CURL * easy), (easy), )
PELLO_FORWARD_TO(curlLibrary(), const char*, curl_easy_strerror, (CURLcode code), (code),
                 "the network library is not available")
PELLO_FORWARD_TO(curlLibrary(), curl_slist*, curl_slist_append, (curl_slist * list, const char* text),
                 (list, text), nullptr)
PELLO_FORWARD_TO(curlLibrary(), void, curl_slist_free_all, (curl_slist * list), (list), )
// The URL parser, for the link policy's reading of addresses and the redirects' checks.
PELLO_FORWARD_TO(curlLibrary(), CURLU*, curl_url, (void), (), nullptr)
PELLO_FORWARD_TO(curlLibrary(), void, curl_url_cleanup, (CURLU * url), (url), )
PELLO_FORWARD_TO(curlLibrary(), CURLUcode, curl_url_set,
                 (CURLU * url, CURLUPart what, const char* part, unsigned int flags),
                 (url, what, part, flags), CURLUE_OUT_OF_MEMORY)
PELLO_FORWARD_TO(curlLibrary(), CURLUcode, curl_url_get,
                 (CURLU * url, CURLUPart what, char** part, unsigned int flags), (url, what, part, flags),
                 CURLUE_OUT_OF_MEMORY)
PELLO_FORWARD_TO(curlLibrary(), void, curl_free, (void* p), (p), )

// The option's number says which type its argument has, as libcurl itself reads it.
extern "C" CURLcode curl_easy_setopt(CURL* easy, CURLoption option, ...) {
    static const auto forwarded = curlLibrary().entryAs<decltype(&::curl_easy_setopt)>("curl_easy_setopt");
    if (!forwarded) return CURLE_FAILED_INIT;
    using AnyFunction = void (*)();
    va_list arguments;
    va_start(arguments, option);
    CURLcode result;
    if (option < CURLOPTTYPE_OBJECTPOINT)
        result = forwarded(easy, option, va_arg(arguments, long));
    else if (option < CURLOPTTYPE_FUNCTIONPOINT)
        result = forwarded(easy, option, va_arg(arguments, void*));
    else if (option < CURLOPTTYPE_OFF_T)
        result = forwarded(easy, option, va_arg(arguments, AnyFunction));
    else if (option < CURLOPTTYPE_BLOB)
        result = forwarded(easy, option, va_arg(arguments, curl_off_t));
    else
        result = forwarded(easy, option, va_arg(arguments, void*));
    va_end(arguments);
    return result;
}

// Every piece of information is written through a pointer.
extern "C" CURLcode curl_easy_getinfo(CURL* easy, CURLINFO info, ...) {
    static const auto forwarded = curlLibrary().entryAs<decltype(&::curl_easy_getinfo)>("curl_easy_getinfo");
    if (!forwarded) return CURLE_FAILED_INIT;
    va_list arguments;
    va_start(arguments, info);
    void* into = va_arg(arguments, void*);
    va_end(arguments);
    return forwarded(easy, info, into);
}
