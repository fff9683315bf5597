/*
 * Wraps and splits text and builds small display groups from it. wrappedText combines the two text
 * tools: it splits the input into paragraphs, wraps each one, then splits the joined result again
 * to get one display text per line. The title builders work alone and return a group whose
 * children can be found by name.
 */
#include "Classes/Utils/ZTTextLib.h"

#include "App.h"

#include <algorithm>
#include <cctype>

namespace Classes::Utils {

namespace {

// isspace is undefined for negative char values, hence the cast.
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

double clampOpacity(double o) { return std::clamp(o, 0.0, 1.0); }

}  // namespace

// The logger keeps a reference to the app, so the app must outlive this object.
ZTTextLib::ZTTextLib(App& app) : log_([&app](const std::string& line) { app.log(line); }) {}

std::string ZTTextLib::wrap(const std::string& text, size_t limit, const std::string& indent,
                            std::optional<std::string> firstIndent) const {
    log_("wrap called");
    const std::string& first = firstIndent ? *firstIndent : indent;
    size_t i = 0;
    while (i < text.size() && !isSpace(text[i])) ++i;
    std::string out = first + text.substr(0, i);
    size_t lineLen = first.size() + i;
    // Each round starts on white space and takes that run plus the word after it, so i moves
    // forward every time.
    while (i < text.size()) {
        const size_t wsStart = i;
        while (i < text.size() && isSpace(text[i])) ++i;
        const size_t wordStart = i;
        while (i < text.size() && !isSpace(text[i])) ++i;
        const size_t wsLen = wordStart - wsStart, wordLen = i - wordStart;
        if (wordLen == 0) {  // trailing white space stays as it is
            out.append(text, wsStart, wsLen);
            break;
        }
        // With limit 10, "hello big world" holds "hello big" at 9 characters; adding " world"
        // would make 15, so it breaks. The white space at a break is dropped. A word longer than
        // the limit is not cut and gets a line of its own.
        if (lineLen + wsLen + wordLen > limit) {
            out += "\n" + indent;
            lineLen = indent.size() + wordLen;
        } else {
            out.append(text, wsStart, wsLen);
            lineLen += wsLen + wordLen;
        }
        out.append(text, wordStart, wordLen);
    }
    return out;
}

std::optional<std::vector<std::string>> ZTTextLib::explode(const std::string& divider, const std::string& text) const {
    log_("explode called");
    // find matches an empty divider at every position and from would not advance, so the loop
    // would not end.
    if (divider.empty()) return std::nullopt;
    std::vector<std::string> pieces;
    size_t from = 0;
    for (size_t at = text.find(divider); at != std::string::npos; at = text.find(divider, from)) {
        pieces.push_back(text.substr(from, at - from));
        from = at + divider.size();
    }
    // The rest is added even when empty: "a,,b," split at "," gives "a", "", "b", "". Empty text
    // gives one empty piece.
    pieces.push_back(text.substr(from));
    return pieces;
}

std::shared_ptr<engine::Group> ZTTextLib::wrappedText(engine::Group* parent, const std::string& text, size_t limit,
                                                      const BlockStyle& style) const {
    log_("wrappedText called");
    std::string joined;
    const auto paragraphs = *explode("\n", text);
    for (const auto& paragraph : paragraphs) {
        // The newline goes before each paragraph, so "a\nb" becomes "\na\nb" and yields three
        // lines, the first empty. At size 12 they sit at y 0, 15.6 and 31.2.
        joined += '\n';
        joined += wrap(paragraph, limit, style.indent, style.firstIndent);
    }
    auto group = engine::newGroup(parent);
    const auto lines = *explode("\n", joined);
    for (size_t n = 0; n < lines.size(); ++n) {
        // The style's own alpha is not used; lines are drawn opaque.
        auto t = engine::newText(group.get(), lines[n], style.font, style.size, 0, style.size * 1.3 * double(n),
                                 engine::Color{style.color.r, style.color.g, style.color.b, 1});
        t->anchorX = 0;
        t->align = engine::Text::Align::Left;
    }
    return group;
}

std::shared_ptr<engine::Group> ZTTextLib::dropShadow(engine::Group* parent, const std::string& text,
                                                     const std::string& font, double size, double x, double y,
                                                     double offset, double opacity) const {
    log_("dropShadow called");
    auto group = engine::newGroup(parent);
    auto shadow = engine::newText(group.get(), text, font, size, x + offset, y + offset, engine::Color{1, 1, 1, 1});
    // Only the shadow takes the opacity, and a negative one counts as 0.
    shadow->alpha = clampOpacity(opacity);
    shadow->name = "shadow";
    engine::newText(group.get(), text, font, size, x, y, engine::Color{0.792157f, 0.490196f, 0.713726f, 1})->name =
        "title";
    return group;
}

std::shared_ptr<engine::Group> ZTTextLib::bubbleText(engine::Group* parent, const std::string& text,
                                                     const std::string& font, double size, double x, double y,
                                                     double /*unused*/, double opacity) const {
    log_("bubbleText called");
    auto group = engine::newGroup(parent);
    auto bubble = engine::newText(group.get(), text, font, size, x, y - 2, engine::Color{0, 0, 0, 1});
    bubble->alpha = clampOpacity(opacity);
    bubble->xScale = 1.2;
    bubble->yScale = 1.3;
    bubble->name = "bubble";
    engine::newText(group.get(), text, font, size, x, y, engine::Color{1, 1, 1, 1})->name = "title";
    return group;
}

}  // namespace Classes::Utils
