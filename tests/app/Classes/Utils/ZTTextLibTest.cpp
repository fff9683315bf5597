/*
 * Checks how texts are wrapped, split at a divider and turned into groups of text objects. The
 * tests call the library through a fixture that collects its log lines in a vector, so results and
 * logging are checked together. Tables cover the string functions; the later tests read positions,
 * fonts and colours from the children of the returned group.
 */
#include "Classes/Utils/ZTTextLib.h"

#include <gtest/gtest.h>

#include <cmath>

using Classes::Utils::ZTTextLib;

namespace {

// gtest builds a new fixture for each test, so "logged" starts empty and exact comparisons of it
// hold. It is declared before "lib", whose callback appends to it, and so outlives it.
struct TextLibFixture : ::testing::Test {
    std::vector<std::string> logged;
    ZTTextLib lib{[this](const std::string& line) { logged.push_back(line); }};
    engine::Group root;
};

struct WrapCase {
    const char* label;
    std::string text;
    size_t limit;
    std::string indent;
    // Without a value the first line takes "indent" like the others; a value replaces it on that
    // line only.
    std::optional<std::string> firstIndent;
    std::string expected;
};

TEST_F(TextLibFixture, WrapTable) {
    // The limit counts the indent: "  aa bb" is 7 bytes, over 6, so each word gets its own line,
    // while "---aa" and "bb cc" both fill a limit of 5 exactly. A word longer than the limit stays
    // whole.
    const WrapCase cases[] = {
        {"two words fit exactly", "abc def ghi", 7, "", std::nullopt, "abc def\nghi"},
        {"one word per line", "abc def ghi", 6, "", std::nullopt, "abc\ndef\nghi"},
        {"long single word unchanged", "abcdefghijkl", 5, "", ">>", ">>abcdefghijkl"},
        {"long word stands alone", "ab abcdefghij cd", 5, "", std::nullopt, "ab\nabcdefghij\ncd"},
        {"indent counts on later lines", "aa bb cc dd", 6, "  ", std::nullopt, "  aa\n  bb\n  cc\n  dd"},
        {"first-line indent differs", "aa bb cc", 5, "", "---", "---aa\nbb cc"},
        {"white space run kept when it fits", "a   b", 10, "", std::nullopt, "a   b"},
        {"white space run replaced at a break", "aaa \t bbb", 6, "", std::nullopt, "aaa\nbbb"},
        {"trailing space kept", "abc ", 72, "", std::nullopt, "abc "},
        {"empty text", "", 10, "", ">", ">"},
    };
    for (const auto& c : cases) EXPECT_EQ(lib.wrap(c.text, c.limit, c.indent, c.firstIndent), c.expected) << c.label;
    EXPECT_EQ(logged.front(), "wrap called");
}

TEST_F(TextLibFixture, WrapDefaultLimitIsSeventyTwo) {
    const std::string word(10, 'x');
    std::string text;
    for (int i = 0; i < 8; ++i) text += (i ? " " : "") + word;  // 87 bytes
    const std::string out = lib.wrap(text);
    const auto firstBreak = out.find('\n');
    ASSERT_NE(firstBreak, std::string::npos);
    // A seventh word would make 65 + 1 + 10 = 76 bytes, over the default of 72.
    EXPECT_EQ(firstBreak, 65u);  // six words and five blanks
}

TEST_F(TextLibFixture, ExplodeTable) {
    struct Case {
        std::string divider, text;
        std::vector<std::string> pieces;
    };
    // Each divider found yields one more piece: "a,,b," has three commas and gives four pieces,
    // and an empty text still gives one empty piece.
    const Case cases[] = {
        {",", "a,,b,", {"a", "", "b", ""}},
        {",", ",a", {"", "a"}},
        {",", "abc", {"abc"}},
        {".", "a.b", {"a", "b"}},        // literal, not a pattern
        {"%d", "1%d2", {"1", "2"}},
        {"--", "a----b", {"a", "", "b"}},
        {",", "", {""}},
    };
    for (const auto& c : cases) {
        const auto got = lib.explode(c.divider, c.text);
        ASSERT_TRUE(got) << c.text;
        EXPECT_EQ(*got, c.pieces) << c.divider << " in " << c.text;
    }
    // An empty divider gives no list at all.
    EXPECT_FALSE(lib.explode("", "abc"));
    EXPECT_EQ(logged.back(), "explode called");
}

TEST_F(TextLibFixture, WrappedTextPlacesOneTextPerLine) {
    auto one = lib.wrappedText(&root, "word", 72);
    ASSERT_EQ(one->numChildren(), 2u);
    auto* empty = static_cast<engine::Text*>(one->children()[0].get());
    auto* word = static_cast<engine::Text*>(one->children()[1].get());
    EXPECT_EQ(empty->text, "");
    EXPECT_DOUBLE_EQ(empty->y, 0);
    EXPECT_EQ(word->text, "word");
    // Child 0 is an empty text at y 0, and line n sits at n * 1.3 * size: 15.6 for the first line
    // at size 12.
    EXPECT_DOUBLE_EQ(word->y, 1.3 * 12);
    EXPECT_DOUBLE_EQ(word->x, 0);
    EXPECT_DOUBLE_EQ(word->anchorX, 0);
    EXPECT_EQ(word->font, "Helvetica");
    EXPECT_FLOAT_EQ(word->fill.r, 1);

    ZTTextLib::BlockStyle style;
    style.size = 20;
    style.color = {1, 0, 0, 1};
    auto block = lib.wrappedText(&root, "aa bb\ncc", 3, style);
    std::vector<std::string> lines;
    for (const auto& c : block->children()) lines.push_back(static_cast<engine::Text*>(c.get())->text);
    // "aa bb" is 5 bytes and breaks at the limit of 3, and the newline in the text breaks as well,
    // so "cc" is child 3, at 20 * 1.3 * 3 = 78.
    EXPECT_EQ(lines, (std::vector<std::string>{"", "aa", "bb", "cc"}));
    EXPECT_DOUBLE_EQ(block->children()[3]->y, 20 * 1.3 * 3);
    EXPECT_FLOAT_EQ(block->children()[3]->fill.g, 0);
    EXPECT_NE(std::find(logged.begin(), logged.end(), "wrappedText called"), logged.end());
}

TEST_F(TextLibFixture, DecoratedTitles) {
    auto shadowed = lib.dropShadow(&root, "Settings", "GROBOLD", 96, 512, 100, 6, 200);
    ASSERT_EQ(shadowed->numChildren(), 2u);
    const auto& shadow = *shadowed->children()[0];
    const auto& title = *shadowed->children()[1];
    // The offset of 6 is added to both coordinates of the shadow; the title stays at 512, 100.
    EXPECT_DOUBLE_EQ(shadow.x, 518);
    EXPECT_DOUBLE_EQ(shadow.y, 106);
    EXPECT_DOUBLE_EQ(shadow.alpha, 1);  // 200 counts as fully opaque
    EXPECT_FLOAT_EQ(shadow.fill.r, 1);
    EXPECT_DOUBLE_EQ(title.x, 512);
    EXPECT_NEAR(title.fill.r, 0.792157, 1e-6);
    EXPECT_NEAR(title.fill.b, 0.713726, 1e-6);

    auto bubble = lib.bubbleText(&root, "Hi", "GROBOLD", 30, 100, 50, 99, 0.5);
    const auto& back = *bubble->children()[0];
    EXPECT_DOUBLE_EQ(back.y, 48);
    EXPECT_DOUBLE_EQ(back.xScale, 1.2);
    EXPECT_DOUBLE_EQ(back.yScale, 1.3);
    EXPECT_DOUBLE_EQ(back.alpha, 0.5);
    EXPECT_FLOAT_EQ(back.fill.r, 0);
    EXPECT_DOUBLE_EQ(bubble->children()[1]->y, 50);
    EXPECT_EQ(logged, (std::vector<std::string>{"dropShadow called", "bubbleText called"}));
}

}  // namespace
