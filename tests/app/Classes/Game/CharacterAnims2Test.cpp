/*
 * Checks the animated character in its badge: the frame numbers and timings of its sequences, and
 * how it reacts to right and wrong answers. Verdicts reach it as onGameState phases. A reaction
 * opens a busy window of about 1300 ms in which further verdicts are dropped. Characters of this
 * kind share that window within one app, so the tests also vary when a second one is set up and
 * whether the first still exists. The last test finds the character in the app's real scenes.
 */
#include "Classes/Game/CharacterAnims.h"
#include "Classes/Game/CharacterAnims2.h"
#include "support/HeadlessApp.h"
#include "support/Picture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using Classes::Game::CharacterAnims2;

// A character set up in a group of its own on a started app.
struct CharacterRig {
    // The order of these members matters: the layer needs the app's stage and the character needs
    // the app. They are destroyed in reverse, so the character goes before both.
    HeadlessApp h;
    engine::GroupPtr layer = engine::newGroup(&h.engine().stage(), "testLayer");
    CharacterAnims2 character{h.app()};
    CharacterRig() { character.staticInit({.scene = &h.app().app, .disp = layer.get()}); }
    void verdict(const std::string& phase) { h.app().app.dispatch("onGameState", phase); }
    std::string sequence() { return character.sprite->sequence(); }
};

TEST(CharacterAnims2, EverySequenceStaysWithinItsSheet) {
    auto sheet = CharacterAnims2::sheet();
    EXPECT_EQ(sheet->frameCount(), 35);
    for (auto& s : CharacterAnims2::sequences()) {
        SCOPED_TRACE(s.name);
        // Sheet frame numbers start at 1, so 0 is out of range and the last valid number equals
        // frameCount().
        for (int f : s.frames) {
            EXPECT_GE(f, 1);
            EXPECT_LE(f, sheet->frameCount());
        }
    }
    // Names count in text order: no10 comes right after no1.
    EXPECT_EQ(CharacterAnims2::frameNumber("blink7"), 7);
    // The sheet holds blink at 1 to 7, no at 8 to 21 and yes at 22 to 35. In text order no1 is
    // followed by no10 to no14 at 9 to 13, and only then by no2 at 14.
    EXPECT_EQ(CharacterAnims2::frameNumber("no1"), 8);
    EXPECT_EQ(CharacterAnims2::frameNumber("no10"), 9);
    EXPECT_EQ(CharacterAnims2::frameNumber("no2"), 14);
    EXPECT_EQ(CharacterAnims2::frameNumber("yes9"), 35);
    EXPECT_EQ(CharacterAnims2::frameNumber("no14"), 13);
    EXPECT_EQ(CharacterAnims2::frameNumber("yes1"), 22);
    EXPECT_EQ(CharacterAnims2::frameNumber("yes14"), 27);
    // Equal pictures share a cell.
    EXPECT_EQ(sheet->frames[0], sheet->frames[6]);
    // The frames vector starts at 0, hence the subtraction from the sheet number.
    EXPECT_EQ(sheet->frames[CharacterAnims2::frameNumber("yes1") - 1],
              sheet->frames[CharacterAnims2::frameNumber("yes14") - 1]);
}

TEST(CharacterAnims2, SequenceLengthsAndTimes) {
    struct Want {
        const char* name;
        size_t frames;
        double ms;
        int loops;
    };
    // Columns are name, number of frames, length in ms and loop count. A count of 0 goes with
    // endless repeating, as the idle blink needs.
    const Want wants[] = {{"blinking", 60, 1500, 0}, {"yes", 14, 1550, 1}, {"no", 14, 1100, 1}, {"standing", 1, 0, 1}};
    auto seqs = CharacterAnims2::sequences();
    // Sheet numbers in playing order: yes1 to yes14 and no1 to no14 by their text-order numbers.
    std::vector<int> blinking = {1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6};
    // 11 frames of movement and 49 of frame 7 make 60. At 1500 ms in all a frame lasts 25 ms, so
    // the eyes move for 275 ms and rest for 1225.
    blinking.insert(blinking.end(), 49, 7);
    const std::vector<std::vector<int>> frames = {
        blinking,
        {22, 28, 29, 30, 31, 32, 33, 34, 35, 23, 24, 25, 26, 27},
        {8, 14, 15, 16, 17, 18, 19, 20, 21, 9, 10, 11, 12, 13},
        {1},
    };
    // Fatal, because the loop uses one index for the sequences and for both lists of expected
    // values.
    ASSERT_EQ(seqs.size(), std::size(wants));
    for (size_t i = 0; i < seqs.size(); ++i) {
        EXPECT_EQ(seqs[i].name, wants[i].name);
        EXPECT_EQ(seqs[i].frames.size(), wants[i].frames) << wants[i].name;
        EXPECT_DOUBLE_EQ(seqs[i].timeMs, wants[i].ms) << wants[i].name;
        EXPECT_EQ(seqs[i].loopCount, wants[i].loops) << wants[i].name;
        EXPECT_EQ(seqs[i].frames, frames[i]) << wants[i].name;
    }
}

TEST(CharacterAnims2, SitsInItsBadgeAtTheTopRight) {
    CharacterRig rig;
    auto& badge = *rig.character.badge;
    EXPECT_DOUBLE_EQ(badge.x, 930);
    EXPECT_DOUBLE_EQ(badge.y, 100);
    EXPECT_DOUBLE_EQ(badge.xScale, 0.7);
    EXPECT_DOUBLE_EQ(badge.width(), 230);
    EXPECT_DOUBLE_EQ(rig.character.sprite->y, 50);
    EXPECT_DOUBLE_EQ(rig.character.sprite->xScale, 0.8);
}

TEST(CharacterAnims2, ReactsToVerdictsAndThenHoldsTheLastFrame) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, const char*>> verdicts;  // wait, then phase
        const char* sequence;
        double settleMs;
        bool playing;
        int sheetFrame;
    };
    // Sheet numbers of the pictures a case ends on. The nod and the shake end on their 14th
    // picture, which text order puts at 27 and 13.
    const int blink1 = 1, yes14 = 27, no14 = 13;
    // Waits count from the previous verdict and settleMs from the last. A second verdict at 500 or
    // 1270 ms falls inside the window and is dropped. One at 1400 ms is past it and takes over,
    // although the nod lasts 1550 ms and hasn't finished.
    const std::vector<Case> cases = {
        {"idle keeps blinking", {}, "blinking", 3000 + 400, true, blink1},
        {"a right answer nods, then holds", {{0, "onCorrectAnswer"}}, "yes", 2000, false, yes14},
        {"a wrong answer shakes, then holds", {{0, "onWrongAnswer"}}, "no", 2000, false, no14},
        {"a second verdict within the busy window is dropped", {{0, "onCorrectAnswer"}, {500, "onWrongAnswer"}},
         "yes", 2000, false, yes14},
        {"a verdict at the window's last moments is dropped too", {{0, "onCorrectAnswer"}, {1270, "onWrongAnswer"}},
         "yes", 2000, false, yes14},
        {"a verdict after the window cuts the nod short", {{0, "onCorrectAnswer"}, {1400, "onWrongAnswer"}}, "no",
         1400, false, no14},
        {"other phases change nothing", {{0, "questionFinished"}}, "blinking", 400, true, blink1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterRig rig;
        for (auto& [wait, phase] : c.verdicts) {
            rig.h.advance(wait);
            rig.verdict(phase);
        }
        rig.h.advance(c.settleMs);
        EXPECT_EQ(rig.sequence(), c.sequence);
        EXPECT_EQ(rig.character.sprite->isPlaying(), c.playing);
        // The picture: blink7 and blink1 are one.
        auto sheet = CharacterAnims2::sheet();
        // Compares the cells rather than the numbers. After 3400 ms of idling the blink is 400 ms
        // into its third round, on frame 7, while the case names frame 1; both share one cell.
        EXPECT_EQ(sheet->frames[rig.character.sprite->sheetFrame() - 1], sheet->frames[c.sheetFrame - 1]);
    }
}

TEST(CharacterAnims2, TwoRightAnswersHalfASecondApartGiveOneNod) {
    CharacterRig rig;
    rig.verdict("onCorrectAnswer");
    rig.h.advance(500);
    // At 500 ms the nod is about at its fifth frame, with 1550 / 14 = 111 ms to a frame. A restart
    // would drop it back to the first, which the comparison after the second verdict would catch.
    int frameBefore = rig.character.sprite->frame();
    rig.verdict("onCorrectAnswer");
    rig.h.advance(20);
    EXPECT_GE(rig.character.sprite->frame(), frameBefore);  // not restarted
    EXPECT_TRUE(rig.character.busy());
    // 500 + 20 + 900 = 1420 ms after the nod began, so the window has ended. Had the second answer
    // extended it to 1800 ms, the character would still be busy.
    rig.h.advance(900);
    EXPECT_FALSE(rig.character.busy());
}

TEST(CharacterAnims2, EveryCharacterOfTheRunSharesOneBusyWindow) {
    // The first character nods at 0 ms; then a second one, set up at `setUpAt`, hears a
    // verdict at `verdictAt` (both from the nod). The first one may have gone meanwhile.
    struct Case {
        const char* name;
        bool firstGone;
        double setUpAt, verdictAt;
        bool secondBlinks;   // right after its set-up
        bool secondReacts;   // shakes its head at the verdict
        bool firstReacts;    // when it is still there
    };
    // In the third case both characters hear the verdict at 1400 ms with the window closed. The
    // first one reacts and opens it again, so the second finds it busy and stays still.
    const std::vector<Case> cases = {
        {"set up inside the window it does not blink, and a verdict is dropped", false, 200, 1000, false, false, false},
        {"the window is the module's: it ends even when the first character has gone", true, 200, 1320, false, true, false},
        {"after the window one verdict gives one reaction, on the first", false, 200, 1400, false, false, true},
        {"set up after the window it blinks", true, 1400, 1500, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessApp h;
        engine::GroupPtr layer = engine::newGroup(&h.engine().stage(), "testLayer");
        auto first = std::make_unique<CharacterAnims2>(h.app());
        first->staticInit({.scene = &h.app().app, .disp = layer.get()});
        h.app().app.dispatch("onGameState", "onCorrectAnswer");
        ASSERT_EQ(first->sprite->sequence(), "yes");
        if (c.firstGone) {
            // Removes the character that opened the window while it may still be open. The window
            // must neither vanish nor stay shut for good because of that.
            first->dispose();
            first.reset();
        }
        h.advance(c.setUpAt);
        CharacterAnims2 second(h.app());
        second.staticInit({.scene = &h.app().app, .disp = layer.get()});
        EXPECT_EQ(second.sprite->isPlaying(), c.secondBlinks);
        // The second character has reacted to nothing yet, so being busy at 200 ms can only come
        // from the window that the first one opened.
        EXPECT_EQ(second.busy(), c.setUpAt < 1300);
        // Both times count from the nod, so only the difference is still to pass: 1320 - 200 =
        // 1120 ms in the second case.
        h.advance(c.verdictAt - c.setUpAt);
        h.app().app.dispatch("onGameState", "onWrongAnswer");
        EXPECT_EQ(second.sprite->sequence() == "no", c.secondReacts);
        if (first) {
            EXPECT_EQ(first->sprite->sequence() == "no", c.firstReacts);
        }
    }
}

TEST(CharacterAnims2, EachRunAndEachKindHasItsOwnWindow) {
    // Two apps alive at once in one process. Busy state held in a plain static would leak from one
    // to the other, and the check on b below would fail.
    HeadlessApp one, two;
    engine::GroupPtr layerOne = engine::newGroup(&one.engine().stage(), "testLayer");
    engine::GroupPtr layerTwo = engine::newGroup(&two.engine().stage(), "testLayer");
    CharacterAnims2 a(one.app()), b(two.app());
    a.staticInit({.scene = &one.app().app, .disp = layerOne.get()});
    b.staticInit({.scene = &two.app().app, .disp = layerTwo.get()});
    // The other kind of character listens to the same app. It must still nod at a verdict that has
    // just made the first kind busy.
    Classes::Game::CharacterAnims variant(one.app());
    variant.staticInit({.scene = &one.app().app, .disp = layerOne.get()});
    one.app().app.dispatch("onGameState", "onCorrectAnswer");
    EXPECT_EQ(a.sprite->sequence(), "yes");
    EXPECT_EQ(variant.sprite->sequence(), "yes") << "the badge-less character keeps a flag of its own";
    EXPECT_FALSE(b.busy()) << "another run is not touched";
    // The second app's character isn't held back by the window open in the first, so it reacts at
    // once.
    two.app().app.dispatch("onGameState", "onWrongAnswer");
    EXPECT_EQ(b.sprite->sequence(), "no");
}

TEST(CharacterAnims2, TheActivityAndSubjectMenuShowIt) {
    HeadlessApp h;
    h.advance(100);
    ASSERT_TRUE(h.tapNamed("playBtn"));
    h.advance(600);
    ASSERT_EQ(h.app().scenes().currentName(), "scenelevelmenu");
    EXPECT_NE(h.find("characterSprite"), nullptr);
    // The picture is taken only when the environment variable names a folder. Otherwise the test
    // runs on without it.
    if (const char* dir = std::getenv("PEMDOR_SHOT_DIR")) {
        EXPECT_TRUE(savePicture(h.engine(), std::filesystem::path(dir) / "subject-menu-character.png"));
    }
    ASSERT_TRUE(h.tapNamed("multiply"));
    // Gives the change of scene time to finish, so that the old scene's character is gone before
    // the count.
    h.advance(900);
    ASSERT_EQ(h.app().scenes().currentName(), "scenegame");
    auto all = h.engine().stage().findAll("characterSprite");
    EXPECT_EQ(all.size(), 1u);  // the subject menu's went with its scene
}

}  // namespace
