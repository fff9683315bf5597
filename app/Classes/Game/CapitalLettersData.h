#pragma once
// Not loaded by the running app; the capital-letters sentences: each a list of word records {shown form, must it be
// capitalised, capitalised form}, read from "data/capitalLetters.json". Sentences that could
// not be played (no word to capitalise, a word with no letter, too many words for two lines,
// a bad record) are refused with one log line each.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Classes::Game {

struct CapitalWord {
    std::string shown;        // lower case, with its trailing space or closing mark
    bool capitalise = false;  // must begin with a capital letter
    std::string capitalised;  // the form shown after a right tap
};
using CapitalSentence = std::vector<CapitalWord>;

struct CapitalLettersData {
    static constexpr size_t kMaxWords = 12;  // two lines of at most six words fit the screen

    std::vector<CapitalSentence> sentences;

    // Parses the file's text; log gets one line per refused sentence or broken file.
    static CapitalLettersData parse(const std::string& text, const std::function<void(const std::string&)>& log);
    static CapitalLettersData load(const std::filesystem::path& assetDir,
                                   const std::function<void(const std::string&)>& log);
};

}  // namespace Classes::Game
