// A parent's whole way through the family area against the real Parse servers on loopback
// (started by ./test.sh, which sets PEMDOR_TEST_PARSE_*): sign up, log in, two children, the
// second chosen and given a new avatar, log out, log in again. Skipped without the servers.
#include "app/QV/Classes/Screens/ChildScreensRun.h"
#include "support/LiveParse.h"
#include "engine/net/Pump.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>

using namespace testsupport;
using nlohmann::json;
using liveparse::env;
using liveparse::unique;

namespace {

struct LiveRun : ChildScreensRun {
    using ChildScreensRun::ChildScreensRun;
    bool settled() {
        return pumpUntil(h.engine(), [&] { return h.engine().http().pending() == 0; });
    }
    void type(engine::TextInput& input, engine::TextField* field, const std::string& text) {
        input.setFocus(field);
        input.type(text);
        input.press("return");
    }
    void logIn(const std::string& user, const std::string& password) {
        showScreen("loginScreen");
        auto& fields = scene()->loginScreen().fields();
        type(fields.textInput(), fields.usernameField(), user);
        type(fields.textInput(), fields.passwordField(), password);
        ASSERT_TRUE(h.tapNamed("loginButton"));
        ASSERT_TRUE(settled());
        h.advance(600);  // the profile screen, asked for by the children list, has come in
    }
};

}  // namespace

TEST(FamilyAccountLive, SignUpTwoChildrenNewAvatarLogOutAndLogInAgain) {
    LIVEPARSE_REQUIRE();
    HeadlessOptions opt;
    liveparse::useServers(opt.config);
    LiveRun r(opt);
    r.openArea();
    const std::string user = unique("family \"Ø\" ");
    const std::string password = unique("pw&= ");

    // Sign up through the sign-up screen.
    r.showScreen("signUpScreen");
    auto& signUp = r.scene()->signUpScreen().fields();
    r.type(signUp.textInput(), signUp.nameField(), user);
    r.type(signUp.textInput(), signUp.emailField(), unique("parent") + "@example.org");
    r.type(signUp.textInput(), signUp.passwordField(), password);
    ASSERT_TRUE(r.h.tapNamed("signUpButton"));
    ASSERT_TRUE(r.settled());
    ASSERT_TRUE(r.qv().getBool("isLoggedIn")) << "sign-up";
    const std::string token = r.qv().getString("userSessionToken");

    // Log in through the log-in screen.
    r.logIn(user, password);
    ASSERT_TRUE(r.qv().getBool("isLoggedIn"));

    // Two children, as the add-a-child pop-up asks the back end for them.
    for (const char* name : {"Ann \"A\"", "Bo"}) {
        r.h.app().app.dispatch("onParseState", "addChild",
                               {{"childName", name}, {"gender", "girl"}, {"ageYear", "2017"}, {"ageMonth", "4"}, {"ageDay", "9"}});
        ASSERT_TRUE(r.settled());
    }
    r.h.advance(600);
    ASSERT_EQ(r.qv()["childrensObjects"].size(), 2u);
    ASSERT_EQ(r.scene()->profileTableView().list()->rowCount(), 2u) << "the list followed the children query";
    EXPECT_EQ(r.text("profileRowName2"), "Bo");

    // The second child is chosen on the profile list and given avatar 3 in the chooser.
    r.pressRow(0);
    r.h.advance(700);
    r.pressRow(1);
    r.h.advance(700);
    ASSERT_EQ(r.qv()["activeChild"], 2);
    EXPECT_EQ(r.text("avatarName"), "Bo");
    r.showScreen("avatarScreen");
    ASSERT_TRUE(r.touchTile("avatarTile3"));
    ASSERT_TRUE(r.h.tapNamed("saveAvatar"));
    ASSERT_TRUE(r.settled());
    EXPECT_NE(r.h.engine().log().count("avatar of child " + r.qv()["childrensObjects"][1][3].get<std::string>() + " updated"), 0u);

    // Log out: what the settings screen's log-out does (the box's account keys, the session,
    // and the top bar told with "loggedIn").
    r.scene()->parseController().logOut();
    r.h.app().app.dispatch("onQVState", "loggedIn");
    ASSERT_TRUE(r.settled());
    ASSERT_FALSE(r.qv().getBool("isLoggedIn", true));
    // Nothing of the children is kept on this device: what comes back comes from the server.
    r.qv()["childrensObjects"] = json::array({json::array({"Child", 3, 4, "objectId", "girl"})});
    r.qv()["activeChild"] = 1;

    r.logIn(user, password);
    ASSERT_TRUE(r.qv().getBool("isLoggedIn"));
    auto list = r.qv()["childrensObjects"];
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0][0], "Ann \"A\"");
    EXPECT_EQ(list[1][0], "Bo");
    EXPECT_EQ(list[0][2], 1) << "the first child keeps the avatar it was made with";
    EXPECT_EQ(list[1][2], 3) << "the second child's new avatar came back from the server";
    ASSERT_EQ(r.scene()->profileTableView().list()->rowCount(), 2u);
    EXPECT_EQ(r.text("profileRowName1"), "Ann \"A\"");
    EXPECT_EQ(r.imagePath("profileRowAvatar1"), "images/qv/avatar/avatar-1.png");
    EXPECT_EQ(r.imagePath("profileRowAvatar2"), "images/qv/avatar/avatar-3.png");

    for (const auto& secret : {password, token, opt.config.parseControllerRestKey, opt.config.parseRestRestKey})
        EXPECT_EQ(r.h.engine().log().count(secret), 0u) << "the log holds a secret";
}
