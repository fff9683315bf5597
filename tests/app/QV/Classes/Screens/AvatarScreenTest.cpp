// The avatar chooser and the awards panel through the headless app: paging, tile touches kept
// in the box file across a restart, "Save Avatar" on the wire, and an empty family.
#include "ChildScreensRun.h"
#include "engine/net/Pump.h"
#include "engine/net/RecordingServer.h"
#include "support/TempDir.h"
#include "support/Picture.h"

#include <gtest/gtest.h>

using namespace testsupport;
using nlohmann::json;

namespace {

// The sign is turned so that paging forward gives negative values: one page on is -170.
double contentX(engine::ScrollView* v) { return -v->scrollPosition().x; }

// Both screens page in the same way, so one test body runs on the names given here.
struct PagingCase {
    const char* screen;
    const char* forward;
    const char* back;
};

std::vector<RecordedRequest> withPath(RecordingServer& server, const std::string& prefix) {
    // Searching backwards from position 0 can only match at the very start, which makes rfind a
    // prefix test.
    std::vector<RecordedRequest> out;
    for (const auto& r : server.requests())
        if (r.target.rfind(prefix, 0) == 0) out.push_back(r);
    return out;
}

}  // namespace

TEST(AvatarScreens, ArrowsPageBy170WithinTheirEnds) {
    const PagingCase cases[] = {{"avatarScreen", "avatarForward", "avatarBack"},
                                {"awardsScreen", "awardsForward", "awardsBack"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        ChildScreensRun r;
        r.openArea();
        r.showScreen(c.screen);
        auto* view = std::string(c.screen) == "avatarScreen" ? r.scene()->avatarScreen().scrollView()
                                                            : r.scene()->awardsScreen().scrollView();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(r.h.tapNamed(c.back));
        r.h.advance(700);
        EXPECT_DOUBLE_EQ(contentX(view), 0) << "back at the start stays";
        // Three pages reach the end at -510; the fourth press is there to show that it goes no
        // further.
        for (double want : {-170.0, -340.0, -510.0, -510.0}) {
            ASSERT_TRUE(r.h.tapNamed(c.forward));
            r.h.advance(300);
            // A lower bound only: part of the way through the slide, the content must not have run
            // past its target.
            EXPECT_GT(contentX(view), want - 1) << "still sliding";
            r.h.advance(400);
            EXPECT_DOUBLE_EQ(contentX(view), want);
        }
        ASSERT_TRUE(r.h.tapNamed(c.back));
        r.h.advance(700);
        EXPECT_DOUBLE_EQ(contentX(view), -340);
        // The six are one press back, four forward and one back, so presses at either end are
        // counted too.
        EXPECT_GE(r.h.engine().log().count("Completed Scroll"), 6u);
    }
}

TEST(AvatarScreens, ChooserAndAwardsLayout) {
    ChildScreensRun r;
    r.openArea();
    // Child 2, Bo with avatar 7, is the active one, and the later checks read his entry at index
    // 1.
    r.seed({{"Ann", 2}, {"Bo", 7}}, 2);
    r.showScreen("awardsScreen");
    EXPECT_EQ(r.text("awardsTitle"), "Your Awards!!");
    // The save button belongs to the chooser alone.
    EXPECT_EQ(r.h.find("saveAvatar"), nullptr);
    for (int n = 1; n <= 14; ++n) ASSERT_NE(r.h.find("awardsTile" + std::to_string(n)), nullptr) << n;
    EXPECT_DOUBLE_EQ(r.h.find("awardsTile8")->y, 200);
    // Tile 14 is six steps of 168 from the left margin of 20, at x 1028.
    EXPECT_DOUBLE_EQ(r.h.find("awardsTile14")->x, 20 + 168 * 6);
    EXPECT_TRUE(savePicture(r.h.engine(), r.shotPath("awards-screen.png")));
    // Awards tiles take no touch: nothing is chosen.
    ASSERT_TRUE(r.touchTile("awardsTile3"));
    EXPECT_EQ(r.qv()["childrensObjects"][1][2], 7);
    // showScreen clears the record when it is done, so this covers just the tile touch.
    EXPECT_TRUE(r.qvEvents.empty());

    r.showScreen("avatarScreen");
    r.h.advance(300);
    EXPECT_EQ(r.h.find("awardsTitle"), nullptr) << "nothing of the awards panel stays";
    // Changing screens takes the old panel's objects away, unlike "exit" below, which leaves them
    // in place.
    EXPECT_EQ(r.scene()->awardsScreen().group->numChildren(), 0u);
    EXPECT_EQ(r.text("avatarTitle"), "Choose Your Avatar!!");
    EXPECT_EQ(r.text("saveAvatar"), "Save Avatar");
    EXPECT_DOUBLE_EQ(r.scene()->avatarScreen().group->y, 0);
    EXPECT_TRUE(savePicture(r.h.engine(), r.shotPath("avatar-chooser.png")));

    // "reset" and "exit" only hide the chooser.
    r.scene()->bus.dispatch("onQVState", "exit");
    EXPECT_FALSE(r.scene()->avatarScreen().group->isVisible);
    // The title can still be found, which tells hiding from removal.
    EXPECT_NE(r.h.find("avatarTitle"), nullptr);
}

TEST(AvatarScreens, ATileTouchIsKeptInTheBoxFileAcrossARestart) {
    // Declared outside the inner block, so the folder outlives the first run and the second one
    // opens the same box file.
    TempDir root;
    HeadlessOptions opt;
    opt.documentsDir = root.path();
    {
        ChildScreensRun r(opt);
        r.openArea();
        r.seed({{"Ann", 2}, {"Bo", 7}}, 2);
        r.showScreen("avatarScreen");
        // Tile 9 lies on the second page: one page forward, then the touch.
        ASSERT_TRUE(r.h.tapNamed("avatarForward"));
        r.h.advance(700);
        auto* frame = r.h.find("avatarTile9");
        ASSERT_NE(frame, nullptr);
        // The tile has moved with the scrolled page, so its own coordinates are converted to
        // content ones after the slide.
        engine::Point p = frame->localToContent(76, 84);
        // Down and up are sent separately, where touchTile sends both at once, so that the tint
        // between them can be read.
        r.h.engine().touchBegan(p.x, p.y);
        EXPECT_TRUE(frame->tint.has_value()) << "darkened while the finger is down";
        r.h.engine().touchEnded(p.x, p.y);
        EXPECT_FALSE(frame->tint.has_value());
        // The event goes out once and on the app bus; an event on the scene bus would add a
        // "scene:" entry.
        EXPECT_EQ(r.qvEvents, std::vector<std::string>{"app:changeAvatar"});
        EXPECT_EQ(r.qv()["childrensObjects"][1][2], 9);
        EXPECT_EQ(r.qv()["childrensObjects"][0][2], 2) << "only the active child changes";
        r.h.advance(700);
        EXPECT_EQ(r.imagePath("avatarPicture"), "images/qv/avatar/avatar-9.png") << "the badge follows";
    }
    // The first run has ended by now. Nothing is seeded here, so the values below can only come
    // from the stored box.
    ChildScreensRun again(opt);
    again.openArea();
    EXPECT_EQ(again.qv()["childrensObjects"][1][2], 9);
    EXPECT_EQ(again.qv()["activeChild"], 2);
    EXPECT_EQ(again.imagePath("avatarPicture"), "images/qv/avatar/avatar-9.png");
}

TEST(AvatarScreens, SaveAvatarSendsOneUpdatePerPressToEachBackEnd) {
    RecordingServer server;
    server.script([](const RecordedRequest&) { return ScriptedReply{200, R"({"updatedAt":"2026-01-01T10:00:00.000Z"})"}; });
    HeadlessOptions opt;
    // One server plays both back ends, and the path prefixes let withPath tell their requests
    // apart.
    opt.config.parseRestBase = server.base() + "/rest";
    opt.config.parseControllerBase = server.base() + "/family";
    ChildScreensRun r(opt);
    r.openArea();
    r.seed({{"Ann", 2}, {"Bo", 7}}, 2);
    r.qv()["userObjectId"] = "u1";  // a logged-in parent
    r.showScreen("avatarScreen");
    ASSERT_TRUE(r.touchTile("avatarTile4"));
    ASSERT_TRUE(r.h.tapNamed("saveAvatar"));
    // The second press comes before the first request is answered, and it must still send its own
    // update.
    ASSERT_TRUE(r.h.tapNamed("saveAvatar"));
    // Two presses to two back ends make four requests, and none may still be under way.
    ASSERT_TRUE(pumpUntil(r.h.engine(), [&] { return r.h.engine().http().pending() == 0 && server.requests().size() >= 4; }));
    // The extra time lets a surplus request arrive, so that the exact counts below mean something.
    pumpFor(r.h.engine(), 0.2);
    auto rest = withPath(server, "/rest/");
    auto family = withPath(server, "/family/");
    ASSERT_EQ(rest.size(), 2u) << "one per press";
    ASSERT_EQ(family.size(), 2u);
    for (const auto& q : rest) {
        EXPECT_EQ(q.method, "PUT");
        // The record id c2 is the one seed gave to the second child. The two back ends differ in
        // the case of the class name.
        EXPECT_EQ(q.target, "/rest/1/classes/Child/c2");
        EXPECT_EQ(json::parse(q.body), (json{{"avatar", 4}}));
    }
    for (const auto& q : family) {
        EXPECT_EQ(q.method, "PUT");
        EXPECT_EQ(q.target, "/family/1/classes/child/c2");
        EXPECT_EQ(json::parse(q.body), (json{{"avatar", 4}}));
    }
    EXPECT_GE(r.h.engine().log().count("avatar record id: c2"), 2u);
}

TEST(AvatarScreens, ThePlaceholderChildIsSentAsItIsAndNoChildSendsNothing) {
    RecordingServer server;
    server.reply(ScriptedReply{404, R"({"code":101,"error":"Object not found."})"});
    HeadlessOptions opt;
    // Both clients share one address here, so the single request counted below is the total for
    // the two of them.
    opt.config.parseRestBase = server.base();
    opt.config.parseControllerBase = server.base();
    ChildScreensRun r(opt);
    r.openArea();  // a fresh box: the placeholder child, not logged in
    r.showScreen("avatarScreen");
    ASSERT_TRUE(r.h.tapNamed("saveAvatar"));
    ASSERT_TRUE(pumpUntil(r.h.engine(), [&] { return server.requests().size() >= 1 && r.h.engine().http().pending() == 0; }));
    auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 1u) << "the family account has no such record: only the REST client's request";
    EXPECT_EQ(reqs[0].target, "/1/classes/Child/objectId");
    // No tile was touched, so the 4 is the avatar the fresh box already holds.
    EXPECT_EQ(json::parse(reqs[0].body), (json{{"avatar", 4}}));

    // The list is emptied while the chooser is open, so its tiles and button can still be pressed
    // with no child behind them.
    r.qv()["childrensObjects"] = json::array();
    size_t lines = r.h.engine().log().lines().size();
    ASSERT_TRUE(r.touchTile("avatarTile3"));
    ASSERT_TRUE(r.h.tapNamed("saveAvatar"));
    pumpFor(r.h.engine(), 0.2);
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_TRUE(r.qv()["childrensObjects"].empty());
    EXPECT_TRUE(r.qvEvents.empty()) << "no changeAvatar without a child";
    // The tile and the button add one line each, hence 2.
    EXPECT_EQ(r.h.engine().log().lines().size(), lines + 2) << "one line per touch";
}

TEST(AvatarScreens, QuickDoublePressesNeitherStackNorOverrun) {
    ChildScreensRun r;
    r.openArea();
    r.showScreen("avatarScreen");
    // Asks again for the screen that is already showing.
    r.scene()->bus.dispatch("onQVState", "showScreen", {{"screen", "avatarScreen"}});
    r.h.advance(600);
    EXPECT_EQ(r.scene()->view->findAll("avatarTitle").size(), 1u) << "built afresh, not stacked";
    EXPECT_EQ(r.scene()->view->findAll("avatarTile1").size(), 1u);

    auto* view = r.scene()->avatarScreen().scrollView();
    // Eight presses come within 200, less than one slide takes. If each added its 170, the content
    // would end at -1360.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(r.h.tapNamed("avatarForward"));
        ASSERT_TRUE(r.h.tapNamed("avatarForward"));
        r.h.advance(50);
    }
    r.h.advance(700);
    EXPECT_GE(contentX(view), -510);
    // How many presses count isn't fixed, only that at least one page was turned and the end
    // wasn't passed.
    EXPECT_LE(contentX(view), -170);

    // Two touches on one tile: one change of the badge, which ends on that tile's avatar.
    ASSERT_TRUE(r.touchTile("avatarTile2"));
    ASSERT_TRUE(r.touchTile("avatarTile2"));
    // Twice the usual wait, long enough for two badge changes one after the other.
    r.h.advance(1400);
    EXPECT_EQ(r.qv()["childrensObjects"][0][2], 2);
    EXPECT_EQ(r.imagePath("avatarPicture"), "images/qv/avatar/avatar-2.png");
    // The picture that was faded out has to be gone, not merely covered.
    EXPECT_EQ(r.scene()->view->findAll("avatarPicture").size(), 1u);
}
