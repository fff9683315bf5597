/*
 * Opens a library by name and looks up its entry points, keeping a text that says why a load or
 * lookup failed.
 */
#include "platform/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const char* soname) {
    handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        // dlerror may give null, which std::string must not be built from.
        const char* why = dlerror();
        error_ = why ? why : std::string("cannot load ") + soname;
    }
}

void* SharedLibrary::address(const char* name) {
    if (!handle_) return nullptr;
    void* p = dlsym(handle_, name);
    // An earlier reason is kept, so the first missing name is the one reported.
    if (!p && error_.empty()) error_ = std::string("missing entry point ") + name;
    return p;
}

}  // namespace engine
