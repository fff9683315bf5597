// The family scene sets the back-end controller up before it asks for an automatic log-in,
// so the request really reaches the back end.
#include "app/QV/FamilyRun.h"
#include "engine/net/Pump.h"
#include "engine/net/RecordingServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

using namespace testsupport;
using nlohmann::json;

TEST(FamilySceneBackend, AStoredAccountLogsInAgainThroughTheController) {
    // The log-in is answered once the area has been entered, as on a device, where the reply
    // comes long after the slide; otherwise the entry's report would overtake it at random.
    std::atomic<bool> entered{false};
    RecordingServer server;
    server.script([&entered](const RecordedRequest& r) {
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (r.target == "/1/login" && !entered && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (r.target == "/1/login") return ScriptedReply{200, R"({"objectId":"u1","sessionToken":"r:t"})"};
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
    entered = true;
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
