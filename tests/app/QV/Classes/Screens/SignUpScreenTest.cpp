// The sign-up screen through the headless app: shown by "showScreen", typed into, pressed.
#include "QV/Classes/Screens/SignUpScreen.h"
#include "app/QV/FamilyRun.h"

#include "App.h"
#include "engine/ui/Alert.h"
#include "support/Picture.h"

#include <gtest/gtest.h>

using QV::Classes::Screens::SignUpScreen;
using QV::Classes::Screens::SignUpTextFields;

namespace {

// The tables below compare these texts whole and in the order in which the alerts came up.
const std::string kIncomplete = "Sign Up Error: Please complete the form properly";
const std::string kBadEmail = "Sign Up Error: This is not a valid Email";
const std::string kUnder13 = "Sign Up Error: You must be over 13 to signup.";

// Drives the form as a user would: show() first, then fill() or typeInto(), then press(), after
// which signUps() and alertMessages() tell what the press led to.
struct SignUpRun : FamilyRun {
    void show() {
        open();
        h.app().app.dispatch("onQVState", "showScreen", {{"screen", "signUpScreen"}});
        // Lets the screen finish sliding in before anything is tapped or typed.
        h.advance(600);
    }
    SignUpScreen& screen() { return scene()->signUpScreen(); }
    SignUpTextFields& fields() { return screen().fields(); }
    // Typed text goes to the field in focus, so the focus is set first. With submit false the
    // return key is left out and the field is still being edited afterwards.
    void typeInto(engine::TextField* field, const std::string& text, bool submit = true) {
        fields().textInput().setFocus(field);
        fields().textInput().type(text);
        if (submit) fields().textInput().press("return");
    }
    // An empty argument leaves its field untouched, without even giving it the focus. The cases
    // with "" therefore test a field nobody entered, not one that was emptied.
    void fill(const std::string& name, const std::string& email, const std::string& password) {
        if (!name.empty()) typeInto(fields().nameField(), name);
        if (!email.empty()) typeInto(fields().emailField(), email);
        if (!password.empty()) typeInto(fields().passwordField(), password);
    }
    void press() {
        // A failed ASSERT in a helper leaves only the helper; the calling test goes on to its own
        // checks.
        ASSERT_TRUE(h.tapNamed("signUpButton"));
        h.advance(50);
    }
    std::vector<engine::Event> signUps() const {
        std::vector<engine::Event> out;
        for (auto& e : h.appEvents())
            if (e.name == "onParseState" && e.phase == "signUp") out.push_back(e);
        return out;
    }
    std::vector<std::string> alertMessages() { return h.alertMessages(); }
};

}  // namespace

TEST(SignUpScreen, EmailPatternTable) {
    const struct {
        const char* email;
        bool valid;
    } cases[] = {
        {"ann@example.com", true},
        {"a.b+c%d-e@mail.example.org", true},
        {"ann@example.co", true},
        {"ann@example.info", true},
        {"ann@example.com and more words", true},  // text around a valid stretch passes
        {"<<ann@example.com>>", true},
        {"ann@examplecom", false},  // no full stop after the at sign
        {"ann@example.c", false},
        {"@example.com", false},
        {"ann@.com", false},
        {"ann example.com", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(SignUpTextFields::isValidEmail(c.email), c.valid) << c.email;
}

TEST(SignUpScreen, ShowsPanelAndThreeFields) {
    SignUpRun r;
    r.show();
    EXPECT_EQ(r.text("signUpTitle"), "Free Signup!!");
    auto& f = r.fields();
    // Stops the test here if a field is missing, since the lines below use all three pointers.
    ASSERT_TRUE(f.nameField() && f.emailField() && f.passwordField());
    EXPECT_DOUBLE_EQ(f.nameField()->y, 200);
    EXPECT_DOUBLE_EQ(f.emailField()->y, 265);
    EXPECT_DOUBLE_EQ(f.passwordField()->y, 330);
    EXPECT_EQ(f.emailField()->options().keyboard, engine::TextFieldOptions::Keyboard::Email);
    EXPECT_TRUE(f.passwordField()->isSecure());
    EXPECT_FALSE(f.nameField()->isSecure());
    EXPECT_TRUE(r.screen().optin);
}

TEST(SignUpScreen, FormChecksAndAlertSequences) {
    // A bad or empty e-mail adds kBadEmail, the tick turned off adds kUnder13, and any failure
    // closes with kIncomplete. A missing name or password brings kIncomplete alone. With a bad
    // e-mail and no tick, all three come in that order.
    const struct {
        const char* name;
        const char* email;
        const char* password;
        bool tickOff;
        std::vector<std::string> alerts;
    } cases[] = {
        {"ann", "ann@example.com", "secret1", false, {}},
        {"ann", "ann@examplecom", "secret1", false, {kBadEmail, kIncomplete}},
        {"ann", "ann@examplecom", "secret1", true, {kBadEmail, kUnder13, kIncomplete}},
        {"ann", "ann@example.com", "secret1", true, {kUnder13, kIncomplete}},
        {"", "ann@example.com", "secret1", false, {kIncomplete}},
        {"ann", "ann@example.com", "", false, {kIncomplete}},
        {"ann", "", "secret1", false, {kBadEmail, kIncomplete}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.email + "/" + c.password + (c.tickOff ? "/tick off" : ""));
        // A new app for each case, so no alert, event or tick carries over from the one before.
        SignUpRun r;
        r.show();
        // The tick starts on, so one tap turns it off.
        if (c.tickOff) {
            ASSERT_TRUE(r.h.tapNamed("radio"));
        }
        r.fill(c.name, c.email, c.password);
        r.press();
        EXPECT_EQ(r.alertMessages(), c.alerts);
        auto sent = r.signUps();
        if (c.alerts.empty()) {
            // The count is asserted first because the next lines index into the list.
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].str("username"), c.name);
            EXPECT_EQ(sent[0].str("email"), c.email);
            EXPECT_EQ(sent[0].str("password"), c.password);
        } else {
            EXPECT_TRUE(sent.empty());
        }
        // find("") gives 0 on any line, never npos, so an empty password would fail the search
        // below on each log line.
        if (!*c.password) continue;
        for (const auto& line : r.h.engine().log().lines())
            EXPECT_EQ(line.find(c.password), std::string::npos) << line;
    }
}

TEST(SignUpScreen, StaleAndFocusedFields) {
    SignUpRun r;
    r.show();
    // A password still being typed at the press is the one sent.
    r.fill("ann", "ann@example.com", "");
    // No return key here: the password field still has the focus when the button is pressed.
    r.typeInto(r.fields().passwordField(), "secret1", false);
    r.press();
    ASSERT_EQ(r.signUps().size(), 1u);
    EXPECT_EQ(r.signUps()[0].str("password"), "secret1");

    // After leaving and coming back, untouched fields send nothing of the earlier visit.
    r.h.app().app.dispatch("onQVState", "showScreen", {{"screen", "statsScreen"}});
    r.h.advance(400);
    EXPECT_EQ(r.h.find("signUpButton"), nullptr);
    r.h.app().app.dispatch("onQVState", "showScreen", {{"screen", "signUpScreen"}});
    r.h.advance(600);
    // The sign-up sent on the first visit is still in the record and would otherwise be counted
    // again.
    r.h.clearEvents();
    r.press();
    EXPECT_TRUE(r.signUps().empty());
    // The same two alerts as for a form with no e-mail, which shows that the address from the
    // first visit is not used.
    EXPECT_EQ(r.alertMessages(), (std::vector<std::string>{kBadEmail, kIncomplete}));
}

TEST(SignUpScreen, TickTogglesAndLoggedInSlidesAway) {
    SignUpRun r;
    r.show();
    // One pointer serves for both taps: the tick stays on the stage and only its alpha switches
    // between 0 and 1.
    auto* tick = r.h.find("signUpTick");
    ASSERT_TRUE(tick);
    ASSERT_TRUE(r.h.tapNamed("radio"));
    EXPECT_FALSE(r.screen().optin);
    EXPECT_DOUBLE_EQ(tick->alpha, 0);
    ASSERT_TRUE(r.h.tapNamed("radio"));
    EXPECT_TRUE(r.screen().optin);
    EXPECT_DOUBLE_EQ(tick->alpha, 1);
    // With a bad e-mail the press sends no sign-up, so the form is still up for the picture and
    // for the log-in announced by hand below.
    r.fill("ann", "ann@examplecom", "secret1");
    r.press();
    EXPECT_TRUE(savePicture(r.h.engine(), r.h.root() / "signup-screen.png"));
    r.alertMessages();
    r.h.app().app.dispatch("onQVState", "loggedIn");
    r.h.advance(400);
    EXPECT_EQ(r.h.find("signUpButton"), nullptr);
    // The fields are let go together with the panel, so nameField() must give null and not a
    // pointer to a removed field.
    EXPECT_EQ(r.fields().nameField(), nullptr);
}
