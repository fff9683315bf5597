/*
 * Sends a log-in through the app to a scripted server while the engine's log lines are fed into
 * the console, then searches the saved file. The reply to the log-in carries a token, any other
 * request gets one child record, and the rig's config supplies the two keys.
 */
#ifdef PEMDOR_DEBUG_TOOLS
// The debug console catches every log line of a real log-in and its children query, and
// what it saves holds no password, session token or key.
#include "Classes/Utils/_skrivlo.h"
#include "support/BackendRig.h"
#include "engine/net/RecordingServer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace testsupport;

TEST(SkrivloSecrets, ASavedConsoleHoldsNoPasswordTokenOrKey) {
    RecordingServer server;
    server.script([](const RecordedRequest& r) {
        if (r.target == "/1/login") return ScriptedReply{200, R"({"objectId":"u1","sessionToken":"r:tok-7f3a9c"})"};
        return ScriptedReply{200, R"({"results":[{"objectId":"c1","name":"Ann","avatar":3,"gender":"girl"}]})"};
    });
    AppConfig c;
    c.parseControllerAppId = "APPID-4471";
    c.parseControllerRestKey = "RESTKEY-9d21";
    BackendRig rig(server.base(), server.base(), c);
    Classes::Utils::_skrivlo console(rig.app(), [](const Classes::Utils::_skrivlo::Values&) {});
    auto print = console.init({});
    ASSERT_TRUE(console.active());
    rig.h->engine().log().setSink([&console](const std::string& line) { console.capture({line}); });

    rig.request("login", {{"username", "mum"}, {"password", "pw-secret-5521"}});
    ASSERT_TRUE(rig.settle());
    print({"after the log-in"});
    console.saveLog();
    // The sink holds a reference to the console, which is destroyed before the rig, so it must be
    // unhooked before the test ends.
    rig.h->engine().log().setSink(nullptr);

    std::ifstream in(console.logFile());
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string saved = ss.str();
    // These two finds come first because an empty file would pass the search below without proving
    // anything.
    ASSERT_NE(saved.find("after the log-in"), std::string::npos);
    ASSERT_NE(saved.find("login"), std::string::npos) << "the exchange's own lines were caught";
    for (const char* secret : {"pw-secret-5521", "r:tok-7f3a9c", "APPID-4471", "RESTKEY-9d21"})
        EXPECT_EQ(saved.find(secret), std::string::npos) << secret;
}
#endif
