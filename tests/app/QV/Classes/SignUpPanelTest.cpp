// The older sign-up and log-in panels through the overlay scene: fields made when the panel is
// up, the e-mail check, what is sent and that a panel built again sends once.
#include "OldRun.h"
#include "QV/Classes/Login.h"
#include "QV/Classes/SignUp-old.h"

using namespace QV::Classes::Old;

namespace {
// Every test on this fixture starts with panel 1, the sign-up panel, already up and its fields
// made.
struct SignUpPanel : ::testing::Test {
    OldRun r;
    void SetUp() override {
        r.open();
        r.showPanel(1);
    }
    // Asked for anew on each call, because showing a panel can build another one with other
    // fields. The sign-up panel must be up, as the pointer is not checked here.
    SignUpTextFields& fields() { return r.panel<QVSignUp>()->fields(); }
    // Each text is typed and submitted, so each edit has ended when this returns.
    void fill(const std::string& name, const std::string& email, const std::string& password) {
        auto& f = fields();
        r.type(f.textInput(), f.nameField(), name);
        r.type(f.textInput(), f.emailField(), email);
        r.type(f.textInput(), f.passwordField(), password);
    }
    // A failed assertion leaves only this helper and not the test, so a button that was not found
    // also shows up in the expectations that follow.
    void press() {
        ASSERT_TRUE(r.h.tapNamed("oldSignUpButton"));
        r.h.advance(20);
    }
};
}  // namespace

TEST_F(SignUpPanel, FieldsComeWithThePanelAndGoBeforeIt) {
    ASSERT_NE(r.panel<QVSignUp>(), nullptr);
    EXPECT_EQ(r.count("createSignUpTextObjects"), 1u);
    ASSERT_NE(fields().nameField(), nullptr);
    r.h.advance(300);
    EXPECT_DOUBLE_EQ(fields().nameField()->y, 200);  // risen from below in 300 ms
    EXPECT_DOUBLE_EQ(fields().emailField()->y, 265);
    EXPECT_TRUE(fields().passwordField()->isSecure());
    // Moving to the log-in panel takes the sign-up fields away once before the new panel makes its
    // own.
    r.showPanel(2);
    EXPECT_EQ(r.count("removeTextObjects"), 1u);
    EXPECT_NE(r.panel<QVLogin>(), nullptr);
    EXPECT_EQ(r.count("createLoginTextObjects"), 1u);
}

TEST_F(SignUpPanel, ValidEmailSendsTheThreeTextsAndEndingAnEditKeepsTheParentName) {
    fill("Ann", "ann@example.com", "pw 1&2");
    EXPECT_EQ(r.qv().getString("parentName"), "Ann");
    press();
    auto sent = r.appEvents("onParseState", "signUp");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].str("username"), "Ann");
    EXPECT_EQ(sent[0].str("email"), "ann@example.com");
    // The event carries the password as typed, with its space and ampersand unencoded.
    EXPECT_EQ(sent[0].str("password"), "pw 1&2");
    for (const auto& line : r.h.engine().log().lines()) EXPECT_EQ(line.find("pw 1&2"), std::string::npos) << line;
}

TEST_F(SignUpPanel, TextBeingTypedCountsAtThePress) {
    fill("Ann", "ann@example.com", "");
    auto& f = fields();
    // The edit stays open, so the press has to take what the field holds now and not the empty
    // text submitted before.
    r.type(f.textInput(), f.passwordField(), "secret", /*submit=*/false);
    press();
    auto sent = r.appEvents("onParseState", "signUp");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].str("password"), "secret");
}

TEST_F(SignUpPanel, BadEmailSendsNothingAndOnlyLogs) {
    // There is no dot after the @, which is enough for the check to turn the address down.
    fill("Ann", "ann@examplecom", "pw");
    press();
    EXPECT_TRUE(r.appEvents("onParseState", "signUp").empty());
    EXPECT_TRUE(r.alerts().empty());
    EXPECT_EQ(r.h.engine().log().count("ann@examplecom is NOT formatted properly."), 1u);
}

TEST_F(SignUpPanel, EmptyNameAndPasswordAreSentWhenTheEmailPasses) {
    // The check is satisfied by an address somewhere inside the text, so the words around it do no
    // harm.
    fill("", "see ann@example.com now", "");
    press();
    ASSERT_EQ(r.appEvents("onParseState", "signUp").size(), 1u);
}

TEST_F(SignUpPanel, PanelBuiltAgainSendsOnce) {
    // The sign-up panel is shown again twice after the one from the set-up. A listener left by an
    // earlier one would answer the same press and raise both counts above 1.
    r.showPanel(2);
    r.showPanel(1);
    r.showPanel(1);
    ASSERT_NE(r.panel<QVSignUp>(), nullptr);
    fill("Ann", "ann@example.com", "pw");
    press();
    EXPECT_EQ(r.appEvents("onParseState", "signUp").size(), 1u);
    EXPECT_EQ(r.count("signUpPressed"), 1u);
}

TEST(LoginPanel, NothingIsSentWhateverIsTyped) {
    OldRun r;
    r.open();
    r.showPanel(2);
    auto* login = r.panel<QVLogin>();
    ASSERT_NE(login, nullptr);
    auto& f = login->fields();
    ASSERT_NE(f.nameField(), nullptr);
    r.type(f.textInput(), f.nameField(), "Ann");
    r.type(f.textInput(), f.emailField(), "ann@example.com");
    r.type(f.textInput(), f.passwordField(), "pw");
    // Tapped by position and not by name. Whatever lies there, neither event may go out and no
    // alert may come.
    r.h.tap(673, 660);
    r.h.advance(50);
    EXPECT_TRUE(r.appEvents("onParseState", "login").empty());
    EXPECT_TRUE(r.appEvents("onParseState", "signUp").empty());
    EXPECT_TRUE(r.alerts().empty());
}

TEST(LoginPanel, BackgroundTapDropsTheKeyboardFocus) {
    OldRun r;
    r.open();
    r.showPanel(2);
    auto& f = r.panel<QVLogin>()->fields();
    // The focus is set by hand, so that the tap has something to take away.
    f.textInput().setFocus(f.emailField());
    r.h.tap(60, 700);
    EXPECT_EQ(f.textInput().focused(), nullptr);
}
