/*
 * Reads a two-level JSON object, text key and then language, into nested maps that lookup()
 * searches. load() only fetches the file's text and leaves all checking to parse(), so both give
 * an empty table for bad input.
 */
#include "Classes/translation/translations.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace Classes::translation {

Translations Translations::parse(const std::string& text, const std::function<void(const std::string&)>& log) {
    Translations t;
    // The false argument makes bad JSON come back as a discarded value instead of an exception.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        log("translations: the table is not a JSON object");
        return t;
    }
    for (auto& [key, langs] : j.items()) {
        // Entries of the wrong type are dropped without a log line. {"Play": {"fr": "Jouer", "de":
        // 5}} keeps just "fr", and a key with no text at all gets no entry, so size() does not
        // count it.
        if (!langs.is_object()) continue;
        for (auto& [lang, value] : langs.items())
            if (value.is_string()) t.table_[key][lang] = value.get<std::string>();
    }
    return t;
}

Translations Translations::load(const std::filesystem::path& assetDir,
                                const std::function<void(const std::string&)>& log) {
    std::ifstream in(assetDir / "data/translations.json", std::ios::binary);
    if (!in) {
        log("translations: data/translations.json is missing");
        return {};
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return parse(ss.str(), log);
}

// An unknown key and a missing language both give nullopt; there is no fallback to another
// language.
std::optional<std::string> Translations::lookup(const std::string& key, const std::string& language) const {
    auto k = table_.find(key);
    if (k == table_.end()) return std::nullopt;
    auto l = k->second.find(language);
    if (l == k->second.end()) return std::nullopt;
    return l->second;
}

}  // namespace Classes::translation
