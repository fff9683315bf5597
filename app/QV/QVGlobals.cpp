/*
 * Binds the family settings box to the app, fills its missing keys and keeps the secrets in a key
 * store instead of the box file. setUp() drives it: the box is opened, takeSecrets() brings kept
 * secrets into memory, defaults fill the gaps, and then the box replaces app_.qvSettings, which
 * save() and printTheCurrentQVData() read, so both need that step done. The free functions stand
 * apart: some check back-end addresses and timeouts, others read a child's entry without changing
 * the box.
 */
#include "QV/QVGlobals.h"

#include "App.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace QV {

namespace {
// takeSecrets(), save() and isProtectedKey() share this list, so a key added here is kept out of
// the file, stored and recognised in one step.
const char* const kProtected[] = {"userPassword", "userSessionToken", kRestSessionTokenKey};

nlohmann::json zeroGameScores() {
    return {{"shapesTotal", 0}, {"shapesCorrect", 0}, {"lettersTotal", 0},
            {"lettersCorrect", 0}, {"colorsTotal", 0}, {"colorsCorrect", 0}};
}

// A string comes back bare, since dump() would put quotes round it; a missing key gives an empty
// string.
std::string text(const engine::Box& box, const char* key) {
    if (!box.has(key)) return "";
    const auto& v = box.at(key);
    return v.is_string() ? v.get<std::string>() : v.dump();
}
}  // namespace

namespace {
std::string lowered(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Four decimal parts 0..255 of which the first is 127.
bool isLoopbackV4(std::string_view host) {
    int parts = 0;
    size_t at = 0;
    // The test is <= so that an empty tail is still looked at: in "127.0.0." the last part starts
    // at the end of the text, is empty and is refused.
    while (at <= host.size()) {
        size_t dot = host.find('.', at);
        std::string_view part = host.substr(at, dot == std::string_view::npos ? std::string_view::npos : dot - at);
        if (part.empty() || part.size() > 3 || !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        // At most three digits get here, so stoi() can neither throw nor overflow.
        int value = std::stoi(std::string(part));
        if (value > 255 || (parts == 0 && value != 127)) return false;
        ++parts;
        if (dot == std::string_view::npos) break;
        at = dot + 1;
    }
    // Short forms fail here: 127.1 passes the checks above but has two parts.
    return parts == 4;
}
}  // namespace

bool isLoopbackHost(std::string_view host) {
    std::string h = lowered(host);
    if (!h.empty() && h.back() == '.') h.pop_back();
    return h == "localhost" || h == "[::1]" || h == "::1" || isLoopbackV4(h);
}

std::string checkedParseBase(const std::string& setting, const std::string& value, const std::string& fallback,
                             engine::Logger& log) {
    std::string lower = lowered(value);
    // Returns the host alone, as a view into value; offsets from the lowered copy fit, because
    // lowering keeps the length. If user@localhost:8080/x follows the scheme, the cuts at the
    // slash, the @ and the colon leave localhost. The slash goes first, or an @ in the path would
    // pass for a user part.
    auto authority = [&](size_t from) {
        std::string_view rest = std::string_view(value).substr(from);
        rest = rest.substr(0, rest.find_first_of("/?#"));
        // The host is what follows any user part; an IPv6 host keeps its brackets.
        if (auto at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
        // With no closing bracket find() gives npos, and npos + 1 wraps to 0: the host is empty
        // and the address is refused.
        if (!rest.empty() && rest.front() == '[') return rest.substr(0, rest.find(']') + 1);
        return rest.substr(0, rest.find(':'));
    };
    bool ok = false;
    if (lower.rfind("https://", 0) == 0) ok = !authority(8).empty();
    else if (lower.rfind("http://", 0) == 0) ok = isLoopbackHost(authority(7));
    if (ok) return value;
    log.log(setting + " refused: a back-end address must be https (plain http only for a loopback host); using " +
            fallback);
    return fallback;
}

double checkedParseTimeout(double value, double fallback, engine::Logger& log) {
    if (std::isfinite(value) && value > 0) return value;
    log.log("PEMDOR_PARSE_TIMEOUT_SECONDS refused: not a positive number of seconds; using " +
            std::to_string(static_cast<int>(fallback)));
    return fallback;
}

bool isProtectedKey(const std::string& key) {
    for (const char* k : kProtected)
        if (key == k) return true;
    return false;
}

// A null store is replaced by one in memory, so keys_ can be used without a check.
QVGlobals::QVGlobals(App& app, std::unique_ptr<Classes::Models::KeyStore> keys)
    : app_(app), keys_(keys ? std::move(keys) : std::make_unique<Classes::Models::MemoryKeyStore>()) {}

bool QVGlobals::isSetUp(const App& app) { return app.qvSettings && !app.qvSettings->path().empty(); }

void QVGlobals::takeSecrets(engine::Box& box) {
    for (const char* key : kProtected) {
        box.keepOutOfFile(key);
        if (box.has(key) && box[key].is_string()) {
            // An older file held it in clear: it moves to the key store, and the next save
            // writes the file without it.
            if (keys_->put(key, box[key].get<std::string>()))
                app_.log(std::string(key) + " moved out of the box file into " + keys_->describe());
        } else if (auto kept = keys_->get(key)) {
            // The box carries the secret in memory for the run; setUp() then finds the key present
            // and leaves out its placeholder.
            box[key] = *kept;
        }
    }
}

bool QVGlobals::setUp() {
    if (isSetUp(app_)) return false;
    // 1. The box takes the place of the plain record; its day keys are not carried over.
    auto box = app_.openBox("qvSettings");
    if (box->loadState() == engine::Box::LoadState::Corrupt)
        app_.log("qvSettings was damaged and has been set aside; starting a fresh one");
    // Has to come before the defaults: a placeholder already in userPassword would be taken for an
    // old clear-text secret and put in the store.
    takeSecrets(*box);
    auto& qv = *box;

    // 2. Written at every set-up.
    qv["version"] = 2;
    qv["testing"] = false;
    qv["notification1"] = 24;
    qv["notification2"] = 168;
    qv["notification3"] = 336;
    qv["notification1Message"] = "Come back and play with the mermaids";
    qv["notification2Message"] = "Hey its been too long!! The mermaid misses you";
    qv["notification3Message"] = "Hey the mermaids are lonely come back!";
    qv["activeScreen"] = 7;

    // 3. The account, where unset, in table order.
    auto unset = [&](const char* key, nlohmann::json value) {
        if (!qv.has(key)) qv[key] = std::move(value);
    };
    unset("activeAvatarNumber", 1);
    unset("activeChild", 1);
    unset("parentName", "qv globals no name set");
    unset("userName", "qv globals no name set");
    unset("userObjectId", "qv globals no id set");
    unset("userSessionToken", kNoSessionTokenSet);
    unset("email", "qv globals no email set");
    unset("userPassword", kNoPasswordSet);
    qv["numberOfChildren"] = 1;
    unset("isLoggedIn", false);
    unset("childrensNames", nlohmann::json::array());
    qv["screenChanging"] = false;
    if (!qv.has("childrensObjects") || !qv["childrensObjects"].is_array())
        qv["childrensObjects"] = nlohmann::json::array({nlohmann::json::array({"Child", 3, 4, "objectId", "girl"})});

    // 4. The active child is an index of the list (1-based); anything outside it reads as 1.
    size_t children = qv["childrensObjects"].size();
    // Needs the list from step 3. With two children, 3 becomes 1 and 2 stays; with an empty list
    // the result is 1, and activeChildEntry() then finds nothing.
    const auto& ac = qv["activeChild"];
    if (!ac.is_number() || ac.get<double>() < 1 || ac.get<double>() > static_cast<double>(children))
        qv["activeChild"] = 1;

    // 5. Scratch of the add-a-child forms, the score sheets and the game counters.
    qv["addingChildName"] = "";
    qv["addingChildDate"] = nlohmann::json::array();
    qv["sex"] = "";
    qv["addingChildAvatar"] = 1;
    if (!qv.has("scores") || !qv["scores"].is_object()) qv["scores"] = nlohmann::json::object();
    for (const char* sheet : {"liveScores", "recordedScores"})
        if (!qv["scores"].contains(sheet) || !qv["scores"][sheet].is_object())
            qv["scores"][sheet] = nlohmann::json::object();
    qv["gameName"] = kGameName;
    qv["gameScores"] = zeroGameScores();
    qv["cloudGameScores"] = zeroGameScores();

    // The box itself does not move, only its ownership, so qv still refers to it. save() below
    // works on app_.qvSettings and needs this line first.
    app_.qvSettings = std::move(box);

    // 6. Backup off, saved.
    app_.qvSettings->setSync(false);
    if (!save()) app_.log("qvSettings could not be saved: " + app_.qvSettings->lastError());

    // 7. The level box.
    ztLevels_ = app_.openBox("levels");
    ztLevels_->setSync(false);
    if (!ztLevels_->save()) app_.log("levels could not be saved: " + ztLevels_->lastError());

    // 8. The account in the log.
    printTheCurrentQVData();

    // 9. The language; the screen globals keep the values start-up gave them.
    const char* lang = std::getenv("LANGUAGE");
    // An empty variable counts as unset. The first two characters are kept: de_AT.UTF-8 gives de.
    if (!lang || !*lang) lang = std::getenv("LANG");
    language_ = lang && *lang ? std::string(lang).substr(0, 2) : "en";
    return true;
}

// Returns the result of the file write alone; a secret the store refuses is logged and the box is
// still written.
bool QVGlobals::save() {
    auto& qv = *app_.qvSettings;
    for (const char* key : kProtected) {
        if (!qv.has(key) || !qv[key].is_string()) continue;
        std::string value = qv[key].get<std::string>();
        // Placeholders mean that nothing is set, so they do not overwrite what the store holds.
        if (value == kNoPasswordSet || value == kNoSessionTokenSet) continue;
        if (value.empty()) {
            // Cleared (log-out): nothing of it stays in the store either.
            keys_->erase(key);
            continue;
        }
        if (!keys_->put(key, value)) app_.log(std::string(key) + " could not be kept in " + keys_->describe());
    }
    return qv.save();
}

void QVGlobals::printTheCurrentQVData() {
    const auto& qv = *app_.qvSettings;
    app_.log("parentName is: " + text(qv, "parentName"));
    app_.log("userName is: " + text(qv, "userName"));
    app_.log("userObjectId is: " + text(qv, "userObjectId"));
    app_.log("email is: " + text(qv, "email"));
    app_.log("is logged in is: " + text(qv, "isLoggedIn"));
    app_.log("user object id is:" + text(qv, "userObjectId"));
}

// Gives a copy, so changing it does not change the box. The range is tested on the double, before
// the cast: in a list of three, 2.5 passes and picks the second entry, while 0.5 gives nothing.
std::optional<nlohmann::json> activeChildEntry(const engine::Box& qv) {
    if (!qv.has("childrensObjects") || !qv.at("childrensObjects").is_array()) return std::nullopt;
    const auto& list = qv.at("childrensObjects");
    if (list.empty()) return std::nullopt;
    double index = qv.has("activeChild") && qv.at("activeChild").is_number() ? qv.at("activeChild").get<double>() : 1;
    if (index < 1 || index > static_cast<double>(list.size())) return std::nullopt;
    const auto& entry = list[static_cast<size_t>(index) - 1];
    if (!entry.is_array()) return std::nullopt;
    return entry;
}

// The default entry from setUp() has 4 in this slot and gives 4; 15, text or a short entry gives
// 1.
int avatarNumberOf(const nlohmann::json& entry) {
    if (!entry.is_array() || entry.size() < 3 || !entry[2].is_number()) return 1;
    int n = static_cast<int>(entry[2].get<double>());
    return n >= 1 && n <= 14 ? n : 1;
}

std::string childNameOf(const nlohmann::json& entry) {
    if (!entry.is_array() || entry.empty()) return "";
    return entry[0].is_string() ? entry[0].get<std::string>() : "";
}

}  // namespace QV
