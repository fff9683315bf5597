// The back-end test panel: its layout, and its five requests against the real Parse server
// of the REST client on loopback (started by ./test.sh, which sets PEMDOR_TEST_PARSE_*).
#ifdef PEMDOR_DEBUG_TOOLS
#include "QV/Classes/TestingParse.h"
#include "support/LiveParse.h"

#include "support/BackendRig.h"
#include "support/Picture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <random>

using nlohmann::json;
using liveparse::env;
using liveparse::unique;
using QV::Classes::TestingParse;
using testsupport::BackendRig;

namespace {

// What the panel shows, object by object: enough to see that a tap changed nothing on it.
std::vector<std::string> describe(const engine::Group& panel) {
    // Gives one string for each direct child, in drawing order, so a moved, hidden, renamed or
    // reordered object makes two descriptions differ. Children of nested groups are not visited.
    std::vector<std::string> out;
    for (const auto& o : panel.children()) {
        std::string s = o->name + "@" + std::to_string(o->x) + "," + std::to_string(o->y);
        // A text's size is its font size: its measured box changes with the first drawing.
        if (auto* t = dynamic_cast<const engine::Text*>(o.get())) s += " '" + t->text + "' " + t->font + " " + std::to_string(t->size);
        if (auto* i = dynamic_cast<const engine::Image*>(o.get()))
            s += " " + i->path + " " + std::to_string(i->w) + "x" + std::to_string(i->h);
        s += o->isVisible ? "" : " hidden";
        out.push_back(s);
    }
    return out;
}

TEST(TestingParse, PanelHasTheBackgroundFiveButtonsAndSixLabels) {
    HeadlessApp h;
    TestingParse module(h.app());
    auto panel = module.newPanel();
    EXPECT_EQ(panel->parent(), nullptr) << "the caller inserts the group";
    h.engine().stage().insert(panel);

    auto* bg = dynamic_cast<engine::Image*>(panel->find("testingParseBg"));
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->path, "images/qv/settings/settings-bg.png");
    EXPECT_EQ(bg->x, 512);
    EXPECT_EQ(bg->y, 440);
    EXPECT_EQ(bg->w, 618);
    EXPECT_EQ(bg->h, 568);

    const std::pair<const char*, double> buttons[] = {
        {"about-btn", 270}, {"help-btn", 360}, {"privacy-btn", 450}, {"terms-btn", 540}, {"remove-profiles-btn", 630}};
    // Buttons are named from 1 and labels from 0, where label 0 is the title. Button 3 at y 450
    // therefore belongs to label 3, "Query Test", at y 440.
    for (int i = 0; i < 5; ++i) {
        auto* b = dynamic_cast<engine::Image*>(panel->find("testingParseBtn_" + std::to_string(i + 1)));
        ASSERT_NE(b, nullptr) << i;
        EXPECT_EQ(b->path, std::string("images/qv/settings/") + buttons[i].first + ".png");
        EXPECT_EQ(b->x, 512);
        EXPECT_EQ(b->y, buttons[i].second);
        EXPECT_EQ(b->w, 352);
        EXPECT_EQ(b->h, 78);
    }
    const std::pair<const char*, double> labels[] = {{"Parse Testing", 190},
                                                     {"Query object with relationTest", 260},
                                                     {"Query object Test", 360},
                                                     {"Query Test", 440},
                                                     {"Query Object Array test", 540},
                                                     {"Update Object Array test", 620}};
    for (int i = 0; i < 6; ++i) {
        auto* t = dynamic_cast<engine::Text*>(panel->find("testingParseLabel_" + std::to_string(i)));
        ASSERT_NE(t, nullptr) << i;
        EXPECT_EQ(t->text, labels[i].first);
        EXPECT_EQ(t->y, labels[i].second);
        EXPECT_EQ(t->x, 512);
        EXPECT_EQ(t->font, "MarkerFelt-Wide");
        EXPECT_EQ(t->size, 32);
        // No channel is below 0, so the sum is 0 only when all three are.
        EXPECT_EQ(t->fill.r + t->fill.g + t->fill.b, 0) << "black";
    }
    // One background, five buttons and six labels make 12, so nothing unnamed has been added.
    EXPECT_EQ(panel->numChildren(), 12u);

    std::string png = shotPath(ownShotDir(), "testing-parse.png");
    // When the variable is set, the picture goes to that folder instead of the test's own.
    if (const char* dir = std::getenv("PEMDOR_SHOT_DIR")) png = std::string(dir) + "/testing-parse.png";
    EXPECT_TRUE(savePicture(h.engine(), png));
}

TEST(TestingParse, ATapAfterTheModuleIsGoneSendsNothing) {
    HeadlessApp h;
    // Declared outside the block, so the panel and its buttons outlive the module that made them.
    engine::GroupPtr panel;
    {
        TestingParse module(h.app());
        panel = module.newPanel();
    }
    h.engine().stage().insert(panel);
    // The button is still there to be tapped, but its handler must notice that the module is gone.
    // A request would show as pending straight away.
    ASSERT_TRUE(h.tapNamed("testingParseBtn_3"));
    EXPECT_EQ(h.engine().http().pending(), 0u);
}

// Holds the app id and key of the second server, taken from the environment. Each rig gets a copy
// of the settings, so one device can be given record ids that the other does not have.
struct TestingParseLive : ::testing::Test {
    void SetUp() override {
        LIVEPARSE_REQUIRE(2);
        config.parseRestAppId = env("PEMDOR_TEST_PARSE_APP_ID_2");
        config.parseRestRestKey = env("PEMDOR_TEST_PARSE_REST_KEY_2");
    }
    // Every call makes a separate app, which the test uses as a separate device on the same
    // servers.
    std::unique_ptr<BackendRig> rig(AppConfig c) {
        return std::make_unique<BackendRig>(env("PEMDOR_TEST_PARSE_URL_1"), env("PEMDOR_TEST_PARSE_URL_2"), c);
    }
    // Waits for one call of the REST client to be answered.
    static QV::Classes::Models::ParseResult await(BackendRig& r,
                                                  const std::function<void(QV::Classes::Models::Parse::Done)>& call) {
        // The engine is run until the callback has filled this in. If no answer comes, the
        // expectation fails and the caller gets an empty result, so its own checks fail too
        // instead of reading nothing.
        std::optional<QV::Classes::Models::ParseResult> got;
        call([&](const QV::Classes::Models::ParseResult& res) { got = res; });
        EXPECT_TRUE(testsupport::pumpUntil(r.h->engine(), [&] { return got.has_value(); }));
        return got.value_or(QV::Classes::Models::ParseResult{});
    }
    AppConfig config;
};

TEST_F(TestingParseLive, EachButtonSendsOneRequestWhoseReplyGoesToTheLog) {
    // A parent with two children, made on one device...
    std::string user = unique("tester-"), password = unique("pw-");
    auto maker = rig(config);
    await(*maker, [&](auto done) {
        maker->rest->registerNewUser({{"username", user}, {"password", password}, {"email", user + "@example.org"}}, done);
    });
    // Registration may lead to further requests, so everything is left to finish before the log-in
    // flag is read.
    ASSERT_TRUE(maker->settle());
    ASSERT_TRUE(maker->qv().getBool("isLoggedIn")) << maker->allLog();
    // Emptied first, so that the list can only hold children added from here on.
    maker->qv()["childrensObjects"] = json::array();
    auto added = [&](const char* name, json birth) {
        auto r = await(*maker, [&](auto done) { maker->rest->addAChildToParentAccount("Child", name, "girl", birth, 3, done); });
        EXPECT_FALSE(r.error) << r.response.dump();
        return r.response.value("objectId", "");
    };
    std::string dee = added("Dee", json::array({"12", "3", "2017"}));
    // One part of this birth date, "12x", is not a number. The record is made all the same and its
    // id comes back.
    std::string eli = added("Eli", json::array({"3", "12x", "2016"}));
    // A reply without an id gives an empty string, which stops the test here, before the ids are
    // used as settings.
    ASSERT_EQ(dee.size(), 10u);
    ASSERT_EQ(eli.size(), 10u);

    // ...and a device whose panel is set to read the first and update the second.
    AppConfig c = config;
    c.parseTestRecordId = dee;
    c.parseTestArrayRecordId = eli;
    // The two record ids are in the settings before the app is made from them.
    auto dev = rig(c);
    await(*dev, [&](auto done) { dev->rest->login(user, password, done); });
    ASSERT_TRUE(dev->qv().getBool("isLoggedIn"));
    // Kept only to search the log for it at the end.
    const std::string token = dev->qv().getString(QV::kRestSessionTokenKey);
    dev->qv()["childrensObjects"] = json::array();

    // The module has to live through all the taps below, since its buttons do nothing once it is
    // gone.
    TestingParse module(dev->app());
    auto panel = module.newPanel();
    dev->h->engine().stage().insert(panel);
    const auto before = describe(*panel);

    struct Case {
        const char* startLine;
        const char* replyLine;
        std::vector<std::string> inReply, notInReply;
    };
    // In button order. The first two share a start line, so only the reply line tells them apart.
    // The relation query and the query for all must bring both children, the other two reads only
    // Dee. The update comes last, so the four reads see the records before it changes one.
    const Case cases[] = {
        {"start parse query object", "get records with relationship reply, status 200", {"Dee", "Eli"}, {}},
        {"start parse query object", "get record reply, status 200", {"Dee", dee}, {"Eli"}},
        {"start parse query", "get all records reply, status 200", {"Dee", "Eli"}, {}},
        {"start parse query an array", "get records with array containing reply, status 200", {"Dee"}, {"Eli"}},
        {"start parse update object array", "update array reply, status 200", {"updatedAt"}, {}},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("button " + std::to_string(i + 1));
        const Case& k = cases[i];
        // The log grows through the whole test, so only the lines from this index on belong to the
        // tap.
        size_t logFrom = dev->h->engine().log().lines().size();
        ASSERT_EQ(dev->h->engine().http().pending(), 0u);
        ASSERT_TRUE(dev->h->tapNamed("testingParseBtn_" + std::to_string(i + 1)));
        // Read straight after the tap, before the engine runs on, while the request is still
        // waiting.
        EXPECT_EQ(dev->h->engine().http().pending(), 1u) << "exactly one request";
        ASSERT_TRUE(dev->settle());
        std::vector<std::string> lines(dev->h->engine().log().lines().begin() + static_cast<long>(logFrom),
                                       dev->h->engine().log().lines().end());
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), k.startLine);
        std::string reply;
        // The line has to begin with the expected text, since rfind from position 0 can match only
        // there. If several do, the last one is kept.
        for (const auto& l : lines)
            if (l.rfind(k.replyLine, 0) == 0) reply = l;
        ASSERT_FALSE(reply.empty()) << "no line '" << k.replyLine << "' in:\n" << dev->allLog();
        for (const auto& s : k.inReply) EXPECT_NE(reply.find(s), std::string::npos) << s << " in " << reply;
        for (const auto& s : k.notInReply) EXPECT_EQ(reply.find(s), std::string::npos) << s << " in " << reply;
        // The replies go to the log alone: no label, picture or position may change.
        EXPECT_EQ(describe(*panel), before) << "the panel stays as it was";
        if (i == 0) {
            // The relation query is the one that rebuilds the local list of children.
            auto list = dev->qv()["childrensObjects"];
            ASSERT_EQ(list.size(), 2u);
            // An entry holds the name, the birth date, the 3 given when the child was added, the
            // record id and "girl", in that order. Index 3 is thus the id, which is all that is
            // compared for the second child.
            EXPECT_EQ(list[0], json::array({"Dee", {"12", "3", "2017"}, 3, dee, "girl"}));
            EXPECT_EQ(list[1][3], eli);
        } else {
            // The list keeps the two entries from the first button, neither doubled nor emptied by
            // the later replies.
            EXPECT_EQ(dev->qv()["childrensObjects"].size(), 2u) << "only the relation query changes the list";
        }
    }

    // The update added the three values to the second record, once each however often it runs.
    ASSERT_TRUE(dev->h->tapNamed("testingParseBtn_5"));
    // This is the second run of the update, after the one in the loop.
    ASSERT_TRUE(dev->settle());
    auto got = await(*dev, [&](auto done) { dev->rest->getRecord("Child", eli, done); });
    // Plain appending would have left six values after two runs. Three show that a value already
    // there is not added again.
    EXPECT_EQ(got.response["gamesPlayed"], json::array({"zub", 27, "game4"}));
    // The update must reach only the record named in its own setting, so the first child has no
    // such field.
    auto first = await(*dev, [&](auto done) { dev->rest->getRecord("Child", dee, done); });
    EXPECT_FALSE(first.response.contains("gamesPlayed"));

    // The whole log of the second device is searched, from its log-in to the last reply. Each of
    // these strings must hold something, because an empty one would be found at once.
    for (const std::string& secret : {password, token, config.parseRestAppId, config.parseRestRestKey})
        EXPECT_EQ(dev->allLog().find(secret), std::string::npos) << "the log holds a secret";
}

}  // namespace
#endif
