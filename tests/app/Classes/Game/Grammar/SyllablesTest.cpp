#include "Classes/Game/Grammar/Syllables.h"
#include "GrammarFixture.h"
#include "support/GameRun.h"

#include <gtest/gtest.h>

using Classes::Game::Grammar::Syllables;

namespace {
Syllables* syllables(GameRun& run) { return dynamic_cast<Syllables*>(run.active()); }

// Starts questions until the drawn word is the one asked for.
void startWith(Solo<Syllables>& s, const std::string& word) {
    for (int tries = 0; tries < 500; ++tries) {
        s.act.leaveScene();
        s.start();
        if (word == Syllables::table[s.act.numberWord - 1].word) return;
    }
    FAIL() << word << " never drawn";
}

// The x between elements a and a + 1 of the row (1-based, guards left out).
double gapAfter(Syllables& s, int a) { return (s.row[a].obj->x + s.row[a + 1].obj->x) / 2; }

void dropCircle(HeadlessApp& h, Syllables& s, size_t circle, double x) {
    auto c = s.separator[circle];
    h.engine().drag(c->x, c->y, x, s.rowY + 10);
}
}  // namespace

TEST(Syllables, WordTableAgreesRowByRow) {
    int perCount[4] = {};
    for (auto& r : Syllables::table) {
        std::string letters, split = r.split;
        int dots = 0;
        for (char c : split) {
            if (c == '.') ++dots;
            else letters += c;
        }
        EXPECT_EQ(letters, r.word) << r.split;
        EXPECT_EQ(dots, r.separators) << r.split;
        EXPECT_GE(letters.size(), 4u);
        EXPECT_LE(letters.size(), 11u);
        ++perCount[r.separators];
    }
    EXPECT_EQ(perCount[1], 14);
    EXPECT_EQ(perCount[2], 11);
    EXPECT_EQ(perCount[3], 8);
    EXPECT_STREQ(Syllables::table[0].split, "PLAY.ER");
    EXPECT_STREQ(Syllables::table[32].split, "E.QUIV.A.LENT");
}

TEST(Syllables, StartLaysTheWordOutWithItsCircles) {
    GameRun run{grammarOptions()};
    run.enter("syllables");
    auto* s = syllables(run);
    ASSERT_NE(s, nullptr);
    auto& entry = Syllables::table[s->numberWord - 1];
    const int m = static_cast<int>(std::string(entry.word).size());
    ASSERT_EQ(s->row.size(), static_cast<size_t>(m + 2));
    EXPECT_DOUBLE_EQ(s->slotX.front(), -1.2 * 1024);
    EXPECT_DOUBLE_EQ(s->slotX.back(), 1.2 * 1024);
    for (int k = 2; k <= m; ++k) EXPECT_NEAR(s->row[k].obj->x - s->row[k - 1].obj->x, 70, 1e-9);
    EXPECT_DOUBLE_EQ(s->row[1].obj->y, 0.4 * 768);
    ASSERT_EQ(s->separator.size(), static_cast<size_t>(entry.separators));
    for (int j = 1; j <= entry.separators; ++j) {
        EXPECT_DOUBLE_EQ(s->separator[j - 1]->x, 0.35 * 1024 + 100 * j);
        EXPECT_DOUBLE_EQ(s->separator[j - 1]->y, 0.8 * 768);
    }
    EXPECT_EQ(static_cast<engine::Text*>(run.h.find("syllablesHint"))->text, "Separate the syllables with the circles");
    EXPECT_EQ(static_cast<engine::Text*>(run.h.find("HUDText"))->text, "Syllables");
    EXPECT_EQ(run.count("onSyllables"), 1u);
}

TEST(Syllables, CircleDropsInsertDotsByCentreAndAwayDropsStay) {
    Solo<Syllables> s;
    startWith(s, "TOGETHER");
    auto& sy = s.act;
    // Away from the word: the circle lies where it was dropped.
    auto c0 = sy.separator[0];
    s.h.engine().drag(c0->x, c0->y, 200, 650);
    EXPECT_DOUBLE_EQ(c0->x, 200);
    EXPECT_EQ(sy.arrangement(), "TOGETHER");
    // Over the first letter, left of the second's centre: the dot goes after the first letter.
    dropCircle(s.h, sy, 0, sy.row[1].obj->x + 5);
    EXPECT_EQ(sy.arrangement(), "T.OGETHER");
    EXPECT_EQ(sy.row.size(), 11u);  // laid out again, one longer
    // Right of the last element's centre: at the end.
    dropCircle(s.h, sy, 0, sy.row[sy.row.size() - 2].obj->x + 20);
    EXPECT_EQ(sy.arrangement(), "T.OGETHER.");
    EXPECT_TRUE(sy.separator.empty());
    EXPECT_FALSE(sy.done);
    EXPECT_TRUE(s.appEvents("onQVState").empty());
}

TEST(Syllables, ADroppedCircleGoesAfterTheElementsWhoseCentreItPassed) {
    // Its dot follows every element whose centre x is at most the circle's, but at least the first.
    struct Case {
        const char* name;
        int element;  // the letter (1-based) whose centre the drop is measured from
        double dx;
        const char* arrangement;
    };
    const std::vector<Case> cases = {
        {"left of the first letter's centre", 1, -20, "T.OGETHER"},
        {"on the first letter's centre", 1, 0, "T.OGETHER"},
        {"just left of the second letter's centre", 2, -1, "T.OGETHER"},
        {"on the second letter's centre", 2, 0, "TO.GETHER"},
        {"right of the last letter's centre", 8, 20, "TOGETHER."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Solo<Syllables> s;
        startWith(s, "TOGETHER");
        dropCircle(s.h, s.act, 0, s.act.row[c.element].obj->x + c.dx);
        EXPECT_EQ(s.act.arrangement(), c.arrangement);
    }
}

TEST(Syllables, SlidingDotsReachTheSplitAndEndTheQuestion) {
    Solo<Syllables> s;
    startWith(s, "PHOTO");
    auto& sy = s.act;
    dropCircle(s.h, sy, 0, sy.row[1].obj->x + 5);  // P.HOTO
    ASSERT_EQ(sy.arrangement(), "P.HOTO");
    // Slide the dot right past H and O: one swap per move.
    auto dot = sy.row[2].obj;
    s.h.engine().drag(dot->x, dot->y, sy.slotX[4] + 10, dot->y, 12);
    EXPECT_EQ(sy.arrangement(), "PHO.TO");
    EXPECT_TRUE(sy.done);
    s.h.advance(250);
    EXPECT_DOUBLE_EQ(dot->x, sy.slotX[4]);
    auto bursts = s.sceneEvents("particles");
    ASSERT_EQ(bursts.size(), 3u);
    EXPECT_EQ(bursts[1].num("x"), 0.25 * 1024);
    EXPECT_EQ(bursts[2].num("x"), 0.75 * 1024);
    expectReports(s.h, {"onCorrectAnswer"}, "QVG3-A06-Syllable", "Syllable");
    EXPECT_EQ(s.appEvents("onGameState", "onWrongAnswer").size(), 0u);
    // Nothing reacts any more.
    double x = dot->x;
    s.h.engine().drag(dot->x, dot->y, dot->x - 200, dot->y);
    EXPECT_DOUBLE_EQ(dot->x, x);
    s.h.advance(1700);
    EXPECT_EQ(s.sceneCount("questionFinished"), 1u);
    EXPECT_EQ(s.act.group->numChildren(), 0u);
}

TEST(Syllables, OneSeparatorWordIsRightWhenItsCircleLandsInTheGap) {
    GameRun run{grammarOptions()};
    run.enter("syllables");
    auto* s = syllables(run);
    ASSERT_NE(s, nullptr);
    // Answer whatever came: drop each circle into the gap its split wants, left to right.
    std::string split = Syllables::table[s->numberWord - 1].split;
    int lettersBefore = 0;
    for (char c : split) {
        if (c != '.') {
            ++lettersBefore;
            continue;
        }
        // Elements before the gap: the letters so far plus the dots already placed.
        int elements = lettersBefore + static_cast<int>(std::count(split.begin(), split.end(), '.') - s->separator.size());
        dropCircle(run.h, *s, 0, gapAfter(*s, elements) - 1);
    }
    EXPECT_EQ(s->arrangement(), split);
    EXPECT_TRUE(s->done);
    run.h.advance(2100);
    EXPECT_EQ(run.count("activityController"), 2u);
}

TEST(Syllables, HomeAfterTheRightSplitSendsNoEnd) {
    Solo<Syllables> s;
    startWith(s, "EVIL");
    dropCircle(s.h, s.act, 0, s.act.row[1].obj->x + 5);
    ASSERT_TRUE(s.act.done);
    s.bus.dispatch("onGameState", "homeBtn");
    s.h.advance(3000);
    EXPECT_EQ(s.sceneCount("questionFinished"), 0u);
    EXPECT_EQ(s.h.app().timers().activeCount(&s.act), 0u);
}
