/*
 * Lays the process's environment over the built-in settings. fromEnvironment gathers the variables
 * that carry the prefix into a map of bare names and hands it to apply, which looks up each name
 * in a table of setters, one for each setting that can be overridden. Text settings take their
 * value as it stands, while numeric ones go through wholeNumber first. A refused number leaves its
 * field alone and adds a line to refused, so the caller can log it later.
 */
#include "config.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <type_traits>

// POSIX leaves it to the program to declare this variable. It stands outside the unnamed namespace
// because it must name the C library's own symbol.
extern char** environ;

namespace {

// The number a setting's whole text spells, or nothing: "5abc", " 5", "" and "nan" are no numbers.
template <typename T>
std::optional<T> wholeNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    // from_chars skips no leading spaces, takes no plus sign and ignores the locale, so "2.5"
    // reads the same on every machine.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // ptr shows where reading stopped: "15s" yields 15 but leaves ptr at the "s", so it is
    // refused. A number too large for T sets ec and is refused too.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    // For floating types from_chars also accepts "inf" and "nan", which must not reach a setting
    // such as a timeout.
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

void AppConfig::apply(const std::map<std::string, std::string>& values) {
    // A numeric setting takes its text only when all of it is a number; otherwise the default
    // stays and one line tells which setting was refused (never its text, which may be a key
    // pasted in the wrong place).
    auto number = [this](const char* name, auto& field) {
        // The setter keeps a reference to the field, which works because the table of setters
        // lives no longer than this call on the same object.
        return [this, name, &field](const std::string& v) {
            // The field's own type picks the parser: "2.5" is accepted for the double
            // parseTimeoutSeconds but refused for the integer appItunesAppNumber, where reading
            // stops at the point.
            if (auto n = wholeNumber<std::remove_reference_t<decltype(field)>>(v)) {
                field = *n;
                return;
            }
            refused.push_back(std::string("PEMDOR_") + name + " refused: not a number; the default is kept");
        };
    };
    const std::map<std::string, std::function<void(const std::string&)>> setters = {
        {"SYSTEM_NAME", [this](const std::string& v) { systemName = v; }},
        {"APP_ITUNES_NUMBER", number("APP_ITUNES_NUMBER", appItunesAppNumber)},
        {"GPLAY_ID", [this](const std::string& v) { gplayId = v; }},
        {"ADMOB_IOS_BANNER", [this](const std::string& v) { admobIdIOSBanner = v; }},
        {"ADMOB_IOS_INTERSTITIAL", [this](const std::string& v) { admobIdIOSInterstitual = v; }},
        {"ADMOB_GPLAY_BANNER", [this](const std::string& v) { admobIdGplayBanner = v; }},
        {"ADMOB_GPLAY_INTERSTITIAL", [this](const std::string& v) { admobIdGplayInterstitual = v; }},
        {"GA_KEY", [this](const std::string& v) { GAKey = v; }},
        {"GA_SECRET_KEY", [this](const std::string& v) { GASKey = v; }},
        {"ANALYTICS_KEY_IOS", [this](const std::string& v) { analyticsKeyIOS = v; }},
        {"ANALYTICS_KEY_ANDROID", [this](const std::string& v) { analyticsKeyAndroid = v; }},
        {"REVIEW_PAGE_IOS", [this](const std::string& v) { reviewPageIOS = v; }},
        {"REVIEW_PAGE_GPLAY", [this](const std::string& v) { reviewPageGplay = v; }},
        {"MORE_GAMES_IOS", [this](const std::string& v) { moreGamesIOS = v; }},
        {"MORE_GAMES_GPLAY", [this](const std::string& v) { moreGamesGplay = v; }},
        {"FACEBOOK_PAGE", [this](const std::string& v) { facebookPage = v; }},
        {"PRIVACY_POLICY_PAGE", [this](const std::string& v) { privacyPolicyPage = v; }},
        {"SUPPORT_EMAIL", [this](const std::string& v) { supportEmail = v; }},
        {"MAKER_WEB_ADDRESS", [this](const std::string& v) { makerWebAddress = v; }},
        {"MUSICIAN_NAME", [this](const std::string& v) { musicianName = v; }},
        {"COPYRIGHT_NOTICE", [this](const std::string& v) { copyrightNotice = v; }},
        {"COMPANY_LINE", [this](const std::string& v) { companyLine = v; }},
        {"QV_BACKEND_BASE", [this](const std::string& v) { qvBackEndBase = v; }},
        {"QV_FEED_BASE", [this](const std::string& v) { qvFeedBase = v; }},
        {"PROMO_FEED_BASE", [this](const std::string& v) { promoFeedBase = v; }},
        {"PARSE_CONTROLLER_BASE", [this](const std::string& v) { parseControllerBase = v; }},
        {"PARSE_CONTROLLER_APP_ID", [this](const std::string& v) { parseControllerAppId = v; }},
        {"PARSE_CONTROLLER_REST_KEY", [this](const std::string& v) { parseControllerRestKey = v; }},
        {"PARSE_REST_BASE", [this](const std::string& v) { parseRestBase = v; }},
        {"PARSE_REST_APP_ID", [this](const std::string& v) { parseRestAppId = v; }},
        {"PARSE_REST_REST_KEY", [this](const std::string& v) { parseRestRestKey = v; }},
        {"PARSE_SCORE_CHILD_ID", [this](const std::string& v) { parseScoreChildId = v; }},
        {"PARSE_TEST_RECORD_ID", [this](const std::string& v) { parseTestRecordId = v; }},
        {"PARSE_TEST_ARRAY_RECORD_ID", [this](const std::string& v) { parseTestArrayRecordId = v; }},
        {"PARSE_TIMEOUT_SECONDS", number("PARSE_TIMEOUT_SECONDS", parseTimeoutSeconds)},
        {"VIDEO_SCHEME", [this](const std::string& v) { videoScheme = v; }},
        {"VIDEO_HOST", [this](const std::string& v) { videoHost = v; }},
        {"VIDEO_ID", [this](const std::string& v) { videoId = v; }},
        {"RENDERER", [this](const std::string& v) { renderer = v; }},
    };
    // A name without a setter is passed over silently. An empty value still counts as an override:
    // it empties a text setting, while a numeric one refuses it and keeps its default.
    for (auto& [name, value] : values)
        if (auto it = setters.find(name); it != setters.end()) it->second(value);
}

AppConfig AppConfig::fromEnvironment() {
    std::map<std::string, std::string> values;
    const std::string prefix = "PEMDOR_";
    for (char** e = environ; e && *e; ++e) {
        std::string kv = *e;
        if (kv.rfind(prefix, 0) != 0) continue;
        // The first "=" ends the name, so a value may hold more of them. In
        // "PEMDOR_RENDERER=software" it is at 15, and the 8 characters from position 7 give
        // "RENDERER".
        auto eq = kv.find('=');
        if (eq == std::string::npos) continue;
        values[kv.substr(prefix.size(), eq - prefix.size())] = kv.substr(eq + 1);
    }
    AppConfig c;
    c.apply(values);
    return c;
}
