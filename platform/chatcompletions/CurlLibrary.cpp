// Loading libcurl at run time.
#include "platform/chatcompletions/CurlLibrary.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

#include "platform/chatcompletions/ChatCompletionError.h"

namespace penloom::platform::chatcompletions {

namespace {

// Casts the looked-up symbol to the exact pointer type of the field it fills, and throws a
// runtime_error naming the missing symbol, so one absent entry point fails the whole load.
template <class F>
void resolve(void* handle, const char* name, F& function) {
    function = reinterpret_cast<F>(::dlsym(handle, name));
    if (!function) throw std::runtime_error(std::string("libcurl has no ") + name);
}

// RTLD_NOW resolves every symbol at open, so a broken library fails here rather than mid-request;
// RTLD_LOCAL keeps its symbols out of later lookups. The handle is never closed, so the resolved
// pointers stay valid for the process's life.
CurlLibrary load() {
    // The soname of the library the headers describe.
    void* handle = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    // The loader's own message becomes the reason that shared() reports.
    if (!handle) throw std::runtime_error(std::string(::dlerror()));
    CurlLibrary library;
    resolve(handle, "curl_global_init", library.globalInit);
    resolve(handle, "curl_easy_init", library.easyInit);
    resolve(handle, "curl_easy_setopt", library.easySetopt);
    resolve(handle, "curl_easy_perform", library.easyPerform);
    resolve(handle, "curl_easy_getinfo", library.easyGetinfo);
    resolve(handle, "curl_easy_cleanup", library.easyCleanup);
    resolve(handle, "curl_easy_strerror", library.easyStrerror);
    resolve(handle, "curl_slist_append", library.slistAppend);
    resolve(handle, "curl_slist_free_all", library.slistFreeAll);
    // Global initialisation runs only after all nine entry points resolved, and only once, because
    // load is reached only through the static in shared().
    if (library.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("libcurl did not initialise");
    return library;
}

}  // namespace

const CurlLibrary& CurlLibrary::shared() {
    // A failed load is kept: every request then fails the same way.
    static const auto loaded = []() -> std::pair<CurlLibrary, std::string> {
        try {
            return {load(), {}};
        } catch (const std::exception& error) {
            return {CurlLibrary{}, error.what()};
        }
    }();
    // A non-empty reason marks a failed load: this call and every later one throw the same
    // unreachable error.
    if (!loaded.second.empty()) {
        throw ChatCompletionError(ChatCompletionError::Kind::unreachable, "The HTTP client cannot be loaded: " + loaded.second);
    }
    return loaded.first;
}

}  // namespace penloom::platform::chatcompletions
