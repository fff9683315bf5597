#include "QV/Classes/Models/SecretServiceKeyStore.h"

#include <dlfcn.h>

#include <cstdlib>

namespace QV::Classes::Models {

namespace {

// The parts of libsecret's and GLib's C interface this store calls, declared by their
// documented layout so that the build needs neither library.
struct SchemaAttribute {
    const char* name;
    int type;  // 0: a string attribute
};
struct Schema {
    const char* name;
    int flags;  // 0: none
    SchemaAttribute attributes[32];
    int reserved;
    void* reserved1[7];
};
struct GErrorLayout {
    unsigned domain;
    int code;
    char* message;
};

using StoreFn = int (*)(const Schema*, const char*, const char*, const char*, void*, GErrorLayout**, ...);
using LookupFn = char* (*)(const Schema*, void*, GErrorLayout**, ...);
using ClearFn = int (*)(const Schema*, void*, GErrorLayout**, ...);
using FreeFn = void (*)(char*);
using ErrorFreeFn = void (*)(GErrorLayout*);

const Schema kSchema{"org.pemdor.grade3.family", 0, {{"key", 0}, {nullptr, 0}}, 0, {}};

class SecretServiceKeyStore : public KeyStore {
public:
    SecretServiceKeyStore(void* lib, StoreFn store, LookupFn lookup, ClearFn clear, FreeFn free, ErrorFreeFn errorFree)
        : lib_(lib), store_(store), lookup_(lookup), clear_(clear), free_(free), errorFree_(errorFree) {}
    ~SecretServiceKeyStore() override { dlclose(lib_); }

    std::optional<std::string> get(const std::string& key) override {
        GErrorLayout* error = nullptr;
        char* value = lookup_(&kSchema, nullptr, &error, "key", key.c_str(), nullptr);
        drop(error);
        if (!value) return std::nullopt;
        std::string out(value);
        free_(value);
        return out;
    }
    bool put(const std::string& key, const std::string& value) override {
        GErrorLayout* error = nullptr;
        std::string label = "Pemdor Grade 3 " + key;
        int ok = store_(&kSchema, "default", label.c_str(), value.c_str(), nullptr, &error, "key", key.c_str(), nullptr);
        drop(error);
        return ok != 0;
    }
    void erase(const std::string& key) override {
        GErrorLayout* error = nullptr;
        clear_(&kSchema, nullptr, &error, "key", key.c_str(), nullptr);
        drop(error);
    }
    std::string describe() const override { return "the desktop's Secret Service"; }

private:
    void drop(GErrorLayout* error) {
        if (error && errorFree_) errorFree_(error);
    }
    void* lib_;
    StoreFn store_;
    LookupFn lookup_;
    ClearFn clear_;
    FreeFn free_;
    ErrorFreeFn errorFree_;
};

}  // namespace

std::unique_ptr<KeyStore> openSecretServiceKeyStore() {
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!bus || !*bus) return nullptr;
    void* lib = dlopen("libsecret-1.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return nullptr;
    auto store = reinterpret_cast<StoreFn>(dlsym(lib, "secret_password_store_sync"));
    auto lookup = reinterpret_cast<LookupFn>(dlsym(lib, "secret_password_lookup_sync"));
    auto clear = reinterpret_cast<ClearFn>(dlsym(lib, "secret_password_clear_sync"));
    auto free = reinterpret_cast<FreeFn>(dlsym(lib, "secret_password_free"));
    auto errorFree = reinterpret_cast<ErrorFreeFn>(dlsym(lib, "g_error_free"));  // GLib, loaded with it
    if (!store || !lookup || !clear || !free) {
        dlclose(lib);
        return nullptr;
    }
    return std::make_unique<SecretServiceKeyStore>(lib, store, lookup, clear, free, errorFree);
}

}  // namespace QV::Classes::Models
