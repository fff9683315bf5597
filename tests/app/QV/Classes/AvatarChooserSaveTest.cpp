// "Save Avatar" of the older chooser against the real Parse server on loopback (started by
// ./test.sh, which sets PEMDOR_TEST_PARSE_*). Without it the test is skipped.
#include "QV/Classes/Avatar.h"
#include "support/BackendRig.h"

#include "support/LiveParse.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace testsupport;
using nlohmann::json;

namespace {

// Follows one avatar change from tile to server: it registers a parent, adds a child over REST,
// presses tile 12, taps save and reads the Child record back. Three copies of the avatar are
// compared separately: the settings in memory, the settings file and the server's record. The
// press alters only the first and the save tap only the last. The settings are therefore saved
// before the chooser opens, so that the file holds a known old avatar, 1, to compare with at the
// end.
json boxFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    return json::parse(in, nullptr, false);
}

}  // namespace

TEST(OlderAvatarChooserSave, TileThenSaveUpdatesTheChildRecordAndLeavesTheBoxFile) {
    LIVEPARSE_REQUIRE();
    AppConfig config;
    liveparse::useServers(config);
    BackendRig rig(config.parseControllerBase, config.parseRestBase, config);

    // A parent with one child on the REST client's application.
    std::string user = liveparse::unique("older-");
    bool done = false;
    rig.rest->registerNewUser({{"username", user}, {"password", liveparse::unique("pw-")}, {"email", user + "@example.org"}},
                              [&](const auto&) { done = true; });
    ASSERT_TRUE(pumpUntil(rig.h->engine(), [&] { return done; }));
    ASSERT_TRUE(rig.settle());
    ASSERT_TRUE(rig.qv().getBool("isLoggedIn")) << rig.allLog();
    // Starting from an empty list puts the new child at index 0, which is what the size check and
    // activeChild = 1, counted from 1, rely on.
    rig.qv()["childrensObjects"] = json::array();
    done = false;
    rig.rest->addAChildToParentAccount("", "Dee", "girl", json::array({"9", "3", "2017"}), 6,
                                       [&](const auto&) { done = true; });
    ASSERT_TRUE(pumpUntil(rig.h->engine(), [&] { return done; }));
    ASSERT_EQ(rig.qv()["childrensObjects"].size(), 1u) << rig.allLog();
    std::string childId = rig.qv()["childrensObjects"][0][3];
    rig.qv()["activeChild"] = 1;
    ASSERT_TRUE(rig.globals->save());
    const auto boxPath = rig.qv().path();
    ASSERT_EQ(boxFile(boxPath)["childrensObjects"][0][2], 1);

    int changes = 0;
    auto counter = QV::Classes::Old::engineBus(rig.app()).listen("changeAvatar", [&](const engine::Event&) { ++changes; });
    QV::Classes::QVAvatar chooser(rig.app(), rig.rest.get());
    auto panel = chooser.group;
    rig.h->engine().stage().insert(panel);
    // Tile 12 comes into the window after two pages.
    for (int i = 0; i < 2; ++i) {
        // A page turn takes 600 ms, so 650 ms lets one finish before the next tap.
        ASSERT_TRUE(rig.h->tapNamed("avatarForward"));
        rig.h->advance(650);
    }
    auto* tile = panel->find("avatarTile12");
    ASSERT_NE(tile, nullptr);
    auto p = tile->localToContent(153 / 2.0, 168 / 2.0);
    rig.h->engine().touchBegan(p.x, p.y);
    rig.h->engine().touchEnded(p.x, p.y);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(rig.qv()["childrensObjects"][0][2], 12);

    ASSERT_TRUE(rig.h->tapNamed("saveAvatar"));
    // This has to be counted before settle(), which lets the request complete.
    EXPECT_EQ(rig.h->engine().http().pending(), 1u) << "one request for one tap";
    ASSERT_TRUE(rig.settle());
    std::optional<QV::Classes::Models::ParseResult> got;
    // The settings already hold 12 since the press, so only a fresh read from the server proves
    // that the save arrived.
    rig.rest->getRecord("Child", childId, [&](const auto& r) { got = r; });
    ASSERT_TRUE(pumpUntil(rig.h->engine(), [&] { return got.has_value(); }));
    EXPECT_EQ(got->response["avatar"], 12) << got->response.dump();
    EXPECT_EQ(boxFile(boxPath)["childrensObjects"][0][2], 1) << "the chooser leaves the saving to the badge";
    EXPECT_NE(rig.allLog().find("Parse update avatar record function fired"), std::string::npos);
}
