// The two Parse applications of the family area keep their sessions apart, against the real
// servers on loopback (started by ./test.sh). The REST client's server is reached through a
// recording relay of ours, so every header that reaches it can be read.
#include "app/QV/Classes/Screens/ChildScreensRun.h"
#include "engine/net/Pump.h"
#include "engine/net/RecordingServer.h"
#include "support/LiveParse.h"

#ifdef PEMDOR_DEBUG_TOOLS
#include "QV/Classes/TestingParse.h"
#endif

#include <gtest/gtest.h>

using namespace testsupport;
using nlohmann::json;
using liveparse::env;
using liveparse::unique;

namespace {

// Passes every request on to the server at `upstream` and keeps the answers it gives.
struct Relay {
    RecordingServer server;
    // The script runs on the server's side while the test reads `answers`, so both take this lock.
    std::mutex mutex;
    // One line for each request, in the form "GET /1/x -> 200 {...}"; the test splits the body off
    // again at the end.
    std::vector<std::string> answers;
    explicit Relay(const std::string& upstream) {
        server.script([this, upstream](const RecordedRequest& r) {
            httplib::Client client(upstream);
            client.set_read_timeout(20, 0);
            httplib::Headers headers;
            // Passes the headers on except those that belong to one connection. The client writes
            // its own Host and Content-Length, and httplib's server adds the four address and port
            // entries to a request itself. The X-Parse headers go through unchanged.
            for (const auto& [k, v] : r.headers)
                if (strcasecmp(k.c_str(), "Host") != 0 && strcasecmp(k.c_str(), "Content-Length") != 0 &&
                    strcasecmp(k.c_str(), "REMOTE_ADDR") != 0 && strcasecmp(k.c_str(), "REMOTE_PORT") != 0 &&
                    strcasecmp(k.c_str(), "LOCAL_ADDR") != 0 && strcasecmp(k.c_str(), "LOCAL_PORT") != 0)
                    headers.emplace(k, v);
            std::string type = r.header("Content-Type");
            httplib::Result res = r.method == "GET"    ? client.Get(r.target.c_str(), headers)
                                  : r.method == "POST" ? client.Post(r.target.c_str(), headers, r.body, type.c_str())
                                  : r.method == "PUT"  ? client.Put(r.target.c_str(), headers, r.body, type.c_str())
                                                       : client.Delete(r.target.c_str(), headers);
            ScriptedReply reply;
            // httplib gives an empty result when it gets no answer. The client then receives a 502
            // with a JSON body instead of waiting, and the failure is listed in `answers`.
            if (!res) {
                reply = {502, R"({"error":"relay"})"};
            } else {
                reply = {res->status, res->body};
            }
            // Taken only after the upstream call, so a slow server doesn't hold up a reader of the
            // list.
            std::lock_guard<std::mutex> lock(mutex);
            answers.push_back(r.method + " " + r.target + " -> " + std::to_string(reply.status) + " " + reply.body);
            return reply;
        });
    }
};

}  // namespace

TEST(TwoSessionsLive, FamilyLogInThenAvatarAndTestPanelNeverCarryTheOtherSession) {
    LIVEPARSE_REQUIRE();
    Relay relay(env("PEMDOR_TEST_PARSE_URL_2"));
    HeadlessOptions opt;
    liveparse::useServers(opt.config);
    // Set after useServers so that the relay's address is the one that remains. Only the REST
    // client goes through the relay.
    opt.config.parseRestBase = relay.server.base();
    ChildScreensRun r(opt);
    r.openArea();
    auto settled = [&] { return pumpUntil(r.h.engine(), [&] { return r.h.engine().http().pending() == 0; }); };

    // A parent of the first application with one child.
    const std::string user = unique("two-"), password = unique("pw-");
    r.h.app().app.dispatch("onParseState", "signUp",
                           {{"username", user}, {"password", password}, {"email", user + "@example.org"}});
    ASSERT_TRUE(settled());
    ASSERT_TRUE(r.qv().getBool("isLoggedIn"));
    r.h.app().app.dispatch("onParseState", "addChild",
                           {{"childName", "Kim"}, {"gender", "girl"}, {"ageYear", "2017"}, {"ageMonth", "4"}, {"ageDay", "9"}});
    ASSERT_TRUE(settled());

    // Log in through the family log-in screen.
    r.showScreen("loginScreen");
    auto& fields = r.scene()->loginScreen().fields();
    for (auto [field, text] : {std::pair{fields.usernameField(), user}, std::pair{fields.passwordField(), password}}) {
        fields.textInput().setFocus(field);
        fields.textInput().type(text);
        fields.textInput().press("return");
    }
    ASSERT_TRUE(r.h.tapNamed("loginButton"));
    ASSERT_TRUE(settled());
    r.h.advance(600);
    // Read after the log-in on the screen, because the session in use from here on is the one that
    // must not reach the relay.
    const std::string controllerToken = r.qv().getString("userSessionToken");
    const std::string controllerUser = r.qv().getString("userObjectId");
    // An empty token would make the searches below meaningless: find("") matches at 0 in any
    // string.
    ASSERT_FALSE(controllerToken.empty());
    ASSERT_EQ(r.qv()["childrensObjects"].size(), 1u);

    // Save an avatar in the chooser.
    r.showScreen("avatarScreen");
    ASSERT_TRUE(r.touchTile("avatarTile3"));
    ASSERT_TRUE(r.h.tapNamed("saveAvatar"));
    ASSERT_TRUE(settled());
    EXPECT_NE(r.h.engine().log().count("avatar of child"), 0u) << "the family account's own record took the avatar";

#ifdef PEMDOR_DEBUG_TOOLS
    // Press each button of the test panel.
    QV::Classes::TestingParse module(r.h.app());
    auto panel = module.newPanel();
    r.h.engine().stage().insert(panel);
    for (int i = 1; i <= 5; ++i) {
        ASSERT_TRUE(r.h.tapNamed("testingParseBtn_" + std::to_string(i)));
        // Settling after each button keeps the requests of one from mixing with those of the next.
        ASSERT_TRUE(settled());
    }
#endif

    auto seen = relay.server.requests();
    // With no requests the loop below would pass without having checked anything.
    ASSERT_FALSE(seen.empty()) << "nothing reached the REST client's application";
    for (const auto& q : seen) {
        EXPECT_NE(q.header("X-Parse-Session-Token"), controllerToken) << q.method << " " << q.target;
        EXPECT_EQ(q.target.find(controllerUser), std::string::npos) << "the other application's user id: " << q.target;
        // Searches all header values, so the token is also noticed under another name or inside a
        // longer value.
        for (const auto& [k, v] : q.headers) EXPECT_EQ(v.find(controllerToken), std::string::npos) << k;
        EXPECT_EQ(q.body.find(controllerToken), std::string::npos);
    }
    std::lock_guard<std::mutex> lock(relay.mutex);
    for (const auto& a : relay.answers) {
        // Cuts out the body. In "GET /1/x -> 200 {}" the arrow is at 9, the status at 12 and the
        // next space at 15, so the body starts at 16. The last argument turns off exceptions: a
        // body that isn't JSON gives a discarded value, which is no object and passes.
        auto body = json::parse(a.substr(a.find(' ', a.find("-> ") + 3) + 1), nullptr, false);
        // 209 is Parse's code for an invalid session token, the answer to expect if one
        // application were sent the other's session.
        EXPECT_FALSE(body.is_object() && body.contains("code") && body["code"] == 209) << a;
    }
}
