#pragma once
// Sets up the family settings box "qvSettings" once per run, the first time the family area
// opens: it takes the place of the plain record of day keys, fills the account keys, keeps
// the active child within the list and moves the secrets to the key store. Also the level
// box, which nothing else uses.
#include "QV/Classes/Models/KeyStore.h"
#include "engine/store/Box.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

class App;

namespace engine {
class Logger;
}

namespace QV {

inline constexpr const char* kNoPasswordSet = "qv globals no password set";
inline constexpr const char* kNoSessionTokenSet = "qv globals no sessionToken set";
inline constexpr const char* kGameName = "Pemdor Grade 3";
// The session token of the REST client's own Parse application (userSessionToken is the
// back-end controller's); protected like it.
inline constexpr const char* kRestSessionTokenKey = "parseRestSessionToken";

class QVGlobals {
public:
    explicit QVGlobals(App& app, std::unique_ptr<Classes::Models::KeyStore> keys = Classes::Models::platformKeyStore());

    // Binds App::qvSettings to the family box and fills it; false (and nothing done) when
    // this run has already done it.
    bool setUp();
    static bool isSetUp(const App& app);

    // Stores the secrets in the key store, then writes the box without them.
    bool save();
    // Logs the account fields; never the password or the session token.
    void printTheCurrentQVData();

    Classes::Models::KeyStore& keyStore() { return *keys_; }
    engine::Box* ztLevels() { return ztLevels_.get(); }
    const std::string& language() const { return language_; }

private:
    void takeSecrets(engine::Box& box);

    App& app_;
    std::unique_ptr<Classes::Models::KeyStore> keys_;
    std::unique_ptr<engine::Box> ztLevels_;
    std::string language_;
};

// The back-end settings as the Parse clients take them. A base address is https, or http
// only on a loopback host (test servers); a timeout is a positive number of seconds. A
// setting that is neither is refused with one log line naming the setting (never its
// value's secrets: an address only), and the built-in default is used instead.
std::string checkedParseBase(const std::string& setting, const std::string& value, const std::string& fallback,
                             engine::Logger& log);
double checkedParseTimeout(double value, double fallback, engine::Logger& log);
// "localhost", an address 127.x.x.x or "::1"; the host as it appears in an address.
bool isLoopbackHost(std::string_view host);

// The keys that never reach a box file or the log.
bool isProtectedKey(const std::string& key);

// The active child's entry, or nothing when the list is empty or the index is outside it.
std::optional<nlohmann::json> activeChildEntry(const engine::Box& qv);
// Its avatar number (slot 3) within 1..14, 1 where unset.
int avatarNumberOf(const nlohmann::json& entry);
// Its name (slot 1), "" where unset.
std::string childNameOf(const nlohmann::json& entry);

}  // namespace QV
