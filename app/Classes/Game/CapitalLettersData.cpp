/*
 * Turns a JSON file of sentences into word lists, keeping the playable ones and logging why the
 * others were refused. load reads the whole file and hands its text to parse, which checks the
 * outer shape and gives each entry to readSentence. The string that comes back is empty for an
 * accepted sentence and otherwise forms the end of the log line. A missing or malformed file gives
 * an empty list.
 */
#include "Classes/Game/CapitalLettersData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace Classes::Game {

namespace {

bool hasLetter(const std::string& s) {
    // The unsigned char parameter matters: isalpha is undefined for negative values, which bytes
    // above 127 become where char is signed.
    return std::any_of(s.begin(), s.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

// One sentence, or an empty reason.
std::string readSentence(const nlohmann::json& j, CapitalSentence& out) {
    if (!j.is_array() || j.empty()) return "is not a list of words";
    if (j.size() > CapitalLettersData::kMaxWords) return "has " + std::to_string(j.size()) + " words";
    bool anyTarget = false;
    for (const auto& w : j) {
        if (!w.is_array() || w.empty() || !w[0].is_string()) return "has a word record without its text";
        CapitalWord word;
        word.shown = w[0].get<std::string>();
        if (!hasLetter(word.shown)) return "has a word with no letter: \"" + word.shown + "\"";
        // Only a real JSON true marks a target: ["cat"], ["cat", 1] and ["cat", false] all leave
        // the flag off.
        word.capitalise = w.size() > 1 && w[1].is_boolean() && w[1].get<bool>();
        if (word.capitalise) {
            if (w.size() < 3 || !w[2].is_string() || !hasLetter(w[2].get<std::string>()))
                return "has no capitalised form for \"" + word.shown + "\"";
            word.capitalised = w[2].get<std::string>();
            anyTarget = true;
        }
        // Words are added as they pass, so a later refusal leaves out partly filled; parse then
        // drops the whole sentence.
        out.push_back(std::move(word));
    }
    if (!anyTarget) return "has no word to capitalise";
    return "";
}

}  // namespace

CapitalLettersData CapitalLettersData::parse(const std::string& text,
                                             const std::function<void(const std::string&)>& log) {
    CapitalLettersData data;
    // The false argument turns exceptions off, so a syntax error arrives as a discarded value.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("capitalLetters") || !j["capitalLetters"].is_array()) {
        log("capitalLetters: the sentence file is not a list of sentences");
        return data;
    }
    size_t n = 0;
    for (const auto& s : j["capitalLetters"]) {
        // Refused sentences count too, so the logged number is the 1-based position in the file.
        ++n;
        CapitalSentence sentence;
        std::string why = readSentence(s, sentence);
        if (!why.empty()) {
            log("capitalLetters: sentence " + std::to_string(n) + " refused: it " + why);
            continue;
        }
        data.sentences.push_back(std::move(sentence));
    }
    return data;
}

CapitalLettersData CapitalLettersData::load(const std::filesystem::path& assetDir,
                                            const std::function<void(const std::string&)>& log) {
    std::ifstream in(assetDir / "data/capitalLetters.json", std::ios::binary);
    if (!in) {
        log("capitalLetters: data/capitalLetters.json is missing");
        return {};
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return parse(ss.str(), log);
}

}  // namespace Classes::Game
