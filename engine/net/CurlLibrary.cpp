/*
 * Binds libcurl's functions by name into a table of pointers and runs its global set-up, once per
 * process. The first call to curlLibrary does the work through bindCurl; later calls get the
 * stored outcome, a failure included.
 */
#include "net/CurlLibrary.h"

#include "platform/SharedLibrary.h"

namespace engine {

namespace {

bool bindCurl(SharedLibrary& l, CurlLibrary& api) {
    // The chain stops at the first name that cannot be bound, so global_init below is called only
    // when the whole table is filled.
    const bool bound =
        l.bind(api.global_init, "curl_global_init") && l.bind(api.easy_init, "curl_easy_init") &&
        l.bind(api.easy_setopt, "curl_easy_setopt") && l.bind(api.easy_getinfo, "curl_easy_getinfo") &&
        l.bind(api.easy_cleanup, "curl_easy_cleanup") && l.bind(api.easy_strerror, "curl_easy_strerror") &&
        l.bind(api.slist_append, "curl_slist_append") && l.bind(api.slist_free_all, "curl_slist_free_all") &&
        l.bind(api.multi_init, "curl_multi_init") && l.bind(api.multi_cleanup, "curl_multi_cleanup") &&
        l.bind(api.multi_add_handle, "curl_multi_add_handle") &&
        l.bind(api.multi_remove_handle, "curl_multi_remove_handle") &&
        l.bind(api.multi_perform, "curl_multi_perform") && l.bind(api.multi_info_read, "curl_multi_info_read") &&
        l.bind(api.multi_poll, "curl_multi_poll") && l.bind(api.multi_wakeup, "curl_multi_wakeup");
    // Once per process, before any handle; not thread-safe, which the static's guarded
    // initialisation takes care of.
    return bound && api.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
}

}  // namespace

const CurlLibrary* curlLibrary(std::string& why) {
    // Static, so the table outlives its callers and the pointer handed out can be kept.
    static const LibraryApi<CurlLibrary> loaded("libcurl.so.4", "libcurl", bindCurl);
    return loaded.get(why);
}

}  // namespace engine
