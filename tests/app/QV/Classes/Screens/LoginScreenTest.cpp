// The login screen through the headless app: shown by "showScreen", typed into, pressed.
#include "QV/Classes/Screens/LoginScreen.h"
#include "app/QV/FamilyRun.h"

#include "App.h"
#include "engine/ui/Alert.h"
#include "support/Picture.h"

#include <gtest/gtest.h>

using QV::Classes::Screens::LoginScreen;

namespace {

// A test calls show first; screen, input and the field pointers need the open family area.
struct LoginRun : FamilyRun {
    std::vector<engine::Event> sceneEvents;
    engine::ListenerHandle sceneRecorder;

    void show() {
        open();
        // The recorder is set before the screen is asked for, so events from the opening are in
        // sceneEvents as well. A test that looks at later ones clears the list first.
        sceneRecorder = scene()->bus.listen("onQVState", [this](const engine::Event& e) { sceneEvents.push_back(e); });
        h.app().app.dispatch("onQVState", "showScreen", {{"screen", "loginScreen"}});
        h.advance(600);
    }
    LoginScreen& screen() { return scene()->loginScreen(); }
    engine::TextInput& input() { return screen().fields().textInput(); }
    // Focuses a field, types into it, and with `submit` ends the edit with the return key.
    void typeInto(engine::TextField* field, const std::string& text, bool submit = true) {
        // Typed text goes to the field in focus, so the focus has to be set first. Without the
        // return key the edit stays open.
        input().setFocus(field);
        input().type(text);
        if (submit) input().press("return");
    }
    void press() {
        ASSERT_TRUE(h.tapNamed("loginButton"));
        h.advance(50);
    }
    std::vector<engine::Event> logins() const {
        // Picked from the events of the whole run, so a login sent at any earlier point would be
        // included.
        std::vector<engine::Event> out;
        for (auto& e : h.appEvents())
            if (e.name == "onParseState" && e.phase == "login") out.push_back(e);
        return out;
    }
    std::vector<std::string> alertMessages() { return h.alertMessages(); }
};

// When sent is false, the press must lead to the alert instead of a login event.
struct FormCase {
    const char* user;
    const char* password;
    bool sent;
};

}  // namespace

TEST(LoginScreen, ShowsPanelAndFieldsOverTheirBoxes) {
    LoginRun r;
    r.show();
    auto& s = r.screen();
    ASSERT_TRUE(s.group);
    EXPECT_DOUBLE_EQ(s.group->y, 0);
    EXPECT_EQ(r.text("loginTitle"), "Login");
    auto* user = s.fields().usernameField();
    auto* pass = s.fields().passwordField();
    ASSERT_TRUE(user && pass);
    EXPECT_DOUBLE_EQ(user->y, 230);
    EXPECT_DOUBLE_EQ(pass->y, 295);
    EXPECT_FALSE(user->isSecure());
    // Only the password field hides its text.
    EXPECT_TRUE(pass->isSecure());
    r.typeInto(user, "ann");
    r.typeInto(pass, "secret1");
    EXPECT_TRUE(savePicture(r.h.engine(), r.h.root() / "login-screen.png"));
}

TEST(LoginScreen, FormChecksTable) {
    const FormCase cases[] = {
        {"ann", "secret1", true},
        {"ann", "", false},
        {"", "secret1", false},
        {"", "", false},
        {"   ", "secret1", true},  // blanks count as a filled name
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.user) + "/" + c.password);
        // Each case has its own run, since alerts and login events would otherwise carry over to
        // the next.
        LoginRun r;
        r.show();
        // For an empty text the field isn't even focused, so the form is tested as a user leaves
        // it when skipping a field.
        if (*c.user) r.typeInto(r.screen().fields().usernameField(), c.user);
        if (*c.password) r.typeInto(r.screen().fields().passwordField(), c.password);
        r.press();
        auto sent = r.logins();
        if (c.sent) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].str("username"), c.user);
            EXPECT_EQ(sent[0].str("password"), c.password);
            EXPECT_TRUE(r.alertMessages().empty());
        } else {
            EXPECT_TRUE(sent.empty());
            // One alert covers a missing name, a missing password and both together.
            EXPECT_EQ(r.alertMessages(), std::vector<std::string>{"Login Up Error: Please complete the form properly"});
        }
        // The password must not turn up in any log line. An empty search text is found in every
        // line, so cases without a password skip that check.
        if (!*c.password) continue;
        for (const auto& line : r.h.engine().log().lines())
            EXPECT_EQ(line.find(c.password), std::string::npos) << line;
    }
}

TEST(LoginScreen, PasswordStillFocusedAtThePressIsSent) {
    LoginRun r;
    r.show();
    r.typeInto(r.screen().fields().usernameField(), "ann");
    // No return key here: the edit is still open when the button is pressed, and the login has to
    // carry the text typed so far.
    r.typeInto(r.screen().fields().passwordField(), "secret1", false);
    r.press();
    auto sent = r.logins();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].str("password"), "secret1");
}

TEST(LoginScreen, ALaterVisitNeverSendsEarlierTexts) {
    LoginRun r;
    r.show();
    r.typeInto(r.screen().fields().usernameField(), "ann");
    r.typeInto(r.screen().fields().passwordField(), "secret1");
    // Going to another screen takes the login panel down; coming back must not bring the typed
    // texts with it.
    r.h.app().app.dispatch("onQVState", "showScreen", {{"screen", "statsScreen"}});
    r.h.advance(400);
    EXPECT_EQ(r.h.find("loginButton"), nullptr);
    r.h.app().app.dispatch("onQVState", "showScreen", {{"screen", "loginScreen"}});
    r.h.advance(600);
    // The field is fetched again, because a pointer from the first visit doesn't belong to the
    // panel now shown.
    EXPECT_EQ(r.screen().fields().usernameField()->text(), "");
    r.press();
    // The press without typing finds an empty form. As logins covers the whole run, the first
    // visit must not have sent anything either.
    EXPECT_TRUE(r.logins().empty());
    EXPECT_EQ(r.alertMessages(), std::vector<std::string>{"Login Up Error: Please complete the form properly"});
}

TEST(LoginScreen, TickTogglesAndDoesNotStopALogin) {
    LoginRun r;
    r.show();
    auto* tick = r.h.find("loginTick");
    ASSERT_TRUE(tick);
    ASSERT_TRUE(r.h.tapNamed("radio"));
    // The first tap switches the choice off and the next one on again, so the screen starts with
    // it ticked.
    EXPECT_FALSE(r.screen().optinLogin);
    EXPECT_DOUBLE_EQ(tick->alpha, 0);
    r.typeInto(r.screen().fields().usernameField(), "ann");
    r.typeInto(r.screen().fields().passwordField(), "secret1");
    r.press();
    // The login goes out with the choice off, so the tick is no condition for it.
    EXPECT_EQ(r.logins().size(), 1u);
    ASSERT_TRUE(r.h.tapNamed("radio"));
    EXPECT_TRUE(r.screen().optinLogin);
    EXPECT_DOUBLE_EQ(tick->alpha, 1);
}

TEST(LoginScreen, LinksLeadToThePrivacyScreen) {
    for (const char* link : {"tos", "privacy"}) {
        SCOPED_TRACE(link);
        LoginRun r;
        r.show();
        // Drops the events from opening the screen, so that entry 0 is the first one after the
        // tap.
        r.sceneEvents.clear();
        ASSERT_TRUE(r.h.tapNamed(link));
        ASSERT_FALSE(r.sceneEvents.empty());
        EXPECT_EQ(r.sceneEvents[0].phase, "showScreen");
        // Both links ask for the same screen.
        EXPECT_EQ(r.sceneEvents[0].str("screen"), "privacyScreen");
    }
}

TEST(LoginScreen, LoggedInSlidesTheScreenAway) {
    LoginRun r;
    r.show();
    // The phase is sent by hand, so the closing is tested without a login or an answer from a
    // server.
    r.h.app().app.dispatch("onQVState", "loggedIn");
    r.h.advance(400);
    EXPECT_EQ(r.h.find("loginButton"), nullptr);
    // The text fields go with the panel, and the accessor then gives null; callers must not keep
    // field pointers past this point.
    EXPECT_EQ(r.screen().fields().usernameField(), nullptr);
    EXPECT_EQ(r.h.find("loginButton"), nullptr);
}
