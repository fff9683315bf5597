/*
 * Tests two reward pop-ups which, on the phase newReward, offer stickers to drag onto a board and
 * keep the placed one in rewardsArray. Board takes either of them through the same path: init on
 * its own bus, dispatch the phase, drag a candidate, advance the clock, count the recorded phases.
 * A placement starts a wait that ends with the phase rewardFinished. The GameRun tests follow that
 * path inside a real activity scene, where leaving the scene or playing on must also work.
 */
#include "Classes/Rewards/RewardsPopUp.h"
#include "Classes/Rewards/RewardsPopUp_old.h"
#include "support/GameRun.h"
#include "support/HeadlessApp.h"
#include "support/Picture.h"

#include <gtest/gtest.h>

namespace {

using Classes::Rewards::RewardsPopUp;
using Classes::Rewards::RewardsPopUpOld;

// A pop-up on the stage of a headless app, with a bus of its own standing in for the scene's.
template <class PopUp>
struct Board {
    explicit Board(HeadlessOptions opt = {}) : h(std::move(opt)), popUp(h.app()) {
        popUp.init({.scene = &bus, .disp = &h.engine().stage()});
        rec = bus.listen("onGameState", [this](const engine::Event& e) { phases.push_back(e.phase); });
    }
    void reward() { bus.dispatch("onGameState", "newReward"); }
    // Gives a reference to the live settings entry, so a later size() includes stickers placed in
    // the meantime.
    engine::Json& earned() { return (*h.app().ztSettings)["rewardsArray"]; }
    // The pointers own nothing; fetch them anew once the board has been emptied.
    std::vector<engine::DisplayObject*> candidates() { return h.engine().stage().findAll("rewardSticker"); }
    size_t count(const std::string& phase) const { return std::count(phases.begin(), phases.end(), phase); }

    // The order of these members matters. popUp is built from h.app(), so h comes first; rec comes
    // last and is destroyed first, before the phases its callback writes to.
    HeadlessApp h;
    engine::Bus bus;
    PopUp popUp;
    std::vector<std::string> phases;
    engine::ListenerHandle rec;
};

// The sheet cells of the four candidates, left to right.
template <class PopUp>
std::vector<std::array<int, 4>> offered(Board<PopUp>& b) {
    std::vector<std::array<int, 4>> out;
    // The cast is unchecked and relies on every rewardSticker being an Image. value() throws if
    // one has no sheet cell.
    for (auto* s : b.candidates()) out.push_back(static_cast<engine::Image*>(s)->frameRect.value());
    return out;
}

TEST(RewardsPopUp, TheCandidatesComeFromTheCurrentSecondNotFromTheRunsSeed) {
    // Apps seeded differently at start, on one wall-clock second, offer the same stickers.
    Board<RewardsPopUp> a({.seed = 1}), b({.seed = 99});
    a.h.app().randomInt(1, 100);  // draws before the reward change nothing
    a.reward();
    b.reward();
    const auto first = offered(a);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(offered(b), first);

    // The rewards above came one frame into the run's first second, 2026-01-01 10:00:00 UTC.
    struct Case {
        double waitMs;  // after that
        std::time_t second;
        bool same;
    };
    // Only the whole second counts: 900 ms later the clock still reads 10:00:00 and the offer is
    // the same, while 1000 ms later it reads 10:00:01 and the offer differs.
    for (auto c : {Case{900, 0, true}, Case{1000, 1, false}, Case{5000, 5, false}}) {
        Board<RewardsPopUp> r({.seed = 7});
        r.h.advance(c.waitMs);
        ASSERT_EQ(r.h.engine().clock().epochSeconds(), 1767261600 + c.second);
        r.reward();
        EXPECT_EQ(offered(r) == first, c.same) << c.waitMs;
    }
    // A second reward in the same second offers the first one's stickers again.
    Board<RewardsPopUp> again({.seed = 5});
    again.reward();
    // Takes down the first offer, so that the comparison sees only the stickers of the second one.
    // The 500 ms that follow stay within the same second.
    again.popUp.leaveScene();
    again.h.advance(500);
    again.reward();
    EXPECT_EQ(offered(again), first);
}

TEST(RewardsPopUp, DropsOnTheBoardEdgesAreJudgedByTheCentre) {
    struct Case {
        double x, y;
        bool placed;
    };
    // The edges themselves are outside: a drop counts for 220 < x < 900 and 200 < y < 600. Each
    // pair tests one edge while the other coordinate stays well inside.
    const std::vector<Case> cases = {
        {220, 400, false}, {221, 400, true}, {900, 400, false}, {899, 400, true},
        {500, 200, false}, {500, 201, true}, {500, 600, false}, {500, 599, true},
    };
    for (const auto& c : cases) {
        // A fresh board for each drop, because after a placement the other stickers no longer
        // move.
        Board<RewardsPopUp> b;
        b.reward();
        auto stickers = b.candidates();
        ASSERT_EQ(stickers.size(), 4u);
        // The drag grabs the sticker at its own x and y, so the release point is also where its
        // centre ends up.
        b.h.engine().drag(stickers[1]->x, stickers[1]->y, c.x, c.y);
        EXPECT_EQ(b.earned().size(), c.placed ? 1u : 0u) << c.x << "," << c.y;
        EXPECT_EQ(b.count("particles"), c.placed ? 1u : 0u) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(stickers[1]->x, c.x) << "a sticker stays where it was dropped";
    }
}

TEST(RewardsPopUp, PlacedStickersComeBackAfterARestartInTheOrderEarned) {
    TempDir root;
    std::vector<std::pair<double, double>> places = {{300, 300}, {700, 500}};
    for (auto [x, y] : places) {
        // Each round is a new app on the same folder, so the second adds to the sticker saved by
        // the first.
        Board<RewardsPopUp> b({.documentsDir = root.path()});
        b.reward();
        auto s = b.candidates()[0];
        b.h.engine().drag(s->x, s->y, x, y);
        b.h.advance(2600);
        EXPECT_EQ(b.count("rewardFinished"), 1u);
        EXPECT_TRUE(b.candidates().empty()) << "the board is emptied";
    }
    Board<RewardsPopUp> b({.documentsDir = root.path()});
    ASSERT_EQ(b.earned().size(), 2u);
    b.reward();
    auto shown = b.h.engine().stage().findAll("earnedSticker");
    ASSERT_EQ(shown.size(), 2u);
    for (size_t i = 0; i < places.size(); ++i) {
        EXPECT_DOUBLE_EQ(shown[i]->x, places[i].first);
        EXPECT_DOUBLE_EQ(shown[i]->y, places[i].second);
    }
    // Earned stickers lie beneath the new candidates.
    auto& kids = b.popUp.group->children();
    // The position among the group's children is the drawing order: a lower index lies beneath a
    // higher one.
    auto at = [&](engine::DisplayObject* o) {
        return std::find_if(kids.begin(), kids.end(), [o](auto& k) { return k.get() == o; }) - kids.begin();
    };
    EXPECT_LT(at(shown[1]), at(b.candidates()[0]));
    const auto& log = b.h.engine().log().lines();
    EXPECT_NE(std::find(log.begin(), log.end(), "number of previous images =2"), log.end());
}

TEST(RewardsPopUp, AfterAPlacementTheOtherStickersNoLongerMove) {
    Board<RewardsPopUp> b;
    b.reward();
    auto s = b.candidates();
    b.h.engine().drag(s[0]->x, s[0]->y, 500, 400);
    double x = s[2]->x;
    // (600, 300) is on the board, so this sticker would be kept too if it could still be dragged.
    b.h.engine().drag(s[2]->x, s[2]->y, 600, 300);
    EXPECT_DOUBLE_EQ(s[2]->x, x);
    EXPECT_EQ(b.earned().size(), 1u);
}

TEST(RewardsPopUp, HomeDuringTheWaitCancelsItAndSendsNothing) {
    Board<RewardsPopUp> b;
    b.reward();
    auto s = b.candidates()[0];
    b.h.engine().drag(s->x, s->y, 500, 400);
    b.h.advance(1000);
    b.bus.dispatch("onGameState", "homeBtn");
    EXPECT_TRUE(b.popUp.group->children().empty());
    // 1000 + 3000 ms is well past the 2500 ms wait, so a wait still running would have sent its
    // phase.
    b.h.advance(3000);
    EXPECT_EQ(b.count("rewardFinished"), 0u);
    EXPECT_EQ(b.earned().size(), 1u) << "the placed sticker stays saved";
}

TEST(RewardsPopUp, LeavingTheActivitySceneDuringTheWaitLeavesNothingBehind) {
    GameRun run;
    run.enter("multiply");
    auto& zt = *run.h.app().ztSettings;
    // Already past the 500 questions needed, so the next right answer brings the stickers without
    // playing up to them.
    zt["numberOfQuestionsRight"] = 501;
    run.answerRight();
    auto* sticker = run.h.find("rewardSticker");
    ASSERT_NE(sticker, nullptr);
    run.h.engine().drag(sticker->x, sticker->y, 500, 400);
    if (const char* dir = std::getenv("PEMDOR_SHOT_DIR")) {
        run.h.advance(300);
        EXPECT_TRUE(savePicture(run.h.engine(), std::filesystem::path(dir) / "reward-sticker-placed.png"));
    }
    ASSERT_TRUE(run.h.tapNamed("homeBtn"));
    run.h.advance(3000);  // past the 2500 ms wait, with the scene gone
    EXPECT_EQ(run.count("rewardFinished"), 0u);
    EXPECT_NE(run.h.app().scenes().currentName(), "scenegame");
}

TEST(RewardsPopUp, ARunOf520QuestionsGoesThroughTheRewardAndOn) {
    GameRun run;
    run.enter("multiply");
    auto& zt = *run.h.app().ztSettings;
    std::vector<std::string> scenePhases;
    auto rec = run.scene()->bus.listen("onGameState", [&](const engine::Event& e) { scenePhases.push_back(e.phase); });
    int rewards = 0;
    int started = 1;  // the first question stands
    // Each pass either places a sticker or answers a question, and started grows only when a new
    // question stands. The answer that brings the reward leaves no balloons and is not counted
    // there; the sticker branch counts the question that follows it. The ASSERTs end the loop if
    // play stops.
    while (started < 520) {
        if (auto* sticker = run.h.find("rewardSticker")) {
            ++rewards;
            run.h.engine().drag(sticker->x, sticker->y, 560, 420);
            run.h.advance(2600);
            ASSERT_NE(run.balloons(), nullptr) << "play goes on after the sticker";
            ++started;
            continue;
        }
        ASSERT_NE(run.balloons(), nullptr) << "question " << started;
        run.answerRight();
        if (run.balloons()) ++started;
    }
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(std::count(scenePhases.begin(), scenePhases.end(), "rewardFinished"), 1);
    EXPECT_EQ(zt["rewardsArray"].size(), 1u);
    EXPECT_NE(run.balloons(), nullptr);
}

TEST(RewardsPopUpOld, SharedGateFirstStickerOnlyAndTimer) {
    Board<RewardsPopUpOld> b;
    auto& zt = *b.h.app().ztSettings;
    EXPECT_TRUE(zt.getBool("piecesTouchable"));
    b.reward();
    auto s = b.candidates();
    b.h.engine().drag(s[0]->x, s[0]->y, 500, 400);
    EXPECT_FALSE(zt.getBool("piecesTouchable"));
    zt["piecesTouchable"] = true;  // the sound player opens the gate again after a prompt
    b.h.engine().drag(s[1]->x, s[1]->y, 600, 300);
    // Here the gate is a shared setting and not the pop-up's own, so opening it lets the second
    // sticker move. Keeping it is decided separately, and the array stays at one entry.
    EXPECT_DOUBLE_EQ(s[1]->x, 600) << "the second sticker moves";
    EXPECT_EQ(b.earned().size(), 1u) << "only the first is kept";
    // 2200 ms is still within the wait, and 400 more take it past 2500.
    b.h.advance(2200);
    EXPECT_EQ(b.count("rewardFinished"), 0u);
    b.h.advance(400);
    EXPECT_EQ(b.count("rewardFinished"), 1u);
}

TEST(RewardsPopUpOld, StaticInitMakesAHiddenGroupOutsideTheParent) {
    HeadlessApp h;
    engine::Bus bus;
    RewardsPopUpOld p(h.app());
    // Counted after construction, so the last check shows that staticInit itself adds nothing to
    // the stage, although the stage is passed as disp.
    auto before = h.engine().stage().children().size();
    p.staticInit({.scene = &bus, .disp = &h.engine().stage()});
    ASSERT_NE(p.group, nullptr);
    EXPECT_FALSE(p.group->isVisible);
    EXPECT_EQ(p.group->parent(), nullptr);
    EXPECT_EQ(h.engine().stage().children().size(), before);
}

}  // namespace
