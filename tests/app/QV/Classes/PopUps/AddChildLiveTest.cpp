// The add-a-child pop-up against the real Parse server on loopback (started by ./test.sh,
// which sets PEMDOR_TEST_PARSE_*): the child typed in arrives as a record. Skipped without it.
#include "AddChildRun.h"
#include "support/LiveParse.h"
#include "engine/net/Pump.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

using namespace testsupport;
using nlohmann::json;
using liveparse::env;

namespace {
}  // namespace

TEST(AddChildLive, TheChildTypedInArrivesOnTheBackEnd) {
    LIVEPARSE_REQUIRE(1);
    HeadlessOptions opt;
    opt.config.parseControllerBase = env("PEMDOR_TEST_PARSE_URL_1");
    opt.config.parseControllerAppId = env("PEMDOR_TEST_PARSE_APP_ID_1");
    opt.config.parseControllerRestKey = env("PEMDOR_TEST_PARSE_REST_KEY_1");
    AddChildRun r(opt);
    r.open();
    auto settle = [&] { return pumpUntil(r.h.engine(), [&] { return r.h.engine().http().pending() == 0; }); };
    std::string stamp = std::to_string(std::chrono::system_clock::now().time_since_epoch().count());
    r.h.app().app.dispatch("onParseState", "signUp",
                           {{"username", "pop-up parent " + stamp}, {"password", "pw-add-child"},
                            {"email", "parent" + stamp + "@example.org"}});
    ASSERT_TRUE(settle());
    ASSERT_TRUE(r.qv().getBool("isLoggedIn"));

    r.sceneRecorder = r.scene()->bus.listen("onQVState", [&](const engine::Event& e) { r.sceneEvents.push_back(e); });
    r.showAgain();
    r.typeInto(r.fields().nameField(), "Zoë \"Z\" O'Neil");
    r.fields().dayField()->setText(" 5");
    r.typeInto(r.fields().monthField(), "3");
    r.typeInto(r.fields().yearField(), "2019");
    ASSERT_TRUE(r.h.tapNamed("girl"));
    ASSERT_TRUE(r.h.tapNamed("avatarTile4"));
    r.pressAdd();
    ASSERT_EQ(r.requests().size(), 1u);
    // The record, then the relation and the children query, whose reply rebuilds the list.
    auto arrived = [&] {
        const auto& l = r.qv()["childrensObjects"];
        return r.h.engine().http().pending() == 0 && l.is_array() && l.size() == 1 && l[0].size() > 3 &&
               l[0][3].is_string() && l[0][3] != "objectId";
    };
    ASSERT_TRUE(pumpUntil(r.h.engine(), arrived)) << r.qv()["childrensObjects"].dump();

    // The children list now comes from the back end: the typed child with its record id.
    auto list = r.qv()["childrensObjects"];
    ASSERT_EQ(list.size(), 1u) << list.dump();
    EXPECT_EQ(list[0][0], "Zoë \"Z\" O'Neil");
    EXPECT_EQ(list[0][2], 4);
    EXPECT_EQ(list[0][4], "girl");
    ASSERT_TRUE(list[0][3].is_string());
    EXPECT_NE(list[0][3], "objectId");

    // The record itself, read behind the app's back.
    engine::HttpRequest req;
    req.url = env("PEMDOR_TEST_PARSE_URL_1") + "/1/classes/child/" + list[0][3].get<std::string>();
    req.headers = {{"X-Parse-Application-Id", opt.config.parseControllerAppId},
                   {"X-Parse-REST-API-Key", opt.config.parseControllerRestKey},
                   {"X-Parse-Session-Token", r.qv().getString("userSessionToken")}};
    std::optional<engine::HttpReply> got;
    r.h.engine().http().request(req, [&](const engine::HttpReply& reply) { got = reply; });
    ASSERT_TRUE(pumpUntil(r.h.engine(), [&] { return got.has_value(); }));
    ASSERT_TRUE(got->ok()) << got->status << " " << got->body;
    auto rec = json::parse(got->body);
    EXPECT_EQ(rec["name"], "Zoë \"Z\" O'Neil");
    EXPECT_EQ(rec["gender"], "girl");
    EXPECT_EQ(rec["avatar"], 4);
    EXPECT_EQ(rec["age"]["iso"], "2019-03-05T12:02:52.249Z");
}
