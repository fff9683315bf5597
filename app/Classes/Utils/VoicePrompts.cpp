/*
 * Turns a phase event into the ordered clips to be spoken for it. voicePrompt asks the activity
 * table first and either runs the row's rule or copies its fixed clips; a few phases outside the
 * table are handled by name. The rules read event fields leniently, turn numbers into decimal text
 * and pick clips by character position in that text, so the text's exact shape matters. Builder
 * collects the steps, and nothing is played here.
 */
#include "Classes/Utils/VoicePrompts.h"

#include "Classes/Game/ActivityTable.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>

namespace Classes::Utils {

namespace {

std::string lower(std::string s) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::string number(const std::string& digits) { return "numbers/" + digits; }

// A two-digit reading that starts with "0" ("05" of 0.05 or of 105) has no clip of its own:
// it is spoken digit by digit where the zero counts, and as the single digit otherwise.
std::vector<std::string> twoDigits(const std::string& digits, bool zeroCounts) {
    // "05" gives clips 0 and 5 when the zero counts and just 5 when it doesn't; "25" and "5" each
    // stay one clip.
    if (digits.size() == 2 && digits[0] == '0') {
        if (zeroCounts) return {number("0"), number(digits.substr(1))};
        return {number(digits.substr(1))};
    }
    return {number(digits)};
}

// A missing field, another JSON type or text that doesn't start with a number all give 0, so
// callers can't tell these from a real zero.
double fieldNumber(const engine::Event& e, const std::string& key) {
    if (!e.has(key)) return 0;
    const auto& v = e.fields[key];
    if (v.is_number()) return v.get<double>();
    if (v.is_string()) {
        try {
            // stod throws on text without a number and on values out of range; it accepts trailing
            // text, so "3 cups" reads as 3.
            return std::stod(v.get<std::string>());
        } catch (...) {
            return 0;
        }
    }
    return 0;
}

// Texts of fields that senders give as a number or as a text.
std::string fieldText(const engine::Event& e, const std::string& key) {
    if (!e.has(key)) return "";
    const auto& v = e.fields[key];
    // Text is passed on exactly as sent, so "0.50" keeps its last zero, while the number 0.5
    // becomes "0.5".
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    if (v.is_number()) return shortestDecimal(v.get<double>());
    return "";
}

// Keys are numerator and denominator as given, not reduced: 2/4 has its own name and isn't turned
// into one-half. The map is built once, on the first call.
const std::map<std::pair<int, int>, std::string>& fractionNames() {
    static const std::map<std::pair<int, int>, std::string> names = {
        {{1, 2}, "one-half"},   {{1, 3}, "one-third"},    {{1, 4}, "one-fourth"},  {{1, 5}, "one-fifth"},
        {{2, 3}, "two-thirds"}, {{2, 4}, "two-fourths"},  {{2, 5}, "two-fifths"},  {{3, 4}, "three-fourths"},
        {{3, 5}, "three-fifths"}, {{4, 5}, "four-fifths"}};
    return names;
}

// One geometry question: the field values that select it and the clips it speaks.
struct GeometryRow {
    const char* math;
    const char* type;  // null: not read
    const char* phrase;
    const char* shape;  // null: none
};
// The math and type texts are compared exactly with the event's fields, so their spelling is part
// of the match and can't be changed here alone.
const GeometryRow kGeometry[] = {
    {"erea", "smallest", "what-shape-has-the-smallest-area", nullptr},
    {"erea", "greatest", "what-shape-has-the-greatest-area", nullptr},
    {"perimeter", "smallest", "which-shape-has-the-smallest-perimeter", nullptr},
    {"perimeter", "greatest", "which-shape-has-the-greatest-perimeter", nullptr},
    {"angle", nullptr, "what-type-of-angle-is-shown-below", nullptr},
    {"areaShape", nullptr, "what-is-the-area-of-the-shape", nullptr},
    {"rectangle", nullptr, "what-is-the-perimeter-of-the", "shapes/rectangle"},
    {"square", nullptr, "what-is-the-perimeter-of-the", "shapes/square"},
    {"parimeterShape", nullptr, "what-is-the-perimeter-of-the-shape", nullptr},
};

class Builder {
public:
    Prompt p;
    Builder& step(const std::string& handle, const std::string& name, bool late = false) {
        p.steps.push_back({handle, clipFile(name), late});
        return *this;
    }
    // Numbered handles: base1, base2, ...
    Builder& steps(const std::string& base, const std::vector<std::string>& names, bool late = false) {
        for (size_t i = 0; i < names.size(); ++i) step(base + std::to_string(i + 1), names[i], late);
        return *this;
    }
};

}  // namespace

std::string clipFile(const std::string& name) { return "media/audio/" + name + ".mp3"; }

std::string shortestDecimal(double value) {
    char buf[64];
    // to_chars picks the shorter of plain and exponent notation, so even 100000 comes out as
    // "1e+05" and has to be rewritten below.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc()) return "0";
    std::string s(buf, end);
    if (s.find('e') != std::string::npos) {
        // Far from the values spoken here; a fixed text keeps the rule's character positions.
        std::snprintf(buf, sizeof buf, "%.6f", value);
        // 0.0001 becomes "0.000100" and is cut back to "0.0001". For 100000 the loop stops at the
        // point, so the zeros of the whole part survive and only the point is removed after it.
        s = buf;
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    return s;
}

std::vector<std::string> numberClips(const std::string& text, bool allPositions) {
    std::vector<std::string> out;
    size_t count = text.size();
    // "0.25" stops after three characters because its third one already speaks "25"; "0.05" needs
    // the fourth for its 5. The minimum keeps short texts such as "1" within bounds.
    if (!allPositions) count = std::min<size_t>(count, text.size() > 2 && text[2] == '0' ? 4 : 3);
    for (size_t i = 0; i < count; ++i) {
        char c = text[i];
        if (c == '.') {
            out.push_back("questions/point-2");
        } else if (i == 2 && c != '0') {
            // substr stops at the end of the text, so "0.5" yields "5" here and "0.25" yields
            // "25".
            out.push_back(number(text.substr(2, 2)));  // characters 3 and 4 together
        } else {
            out.push_back(number(std::string(1, c)));
        }
    }
    return out;
}

// Two characters are taken after the sign or the leading hundred, which fits values from -99 to
// 199. -5 gives negative, 5; 105 gives 100, 5; 115 gives 100, 15.
std::vector<std::string> temperatureClips(long value) {
    std::string text = std::to_string(value);
    if (text[0] == '-') {
        std::vector<std::string> out{"questions/negative"};
        for (auto& c : twoDigits(text.substr(1, 2), false)) out.push_back(c);
        return out;
    }
    // Exactly 100 is left to the last return, where it is a single clip; here it would gain a
    // spoken zero.
    if (value > 100) {
        std::vector<std::string> out{number("100")};
        for (auto& c : twoDigits(text.substr(1, 2), false)) out.push_back(c);
        return out;
    }
    return {number(text)};
}

Prompt grammarPrompt(const engine::Event& e) {
    Builder b;
    b.p.stopsFirst = true;
    b.step("question", "questions/find-the-" + lower(e.str("question")));
    return b.p;
}

Prompt spellTheWordPrompt(const engine::Event& e) {
    Builder b;
    // The gate is only recorded in the prompt; no condition is tested here.
    b.p.gate = Prompt::Gate::SpellTheWord;
    b.step("question", "questions/spell-the-word").step("word", "spelling/" + e.str("word"));
    return b.p;
}

Prompt tensesPrompt(const engine::Event& e) {
    Builder b;
    b.p.stopsFirst = true;
    std::string word = e.str("word");
    // The sentence type wins over the word. With any other type and a word that isn't a tense, no
    // step is added, but the prompt still asks to stop what is playing.
    if (e.str("type") == "sentences")
        b.step("question", "questions/is-the-sentence-in-past-present-future-tense");
    else if (word == "past" || word == "present" || word == "future")
        b.step("question", "questions/choose-" + word + "-tense");
    return b.p;
}

// For 0.25 and 0.05 the chain is: what-is, 0, point, 25, plus, 0, point, 0, 5, equal-to. The two
// bases keep the handles of both numbers apart.
Prompt addDecimalsPrompt(const engine::Event& e) {
    Builder b;
    b.step("question", "questions/what-is")
        .steps("countOne", numberClips(shortestDecimal(fieldNumber(e, "numberOne")), false))
        .step("plus", "questions/plus")
        .steps("countTwo", numberClips(shortestDecimal(fieldNumber(e, "numberTwo")), false))
        .step("equal", "questions/equal-to");
    return b.p;
}

Prompt decimalLeastGreatestPrompt(const engine::Event& e) {
    Builder b;
    if (e.str("math") == "decimalLeastGreate")
        b.step("question", "questions/which-decimal-is-the").step("shape", "questions/" + e.str("type"), true);
    return b.p;
}

Prompt decimalToFractionPrompt(const engine::Event& e) {
    Builder b;
    std::string text = fieldText(e, "number");
    b.step("question", "questions/which-fraction-is-the-same-as").step("zero", "numbers/0").step("point", "questions/point-2");
    // The zero and the point are spoken as fixed steps, so the text's first two characters are
    // skipped and at most two decimals are read: "0.25" gives 25, "0.05" gives 0 and 5.
    auto digits = twoDigits(text.size() > 2 ? text.substr(2, 2) : "", true);
    // One clip is filed as "number", two as "number1" and "number2".
    if (digits.size() == 1)
        b.step("number", digits[0]);
    else
        b.steps("number", digits);
    return b.p;
}

Prompt fractionToDecimalPrompt(const engine::Event& e) {
    Builder b;
    b.step("question", "questions/which-decimal-is-the-same-as");
    auto key = std::make_pair(static_cast<int>(fieldNumber(e, "Nume")), static_cast<int>(fieldNumber(e, "Dome")));
    // Missing fields give the pair 0/0, which isn't in the table; for that and other unlisted
    // pairs only the question is spoken.
    if (auto it = fractionNames().find(key); it != fractionNames().end())
        b.step("number", "questions/" + it->second, true);
    return b.p;
}

Prompt geometryPrompt(const engine::Event& e) {
    Builder b;
    std::string math = e.str("math"), type = e.str("type");
    for (const auto& row : kGeometry) {
        // A row without a type accepts whatever type the event has. The first matching row ends
        // the search; with no match the prompt stays empty.
        if (math != row.math || (row.type && type != row.type)) continue;
        b.step("question", std::string("questions/") + row.phrase);
        if (row.shape) b.step("shape", row.shape, true);
        break;
    }
    return b.p;
}

Prompt thermometerPrompt(const engine::Event& e) {
    Builder b;
    // lround takes the nearest whole degree, halves away from zero, so 72.5 is spoken as 73.
    b.step("questionOne", "questions/which-thermometer-reads")
        .steps("count", temperatureClips(std::lround(fieldNumber(e, "number"))), true)
        .step("questionTwo", "questions/" + e.str("temp"));
    return b.p;
}

Prompt volumePrompt(const engine::Event& e) {
    Builder b;
    double cups = fieldNumber(e, "number");
    b.step("questionOne", "questions/which-beaker-has")
        .steps("count", numberClips(shortestDecimal(cups), true))
        .step("questionTwo", cups == 1 ? "questions/cup-of-water" : "questions/cups-of-water");
    return b.p;
}

std::optional<Prompt> voicePrompt(const engine::Event& e) {
    // An activity's own phase: its row names the clips or the rule that builds them.
    if (const auto* row = Game::rowWithVoicePhase(e.phase)) {
        // A row with a rule doesn't use its clips list; the rule's prompt is returned whole.
        if (row->voiceRule) return row->voiceRule(e);
        Builder b;
        for (const auto& c : row->clips) b.step(c.handle, c.clip);
        return b.p;
    }
    const std::string& ph = e.phase;
    Builder b;
    if (ph == "spellingWord") {
        b.step("spellingWord", "spelling/" + lower(e.str("word")));
    } else if (ph == "onLetter") {
        b.p.stopsFirst = true;
        b.step("letter", "letters/" + e.str("letter"));
    } else if (ph == "clickRight") {
        b.step("clickRight", "fx/click-right");
    } else if (ph == "onPickAReward") {
        b.p.gate = Prompt::Gate::Reward;
        b.step("question", "questions/pick-a-reward");
    } else {
        // This differs from a prompt without steps, which stands for a known voice phase that has
        // nothing to say.
        return std::nullopt;
    }
    return b.p;
}

}  // namespace Classes::Utils
