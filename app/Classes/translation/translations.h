#pragma once
// Not loaded by the running app; a few interface texts in five languages ("en", "fr", "de", "es", "it"), keyed by the
// English text, read from "data/translations.json".
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Classes::translation {

class Translations {
public:
    // A file that is missing or broken gives an empty table and one log line.
    static Translations load(const std::filesystem::path& assetDir, const std::function<void(const std::string&)>& log);
    static Translations parse(const std::string& text, const std::function<void(const std::string&)>& log);

    std::optional<std::string> lookup(const std::string& key, const std::string& language) const;
    size_t size() const { return table_.size(); }

private:
    std::map<std::string, std::map<std::string, std::string>> table_;
};

}  // namespace Classes::translation
