// libcurl, loaded the first time a model server is asked for something. The
// service starts without it: a person who configured no server pays nothing
// for the library and the dozen it brings in.
#pragma once

#include <curl/curl.h>

namespace penloom::platform::chatcompletions {

struct CurlLibrary {
    decltype(&::curl_global_init) globalInit = nullptr;
    decltype(&::curl_easy_init) easyInit = nullptr;
    decltype(&::curl_easy_setopt) easySetopt = nullptr;
    decltype(&::curl_easy_perform) easyPerform = nullptr;
    decltype(&::curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&::curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&::curl_easy_strerror) easyStrerror = nullptr;
    decltype(&::curl_slist_append) slistAppend = nullptr;
    decltype(&::curl_slist_free_all) slistFreeAll = nullptr;

    // The library, loaded and initialised once (call from the main thread
    // first: the TLS library keeps state per thread and releases the main
    // thread's at exit). Throws ChatCompletionError when it cannot be loaded.
    static const CurlLibrary& shared();
};

}  // namespace penloom::platform::chatcompletions
