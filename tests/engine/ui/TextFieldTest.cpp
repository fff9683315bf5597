#include "engine/ui/TextField.h"

#include "engine/event/Bus.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TextFieldTest : ::testing::Test {
    engine::Bus system{"system"};
    engine::TextInput input{system};
    engine::Group stage;
    std::vector<engine::TextFieldEvent::Phase> phases;
    std::shared_ptr<engine::TextField> make(engine::TextFieldOptions o = {}) {
        auto f = engine::newTextField(&stage, input, o);
        f->onInput([this](const engine::TextFieldEvent& e) { phases.push_back(e.phase); });
        return f;
    }
};

using P = engine::TextFieldEvent::Phase;

TEST_F(TextFieldTest, TypingReachesOnlyTheFocusedFieldAndBackspaceDropsWholeLetters) {
    auto a = make(), b = make();
    system.dispatch("textInput", "text", {{"text", "x"}});
    EXPECT_EQ(a->text(), "");
    input.setFocus(a.get());
    system.dispatch("textInput", "text", {{"text", "h\u00e9"}});
    input.press("backspace");
    EXPECT_EQ(a->text(), "h");
    EXPECT_EQ(b->text(), "");
    input.setFocus(b.get());
    EXPECT_EQ(phases, (std::vector<P>{P::Began, P::Editing, P::Editing, P::Ended, P::Began}));
}

TEST_F(TextFieldTest, SecureEntryShowsDotsAndNumberFieldsTakeDigitsOnly) {
    engine::TextFieldOptions o;
    o.isSecure = true;
    auto s = make(o);
    s->setText("p\u00e4ss");
    EXPECT_EQ(s->shown().text, "\u2022\u2022\u2022\u2022");
    o.isSecure = false;
    o.keyboard = engine::TextFieldOptions::Keyboard::Number;
    o.placeholder = "Age";
    auto n = make(o);
    EXPECT_EQ(n->shown().text, "Age");
    input.setFocus(n.get());
    input.type("1a 2");
    EXPECT_EQ(n->text(), "12");
}

TEST_F(TextFieldTest, ReturnSubmitsAndARemovedFieldLosesTheFocus) {
    auto f = make();
    input.setFocus(f.get());
    input.press("return");
    EXPECT_EQ(phases.back(), P::Submitted);
    f->removeSelf();
    f.reset();
    EXPECT_EQ(input.focused(), nullptr);
    input.type("x");  // nothing to reach, nothing to crash
}

}  // namespace

namespace {

// Typed keys, pastes and code that fills the field all stop at its maximum length, counted in
// characters and never cutting one in half; a full field reports no edit.
TEST_F(TextFieldTest, TextStopsAtTheMaximumLengthWhateverBringsIt) {
    engine::TextFieldOptions o;
    o.maxLength = 5;
    auto f = make(o);
    input.setFocus(f.get());
    input.type("abc");
    input.type("d\u00e9fgh");  // a paste of five letters, two bytes in the second
    EXPECT_EQ(f->text(), "abcd\u00e9");
    phases.clear();
    input.type("x");
    EXPECT_EQ(f->text(), "abcd\u00e9");
    EXPECT_TRUE(phases.empty()) << "a full field takes nothing and reports nothing";
    input.press("backspace");
    input.type("\U0001F600!");
    EXPECT_EQ(f->text(), "abcd\U0001F600");

    f->setText("0123456789");
    EXPECT_EQ(f->text(), "01234");

    // Bytes that start no character still count against the field's room.
    f->setText("");
    input.type(std::string(100000, '\x80'));
    EXPECT_LE(f->text().size(), 20u);

    o.keyboard = engine::TextFieldOptions::Keyboard::Number;
    auto n = make(o);
    input.setFocus(n.get());
    input.type("1a2b3c4d5e6f7");
    EXPECT_EQ(n->text(), "12345");
}

// What the app's fields take: 254 characters of an e-mail address, 100 of a name and 128 of a
// password; a paste of 50,000 characters is cut, not kept.
TEST_F(TextFieldTest, TheLimitsOfTheAppsFields) {
    const struct {
        size_t limit;
        size_t expected;
    } cases[] = {{engine::textlimit::email, 254}, {engine::textlimit::name, 100}, {engine::textlimit::password, 128}};
    for (const auto& c : cases) {
        engine::TextFieldOptions o;
        o.maxLength = c.limit;
        auto f = make(o);
        input.setFocus(f.get());
        input.type(std::string(50000, 'a'));
        EXPECT_EQ(f->text().size(), c.expected);
    }
    auto plain = make();
    input.setFocus(plain.get());
    input.type(std::string(50000, 'a'));
    EXPECT_EQ(plain->text().size(), engine::textlimit::other);
}

}  // namespace
