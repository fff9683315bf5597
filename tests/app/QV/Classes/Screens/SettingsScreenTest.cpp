// The family settings panel: its buttons, the way to the privacy panel, and log-out against
// a recording server and against the real back end.
#include "PanelRun.h"
#include "support/LiveParse.h"
#include "engine/net/Pump.h"
#include "engine/net/RecordingServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

using namespace testsupport;
using nlohmann::json;
using liveparse::env;

namespace {

// A path that cannot be opened gives an empty string and no error. A search in that text then
// finds nothing, while json::parse on it throws.
std::string fileText(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A stored account, so the scene logs in again by itself at its creation.
void storeAccount(const std::filesystem::path& root, const std::string& user, const std::string& password) {
    // An ofstream creates no folders, so they have to exist before the file is opened. The call
    // belongs before the PanelRun is made, since the log-in it prepares happens at the scene's
    // creation.
    std::filesystem::create_directories(root / "documents" / "boxes");
    // The unnamed stream is closed at the end of this statement, so the whole text is on disk when
    // the function returns.
    std::ofstream(root / "documents" / "boxes" / "qvSettings.box")
        << json{{"isLoggedIn", true}, {"userName", user}, {"userPassword", password}, {"userObjectId", "u1"},
                {"childrensObjects", json::array({json::array({"Ann", 3, 2, "c1", "girl"}),
                                                  json::array({"Bo", 3, 5, "c2", "boy"})})},
                {"activeChild", 2}, {"email", "mum@example.org"}}.dump();
}

// What a log-out leaves on this device.
void expectLoggedOut(PanelRun& run, const std::vector<std::string>& secrets) {
    // The fallbacks "x" and true differ from the expected values, so a fallback cannot pass for a
    // cleared key. The name, password and object id have to be there and empty, while the session
    // token has to be gone altogether.
    auto& qv = *run.h.app().qvSettings;
    EXPECT_EQ(qv.getString("userName", "x"), "");
    EXPECT_EQ(qv.getString("userPassword", "x"), "");
    EXPECT_EQ(qv.getString("userObjectId", "x"), "");
    EXPECT_FALSE(qv.getBool("isLoggedIn", true));
    EXPECT_FALSE(qv.has("userSessionToken"));
    // The password and the token are looked up in the key store as well as in the settings,
    // because emptying one does not show that the other was emptied.
    auto& keys = run.scene()->globals().keyStore();
    EXPECT_FALSE(keys.get("userPassword").has_value());
    EXPECT_FALSE(keys.get("userSessionToken").has_value());
    EXPECT_FALSE(run.scene()->parseController().client().hasSession());
    // Read from disk and not from the settings in memory, so a log-out that was not yet saved is
    // caught here.
    std::string file = fileText(qv.path());
    // Each secret is searched for in the saved file and in each log line. With an empty list only
    // the checks above run.
    for (const auto& s : secrets) {
        EXPECT_EQ(file.find(s), std::string::npos) << "the box file holds a secret";
        for (const auto& line : run.h.engine().log().lines()) EXPECT_EQ(line.find(s), std::string::npos) << line;
    }
}

}  // namespace

TEST(SettingsScreen, FiveButtonsAndOnlyPrivacyAndLogOutAct) {
    PanelRun run;
    run.openArea();
    run.show("settingsScreen");
    auto& s = run.scene()->settingsScreen();
    ASSERT_TRUE(s.group);
    EXPECT_DOUBLE_EQ(s.group->y, 0);
    EXPECT_TRUE(s.group->isVisible);
    // The rows are 90 apart and 78 high, which leaves 12 between neighbours.
    const std::pair<const char*, double> buttons[] = {{"settingsAboutBtn", 270}, {"settingsHelpBtn", 360},
                                                      {"settingsPrivacyBtn", 450}, {"settingsTermsBtn", 540},
                                                      {"settingsLogoutBtn", 630}};
    for (auto [name, y] : buttons) {
        SCOPED_TRACE(name);
        // The cast gives null both for a name that is not on the stage and for an object of
        // another type, so the one check below covers both before b is used.
        auto* b = dynamic_cast<engine::Image*>(run.h.find(name));
        ASSERT_NE(b, nullptr);
        EXPECT_DOUBLE_EQ(b->x, 512);
        EXPECT_DOUBLE_EQ(b->y, y);
        EXPECT_DOUBLE_EQ(b->w, 352);
        EXPECT_DOUBLE_EQ(b->h, 78);
    }

    auto before = run.h.app().qvSettings->data();
    // Both event records are emptied after the panel is up, so whatever they hold later comes from
    // the taps.
    run.sceneEvents.clear();
    run.h.clearEvents();
    for (const char* name : {"settingsAboutBtn", "settingsHelpBtn", "settingsTermsBtn"}) ASSERT_TRUE(run.h.tapNamed(name));
    // Time has to pass before the checks: a slide started by one of the three taps would show only
    // then, as a group that has left y 0.
    run.h.advance(400);
    EXPECT_TRUE(run.sceneEvents.empty());
    EXPECT_TRUE(run.h.appEvents().empty());
    EXPECT_EQ(run.h.app().qvSettings->data(), before);
    EXPECT_DOUBLE_EQ(s.group->y, 0) << "the panel stays";
    EXPECT_EQ(run.h.engine().log().count("settings: about pressed"), 1u);
    EXPECT_EQ(run.h.engine().log().count("settings: help pressed"), 1u);

    // Without this the first record could be a sound from an earlier tap, and the check on
    // records()[0] would say nothing about the privacy button.
    run.h.engine().audio().clearRecords();
    ASSERT_TRUE(run.h.tapNamed("settingsPrivacyBtn"));
    ASSERT_FALSE(run.h.engine().audio().records().empty());
    EXPECT_EQ(run.h.engine().audio().records()[0].file, "media/audio/popbutton.mp3");
    EXPECT_EQ(run.shownScreens(), std::vector<std::string>{"privacyScreen"});
    // Long enough for both slides. The settings group itself outlives its slide and is only
    // emptied, which is why s.group can still be asked for its children.
    run.h.advance(600);
    EXPECT_EQ(s.group->numChildren(), 0u) << "the settings panel slid out";
    EXPECT_DOUBLE_EQ(run.scene()->privacyScreen().group->y, 0);
    ASSERT_NE(run.scene()->privacyScreen().webView(), nullptr);
    EXPECT_FALSE(run.h.app().qvSettings->getBool("isLoggedIn")) << "nothing about the account changed";
}

// The second tap comes 50 after the first, in the middle of the slide. It must neither stack a
// second panel and web view on the first nor leave the privacy group away from y 0.
TEST(SettingsScreen, PressingPrivacyTwiceShowsOnePrivacyPanel) {
    PanelRun run;
    run.openArea();
    run.show("settingsScreen");
    ASSERT_TRUE(run.h.tapNamed("settingsPrivacyBtn"));
    run.h.advance(50);
    ASSERT_TRUE(run.h.tapNamed("settingsPrivacyBtn")) << "the button still takes taps while it slides away";
    run.h.advance(700);
    EXPECT_EQ(run.countNamed("webView"), 1u);
    EXPECT_EQ(run.countNamed("privacyPanel"), 1u);
    EXPECT_DOUBLE_EQ(run.scene()->privacyScreen().group->y, 0);
    EXPECT_EQ(run.scene()->settingsScreen().group->numChildren(), 0u);
}

TEST(SettingsScreen, LogOutEndsTheSessionOnceAndClearsTheAccount) {
    RecordingServer server;
    // The script has to be in place before the run is made, because the stored account logs in at
    // once. Any target other than log-in and log-out gets the list of children, with the same ids
    // and names as the stored ones.
    server.script([](const RecordedRequest& r) {
        if (r.target == "/1/login") return ScriptedReply{200, R"({"objectId":"u1","sessionToken":"r:sess9"})"};
        if (r.target == "/1/logout") return ScriptedReply{200, "{}"};
        return ScriptedReply{200, R"({"results":[{"objectId":"c1","name":"Ann","avatar":2,"gender":"girl"},)"
                                  R"({"objectId":"c2","name":"Bo","avatar":5,"gender":"boy"}]})"};
    });
    TempDir root;
    storeAccount(root.path(), "mum", "pw-secret-1");
    HeadlessOptions opt;
    opt.documentsDir = root.path();
    opt.config.parseControllerBase = server.base();
    {
        // The inner block ends this run before the next one opens the same folder, so the second
        // run starts from what the first left on disk.
        PanelRun run(opt);
        run.openArea();
        // Waiting for an empty queue alone could end before the first request has gone out; the
        // count of two also takes in the request that follows the log-in.
        ASSERT_TRUE(pumpUntil(run.h.engine(), [&] {
            return server.requests().size() >= 2 && run.h.engine().http().pending() == 0;
        }));
        ASSERT_TRUE(run.scene()->parseController().client().hasSession());
        // Drops the requests of the log-in, so that the count below is that of the log-out alone.
        server.clear();
        run.show("settingsScreen");
        run.h.clearEvents();

        // Two quick presses: one request to end the session, the writes done either way.
        ASSERT_TRUE(run.h.tapNamed("settingsLogoutBtn"));
        run.h.advance(30);
        ASSERT_TRUE(run.h.tapNamed("settingsLogoutBtn"));
        ASSERT_TRUE(pumpUntil(run.h.engine(), [&] { return run.h.engine().http().pending() == 0; }));
        // A second log-out request that went out late gets time to arrive, otherwise the count of
        // one could be taken too early.
        pumpFor(run.h.engine(), 0.2);
        auto reqs = server.requests();
        ASSERT_EQ(reqs.size(), 1u);
        EXPECT_EQ(reqs[0].method, "POST");
        EXPECT_EQ(reqs[0].target, "/1/logout");
        // The press wipes the token on the device, yet the request must still carry it, so it has
        // to be taken before the wipe.
        EXPECT_EQ(reqs[0].header("X-Parse-Session-Token"), "r:sess9");

        expectLoggedOut(run, {"pw-secret-1", "r:sess9"});
        auto& qv = *run.h.app().qvSettings;
        EXPECT_EQ(qv["childrensObjects"].size(), 2u) << "log-out leaves the children";
        EXPECT_EQ(qv.getNumber("activeChild"), 2);
        EXPECT_EQ(qv.getString("email"), "mum@example.org");
        // A log-out is announced under the phase "loggedIn" too. Both presses announce it and
        // write their log line, although only the first sends a request.
        auto loggedIn = run.h.phases("onQVState");
        EXPECT_EQ(std::count(loggedIn.begin(), loggedIn.end(), "loggedIn"), 2) << "one per press";
        EXPECT_EQ(run.h.engine().log().count("logged out"), 2u);
        EXPECT_NE(run.h.find("settingsPanel"), nullptr) << "the panel stays on the stage";
        EXPECT_NE(run.h.find("qvHUD"), nullptr) << "the top bar was rebuilt";
    }
    // The next run: no automatic log-in, and the cleared keys stay cleared.
    PanelRun again(opt);
    again.open();
    // Gives an automatic log-in the time to start, so that the empty list below means none was
    // tried.
    pumpFor(again.h.engine(), 0.2);
    EXPECT_TRUE(again.h.phases("onParseState").empty());
    EXPECT_EQ(again.h.app().qvSettings->getString("userName", "x"), "");
    EXPECT_EQ(again.h.app().qvSettings->getString("userObjectId", "x"), "");
}

TEST(SettingsScreen, LogOutWithNobodyLoggedInSendsNothing) {
    PanelRun run;
    run.openArea();
    run.show("settingsScreen");
    run.h.clearEvents();
    ASSERT_TRUE(run.h.tapNamed("settingsLogoutBtn"));
    // Checked straight after the tap with no pumping between, so a request could not have come and
    // gone unseen.
    EXPECT_EQ(run.h.engine().http().pending(), 0u);
    expectLoggedOut(run, {});
    EXPECT_EQ(run.h.phases("onQVState"), std::vector<std::string>{"loggedIn"});
    // No time has passed since the tap, so the settings must be written to disk within the press
    // itself.
    auto file = json::parse(fileText(run.h.app().qvSettings->path()));
    EXPECT_EQ(file["isLoggedIn"], false) << "saved";
    EXPECT_EQ(file["userName"], "");
}

// Against the real back end: a parent signs up, then logs out from the settings panel.
TEST(SettingsScreen, LogOutAgainstTheRealBackEnd) {
    LIVEPARSE_REQUIRE(1);
    HeadlessOptions opt;
    opt.config.parseControllerBase = env("PEMDOR_TEST_PARSE_URL_1");
    opt.config.parseControllerAppId = env("PEMDOR_TEST_PARSE_APP_ID_1");
    opt.config.parseControllerRestKey = env("PEMDOR_TEST_PARSE_REST_KEY_1");
    PanelRun run(opt);
    run.openArea();
    // The back end keeps its accounts between runs and takes a user name once, so each run needs a
    // new one.
    std::string user = "leaver-" + std::to_string(std::random_device{}());
    std::string password = "pw-" + std::to_string(std::random_device{}());
    run.h.app().app.dispatch("onParseState", "signUp",
                             {{"username", user}, {"password", password}, {"email", user + "@example.org"}});
    ASSERT_TRUE(pumpUntil(run.h.engine(), [&] { return run.h.engine().http().pending() == 0; }));
    auto& qv = *run.h.app().qvSettings;
    // These checks make the later ones count: without a real log-in, empty fields after the
    // log-out would prove nothing.
    ASSERT_TRUE(qv.getBool("isLoggedIn"));
    // Copied now because the log-out removes it from the settings, and both the later request and
    // the search for secrets need it.
    std::string token = qv.getString("userSessionToken");
    ASSERT_FALSE(token.empty());
    ASSERT_TRUE(run.scene()->globals().keyStore().get("userPassword").has_value());

    // Asks the server who owns the token, with the token written into the request by hand, so the
    // answer does not depend on what the app still remembers. The callback writes to a local,
    // which is why the lambda pumps until the reply is there.
    auto me = [&] {
        engine::HttpRequest req;
        req.method = "GET";
        req.url = opt.config.parseControllerBase + "/1/users/me";
        req.headers = {{"X-Parse-Application-Id", opt.config.parseControllerAppId},
                       {"X-Parse-REST-API-Key", opt.config.parseControllerRestKey},
                       {"X-Parse-Session-Token", token}};
        std::optional<engine::HttpReply> got;
        run.h.engine().http().request(req, [&](const engine::HttpReply& r) { got = r; });
        EXPECT_TRUE(pumpUntil(run.h.engine(), [&] { return got.has_value(); }));
        return got.value_or(engine::HttpReply{});
    };
    // The token works before the log-out, so its refusal afterwards is the work of the log-out.
    ASSERT_TRUE(me().ok());

    run.show("settingsScreen");
    run.h.clearEvents();
    ASSERT_TRUE(run.h.tapNamed("settingsLogoutBtn"));
    ASSERT_TRUE(pumpUntil(run.h.engine(), [&] { return run.h.engine().http().pending() == 0; }));
    expectLoggedOut(run, {password, token});
    EXPECT_EQ(run.h.phases("onQVState"), std::vector<std::string>{"loggedIn"});
    auto after = me();
    EXPECT_FALSE(after.ok()) << "the server no longer takes the old session";
    // 209 is Parse's code for an invalid session token; a request that failed for another reason,
    // such as a lost connection, does not pass.
    EXPECT_NE(after.body.find("209"), std::string::npos) << after.body;
}
