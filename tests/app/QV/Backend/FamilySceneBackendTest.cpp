// The family scene sets the back-end controller up before it asks for an automatic log-in,
// so the request really reaches the back end.
#include "../FamilyRun.h"
#include "engine/net/Pump.h"
#include "engine/net/RecordingServer.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace testsupport;
using nlohmann::json;

TEST(FamilySceneBackend, AStoredAccountLogsInAgainThroughTheController) {
    RecordingServer server;
    server.script([](const RecordedRequest& r) {
        // The log-in answers once the scene's entry has shown the report: an answer that came
        // within the entry's slide would be overruled by the entry, which the test is not about.
        if (r.target == "/1/login") return ScriptedReply{200, R"({"objectId":"u1","sessionToken":"r:t"})", "application/json", 300};
        return ScriptedReply{200, R"({"results":[{"objectId":"c1","name":"Ann","avatar":3,"gender":"girl"}]})"};
    });
    TempDir root;
    std::filesystem::create_directories(root.path() / "documents" / "boxes");
    std::ofstream(root.path() / "documents" / "boxes" / "qvSettings.box")
        << R"({"isLoggedIn": true, "userName": "mum", "userPassword": "pw1", "userObjectId": "u1"})";
    HeadlessOptions opt;
    opt.documentsDir = root.path();
    opt.config.parseControllerBase = server.base();
    FamilyRun run(opt);
    run.open();
    ASSERT_TRUE(pumpUntil(run.h.engine(), [&] { return server.requests().size() >= 2 && run.h.engine().http().pending() == 0; }));
    auto reqs = server.requests();
    EXPECT_EQ(reqs[0].target, "/1/login");
    EXPECT_EQ(json::parse(reqs[0].body), (json{{"username", "mum"}, {"password", "pw1"}}));
    auto& qv = *run.h.app().qvSettings;
    EXPECT_TRUE(qv.getBool("isLoggedIn"));
    EXPECT_EQ(qv["childrensObjects"].size(), 1u);
    EXPECT_EQ(qv["activeScreen"], 12);
    EXPECT_EQ(run.h.engine().log().count("pw1"), 0u);
    EXPECT_EQ(run.h.engine().log().count("r:t"), 0u);
}
