// The older avatar chooser on a headless stage: paging, tile touches and what they write.
#include "QV/Classes/Avatar.h"
#include "QV/Classes/Awards.h"
#include "QV/Classes/HUD-old/AvatarDisplay.h"
#include "QV/Classes/Old/OverlaySwitch.h"
#include "app/QV/FamilyRun.h"
#include "engine/net/Pump.h"
#include "engine/net/RecordingServer.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <fstream>

using nlohmann::json;
using QV::Classes::QVAvatar;
using QV::Classes::QVAwards;

namespace {

// Drives the older avatar chooser without a window: paging, tile touches, unusable active children
// and the save request. Most tests build a ChooserRun, which fills the settings, constructs the
// chooser, puts its panel on the stage and records the changeAvatar events. A tile press writes
// slot 2 of the active child's entry and sends that event, while the save tap is a separate step
// that sends a request. The last two tests open the chooser through the overlay of a whole
// FamilyRun, to follow the save and the event to their far ends.
struct ChooserRun {
    HeadlessApp h{{.start = false}};
    std::vector<engine::Event> sent;
    // Members are initialised in the order they are declared, so the app and the vector must stand
    // above this listener, whose callback captures this and appends to sent.
    engine::ListenerHandle recorder =
        QV::Classes::Old::engineBus(h.app()).listen("changeAvatar", [this](const engine::Event& e) { sent.push_back(e); });
    std::unique_ptr<QVAvatar> chooser;
    engine::GroupPtr panel;

    explicit ChooserRun(json children = json::array({json::array({"Ann", 3, 4, "rec-ann", "girl"}),
                                                    json::array({"Bo", 3, 2, "rec-bo", "boy"})}),
                        json activeChild = 2) {
        auto& qv = *h.app().qvSettings;
        qv["childrensObjects"] = std::move(children);
        // activeChild counts from 1 while the list counts from 0, so the default 2 means Bo, who
        // is entry(1).
        qv["activeChild"] = std::move(activeChild);
        chooser = std::make_unique<QVAvatar>(h.app());
        panel = chooser->group;
        h.engine().stage().insert(panel);
    }
    engine::ScrollView& scroller() { return *dynamic_cast<engine::ScrollView*>(panel->find("avatarTileScrollView")); }
    double contentX() { return scroller().contentGroup()->x; }
    engine::Image& tile(int n) { return *dynamic_cast<engine::Image*>(panel->find("avatarTile" + std::to_string(n))); }
    // The centre of tile n on the stage, as the content now lies.
    engine::Point tileCentre(int n) {
        auto& t = tile(n);
        return t.localToContent(t.w / 2, t.h / 2);
    }
    // Calls the tile's listener directly instead of going through the stage. That way a test can
    // deliver a Cancelled phase, or reach a tile that lies outside the scroll window.
    void touch(int n, engine::TouchPhase phase) {
        auto p = tileCentre(n);
        auto& t = tile(n);
        t.touchListener()({phase, p.x, p.y, p.x, p.y, &t});
    }
    json entry(size_t i) { return (*h.app().qvSettings)["childrensObjects"][i]; }
    size_t logCount(const std::string& part) {
        size_t n = 0;
        // The comparison adds 0 or 1, so a line that contains the text twice still counts once.
        for (const auto& l : h.engine().log().lines()) n += l.find(part) != std::string::npos;
        return n;
    }
};

}  // namespace

TEST(OlderAvatarChooser, ArrowsPageTheContentIn600ms) {
    ChooserRun r;
    std::vector<double> seen;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(r.h.tapNamed("avatarForward"));
        r.h.advance(300);
        // Sampled halfway through the scroll: even in motion the content must not pass its left
        // end at -510. The 1e-9 only absorbs rounding.
        EXPECT_GT(r.contentX(), -510.0 - 1e-9);
        r.h.advance(350);
        seen.push_back(r.contentX());
    }
    // Each tap moves 170 units, and three of them reach the end at -510. The fourth stays there
    // but still runs as a scroll, hence four completion lines in the log.
    EXPECT_EQ(seen, (std::vector<double>{-170, -340, -510, -510}));
    EXPECT_EQ(r.logCount("Completed Scroll"), 4u);
    ASSERT_TRUE(r.h.tapNamed("avatarBack"));
    r.h.advance(650);
    EXPECT_DOUBLE_EQ(r.contentX(), -340);
    EXPECT_DOUBLE_EQ(r.scroller().contentGroup()->y, 0);

    // A new run starts at 0, the other end, where a back tap has nowhere to go.
    ChooserRun fresh;
    ASSERT_TRUE(fresh.h.tapNamed("avatarBack"));
    fresh.h.advance(650);
    EXPECT_DOUBLE_EQ(fresh.contentX(), 0);
}

TEST(OlderAvatarChooser, TileTouchSetsTheActiveChildsAvatarAndSendsChangeAvatar) {
    ChooserRun r;
    // Tile 9 sits in the second row; a real press and release on it.
    auto p = r.tileCentre(9);
    r.h.engine().touchBegan(p.x, p.y);
    // Checked before the release, because the press alone does the writing and sends the event.
    // The release only clears the tint, so the event count is still 1 at the end.
    EXPECT_EQ(r.entry(1)[2], 9);
    EXPECT_EQ(r.entry(0)[2], 4) << "only the active child changes";
    ASSERT_EQ(r.sent.size(), 1u);
    EXPECT_EQ(r.sent[0].name, "changeAvatar");
    ASSERT_TRUE(r.tile(9).tint.has_value());
    EXPECT_NEAR(r.tile(9).tint->a, 150 / 255.0, 1e-6);
    EXPECT_EQ(r.tile(9).tint->r, 0);
    r.h.engine().touchEnded(p.x, p.y);
    EXPECT_FALSE(r.tile(9).tint.has_value());
    EXPECT_EQ(r.sent.size(), 1u);
}

TEST(OlderAvatarChooser, CancelledTouchLeavesTheFrameBlackUntilATouchOnItEnds) {
    ChooserRun r;
    r.touch(3, engine::TouchPhase::Began);
    r.touch(3, engine::TouchPhase::Cancelled);
    ASSERT_TRUE(r.tile(3).tint.has_value());
    // A cancel does not clear the tint but raises it from the pressed 150/255 to solid black. It
    // goes only when a touch on this same tile ends.
    EXPECT_FLOAT_EQ(r.tile(3).tint->a, 1);
    EXPECT_FLOAT_EQ(r.tile(3).tint->g, 0);
    r.touch(5, engine::TouchPhase::Began);
    r.touch(5, engine::TouchPhase::Ended);
    EXPECT_TRUE(r.tile(3).tint.has_value()) << "another tile's touch leaves it";
    r.touch(3, engine::TouchPhase::Began);
    r.touch(3, engine::TouchPhase::Ended);
    EXPECT_FALSE(r.tile(3).tint.has_value());
    EXPECT_EQ(r.entry(1)[2], 3);
}

TEST(OlderAvatarChooser, DragStartingOnATileScrollsTheContent) {
    ChooserRun r;
    auto p = r.tileCentre(2);
    r.h.engine().drag(p.x, p.y, p.x - 200, p.y);
    // The content follows the finger by exactly 200 units and does not snap to a multiple of the
    // 170-unit page.
    EXPECT_DOUBLE_EQ(r.contentX(), -200);
}

TEST(OlderAvatarChooser, WithoutAnActiveChildItDrawsAndWritesNothing) {
    struct Case {
        const char* what;
        json children;
        json activeChild;
    };
    // Each row makes the active child impossible to resolve in another way. With one entry, index
    // 3 is past the end and 0 lies below the first, since counting starts at 1. In the last row
    // the index is good but the entry is a plain string.
    const Case cases[] = {
        {"empty list", json::array(), 1},
        {"index past the list", json::array({json::array({"Ann", 3, 4, "rec-ann", "girl"})}), 3},
        {"index below 1", json::array({json::array({"Ann", 3, 4, "rec-ann", "girl"})}), 0},
        {"entry not a list", json::array({"Ann"}), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ChooserRun r(c.children, c.activeChild);
        EXPECT_NE(r.panel->find("avatarTile14"), nullptr);
        EXPECT_NE(r.panel->find("avatarTitle"), nullptr);
        // Copied before the touch so that one comparison covers both the touch and the save tap.
        json before = (*r.h.app().qvSettings)["childrensObjects"];
        r.touch(7, engine::TouchPhase::Began);
        r.touch(7, engine::TouchPhase::Ended);
        ASSERT_TRUE(r.h.tapNamed("saveAvatar"));
        EXPECT_EQ((*r.h.app().qvSettings)["childrensObjects"], before);
        EXPECT_TRUE(r.sent.empty());
        EXPECT_EQ(r.logCount("no active child"), 2u) << "one line for the touch, one for the save";
        // Without a child the save gives up before any request is queued.
        EXPECT_EQ(r.h.engine().http().pending(), 0u);
    }
}

TEST(OlderAwardsPanel, PagesLikeTheChooserAndItsTilesTakeNoTouch) {
    HeadlessApp h{{.start = false}};
    QVAwards awards(h.app());
    auto panel = awards.group;
    h.engine().stage().insert(panel);
    auto* view = dynamic_cast<engine::ScrollView*>(panel->find("awardsTileScrollView"));
    ASSERT_NE(view, nullptr);
    for (int n = 1; n <= 14; ++n) EXPECT_FALSE(panel->find("awardsTile" + std::to_string(n))->hasTouchListeners());
    EXPECT_EQ(panel->find("saveAvatar"), nullptr);
    std::vector<double> seen;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(h.tapNamed("awardsForward"));
        h.advance(650);
        seen.push_back(view->contentGroup()->x);
    }
    EXPECT_EQ(seen, (std::vector<double>{-170, -340, -510, -510}));
    ASSERT_TRUE(h.tapNamed("awardsBack"));
    h.advance(650);
    EXPECT_DOUBLE_EQ(view->contentGroup()->x, -340);
}

TEST(OlderAvatarChooser, ScrollUnderWayStopsWhenThePanelGoes) {
    ChooserRun r;
    ASSERT_TRUE(r.h.tapNamed("avatarForward"));
    r.h.advance(200);
    // Taken before the chooser is destroyed, so that the position can still be read afterwards.
    auto content = r.scroller().contentGroup();
    double x = content->x;
    EXPECT_LT(x, 0);
    r.chooser.reset();
    // 200 + 700 ms is well past the 600 ms scroll. One that was still running would have moved the
    // content and logged its completion by now.
    r.h.advance(700);
    EXPECT_DOUBLE_EQ(content->x, x);
    EXPECT_EQ(r.logCount("Completed Scroll"), 0u);
}

TEST(OlderAvatarChooser, InTheFamilyAreaSaveGoesThroughTheFamilysClientWithThePlaceholderId) {
    testsupport::RecordingServer server;
    // Every request gets a 404, so the save tap ends in the client's error path.
    server.script([](const testsupport::RecordedRequest&) {
        return testsupport::ScriptedReply{404, R"({"code":101,"error":"Object not found."})"};
    });
    HeadlessOptions opt;
    // Set before FamilyRun is built from these options, so that its client talks to the recording
    // server.
    opt.config.parseRestBase = server.base();
    FamilyRun r(opt);
    r.open();
    QV::Classes::Old::overlaySwitch(r.h.app(), 4);
    r.h.advance(1100);
    // The first set-up's placeholder child: avatar 4, record id "objectId".
    ASSERT_TRUE(r.h.tapNamed("saveAvatar"));
    // Both conditions are needed. The server may have the request while its reply is still on the
    // way, and the last check is only meaningful once the client has dealt with that reply.
    ASSERT_TRUE(testsupport::pumpUntil(r.h.engine(), [&] { return server.requests().size() == 1 && r.h.engine().http().pending() == 0; }));
    auto req = server.requests().at(0);
    EXPECT_EQ(req.method, "PUT");
    EXPECT_EQ(req.target, "/1/classes/Child/objectId");
    EXPECT_EQ(json::parse(req.body), (json{{"avatar", 4}}));
    EXPECT_EQ((*r.h.app().qvSettings)["childrensObjects"][0][2], 4) << "an error reply changes nothing";
}

TEST(OlderAvatarChooser, TileTouchAloneReachesTheOlderBadgeAndTheBoxFile) {
    FamilyRun r;
    r.open();
    // The badge is the link between the touch and the file: it hears changeAvatar, fades to the
    // new picture and saves the settings. The chooser itself writes no file.
    QV::Classes::Old::AvatarDisplay badge(r.h.app());
    r.h.engine().stage().insert(badge.group);
    QV::Classes::Old::overlaySwitch(r.h.app(), 4);
    r.h.advance(1100);
    auto* tile = r.h.find("avatarTile9");
    ASSERT_NE(tile, nullptr);
    auto p = tile->localToContent(153 / 2.0, 168 / 2.0);
    r.h.engine().touchBegan(p.x, p.y);
    r.h.engine().touchEnded(p.x, p.y);
    // Leaves time for the badge's fade and save, which do not finish within the touch itself.
    r.h.advance(700);
    ASSERT_NE(badge.portrait().picture(), nullptr);
    EXPECT_EQ(badge.portrait().picture()->path, "images/qv/avatar/avatar-9.png");
    std::ifstream in(r.h.app().qvSettings->path());
    auto stored = json::parse(in, nullptr, false);
    EXPECT_EQ(stored["childrensObjects"][0][2], 9) << "saved by the badge, with no tap on Save Avatar";
}
