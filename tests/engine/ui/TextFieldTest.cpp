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
