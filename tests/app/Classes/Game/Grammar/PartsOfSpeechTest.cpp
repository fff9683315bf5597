/*
 * Plays the falling-words activity and checks its word table, its question, its scoring and the
 * ways a question ends. Tests of the subject's own route mostly go through GameRun, while those
 * that need a chosen training value or a bare scene bus use Solo and set the training before
 * start. The tests share one method: columnWhere reads randomWords and text to find a column that
 * is right or wrong for the current question, and the word is then tapped by its column name. A
 * right tap changes both the column and the question, so the column has to be looked up again
 * before the next tap.
 */
#include "Classes/Game/Grammar/PartsOfSpeech.h"
#include "GrammarFixture.h"
#include "support/GameRun.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>

using Classes::Game::Grammar::PartsOfSpeech;

namespace {
std::string lower(std::string s) {
    // std::tolower is undefined for negative values other than EOF, and a plain char may be
    // negative, hence the cast to unsigned char.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
// Gives null when no question is active or another activity is.
PartsOfSpeech* pos(GameRun& run) { return dynamic_cast<PartsOfSpeech*>(run.active()); }
// A column whose word is (or is not) of the asked kind, or 0.
int columnWhere(PartsOfSpeech& p, bool right) {
    // Comparing the match with the flag lets one loop serve both searches. If the question asks
    // for a noun, "tree" is found with right = true and "walk" with right = false; a column
    // holding 0 is skipped in both cases.
    for (int c = 1; c <= 4; ++c) {
        int n = p.randomWords[c - 1];
        if (n && (lower(PartsOfSpeech::words[n - 1].kind) == lower(p.text)) == right) return c;
    }
    return 0;
}
}  // namespace

TEST(PartsOfSpeech, WordsAndKindsTableIsTheFixedTen) {
    std::vector<std::pair<std::string, std::string>> want = {
        {"down", "preposition"}, {"flower", "noun"},   {"walk", "verb"},     {"pretty", "adjective"},
        {"tree", "noun"},        {"drink", "verb"},    {"below", "preposition"}, {"little", "adjective"},
        {"often", "adverb"},     {"quickly", "adverb"},
    };
    ASSERT_EQ(PartsOfSpeech::words.size(), want.size());
    // The order is checked too, because randomWords refers to these entries by position: number 2
    // is "flower".
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(PartsOfSpeech::words[i].word, want[i].first);
        EXPECT_EQ(PartsOfSpeech::words[i].kind, want[i].second);
    }
    struct Case {
        const char* kind;
        const char* title;
    };
    // The prefix must bring its own article and trailing space: "Tap an " + "Adverb" + " word"
    // gives the title.
    for (auto c : {Case{"verb", "Tap a Verb word"}, Case{"preposition", "Tap a Preposition word"},
                   Case{"noun", "Tap a Noun word"}, Case{"adjective", "Tap an Adjective word"},
                   Case{"adverb", "Tap an Adverb word"}})
        EXPECT_EQ(PartsOfSpeech::prefixOf(c.kind) + PartsOfSpeech::labelOf(c.kind) + " word", c.title);
}

TEST(PartsOfSpeech, StartShowsFourDistinctWordsAndAsksAKindOnScreen) {
    GameRun run{grammarOptions()};
    run.enter("partsOfSpeech");
    auto* p = pos(run);
    ASSERT_NE(p, nullptr);
    std::set<int> distinct(p->randomWords.begin(), p->randomWords.end());
    EXPECT_EQ(distinct.size(), 4u);
    // Needed beside the count of four, since three words and one empty column would also make four
    // distinct numbers.
    EXPECT_EQ(distinct.count(0), 0u);
    const double W = run.h.app().screen.dW, H = run.h.app().screen.dH;
    for (int c = 1; c <= 4; ++c) {
        auto* w = run.h.find("posWord" + std::to_string(c));
        ASSERT_NE(w, nullptr);
        // On a screen 1024 wide the columns stand at 184.32 for the first up to 829.44 for the
        // fourth.
        EXPECT_NEAR(w->x, (-0.03 + 0.21 * c) * W, 1e-6);
        EXPECT_GT(w->y, 0.05 * H);  // falling since the scene opened
        EXPECT_LT(w->y, 0.12 * H);
        EXPECT_EQ(static_cast<engine::Text*>(w)->size, 50);
    }
    EXPECT_NE(columnWhere(*p, true), 0);
    // The loop keeps the last onGrammar event, which is the question now on screen. It carries the
    // kind in lower case, while the label and title use the capitalised form.
    auto grammar = run.h.appEvents();
    std::string asked;
    for (auto& e : grammar)
        if (e.phase == "onGrammar") asked = e.str("question");
    EXPECT_EQ(asked, lower(p->text));
    auto* title = static_cast<engine::Text*>(run.h.find("HUDText"));
    const std::string article = asked == "adjective" || asked == "adverb" ? "Tap an " : "Tap a ";
    EXPECT_EQ(title->text, article + p->text + " word");
    EXPECT_EQ(static_cast<engine::Text*>(run.h.find("posScore"))->text, "Score: 0");
    EXPECT_EQ(static_cast<engine::Text*>(run.h.find("posLabel"))->text, p->text);
}

TEST(PartsOfSpeech, OnItsOwnRouteRightTapsAskAgainAndWrongTapsCostFifty) {
    GameRun run{grammarOptions()};
    run.enter("partsOfSpeech");
    auto* p = pos(run);
    ASSERT_NE(p, nullptr);
    run.h.clearEvents();
    int wrong = columnWhere(*p, false);
    ASSERT_NE(wrong, 0);
    ASSERT_TRUE(run.h.tapNamed("posWord" + std::to_string(wrong)));
    ASSERT_TRUE(run.h.tapNamed("posWord" + std::to_string(wrong)));  // still falling, still judged
    EXPECT_EQ(p->score, -100);
    int right = columnWhere(*p, true);
    ASSERT_NE(right, 0);
    ASSERT_TRUE(run.h.tapNamed("posWord" + std::to_string(right)));
    // Two wrong taps at 50 each gave -100, so the right tap is worth 100. The score may go below
    // zero.
    EXPECT_EQ(p->score, 0);
    EXPECT_EQ(static_cast<engine::Text*>(run.h.find("posScore"))->text, "Score: 0");
    // The order is part of the check: the win burst comes before the verdict, and the closing
    // onGrammar asks the next question.
    EXPECT_EQ(run.h.phases(), (std::vector<std::string>{"onWrongAnswer", "onWrongAnswer", "onParticleWin",
                                                        "onCorrectAnswer", "onGrammar"}));
    expectReports(run.h, {"onWrongAnswer", "onWrongAnswer", "onCorrectAnswer"}, "Part of Speech", "Reading");
    // The column is refilled and the question goes on for good.
    EXPECT_NE(p->randomWords[right - 1], 0);
    // Well past the 1500 ms after which a mixed run would end the question; here the same activity
    // must still be active.
    run.h.advance(5000);
    EXPECT_EQ(run.count("activityController"), 0u);
    EXPECT_EQ(pos(run), p);
}

TEST(PartsOfSpeech, RightWordSpinsAwayAndTakesNoSecondTap) {
    GameRun run{grammarOptions()};
    run.enter("partsOfSpeech");
    auto* p = pos(run);
    int right = columnWhere(*p, true);
    // Holds a share of the word, because it is taken off its parent when the spin ends and is
    // still examined after that. Finding it again by name could return the new word of the column.
    auto word = run.h.find("posWord" + std::to_string(right))->shared_from_this();
    double x = word->x, y = word->y;
    run.h.clearEvents();
    run.h.tap(x, y);
    run.h.advance(250);
    // Caught mid-spin at 250 ms, with a tolerance of 40 degrees. By 550 ms the word must be gone
    // from its group.
    EXPECT_NEAR(word->rotation, 540, 40);
    EXPECT_LT(word->xScale, 0.7);
    EXPECT_FALSE(word->hasTouchListeners());  // the spinning word takes no second tap
    EXPECT_EQ(run.h.phases("onQVState").size(), 1u);
    run.h.advance(300);
    EXPECT_EQ(word->parent(), nullptr);
}

TEST(PartsOfSpeech, MixedRunEndsOnceAfterTheFirstRightTap) {
    // Every value the controller mixes ends the question 1500 ms after the first right tap.
    for (std::string training : {"playAll", "all", "someOtherValue"}) {
        Solo<PartsOfSpeech> s;
        (*s.h.app().ztSettings)["training"] = training;
        s.start();
        auto& p = s.act;
        int right = columnWhere(p, true);
        ASSERT_NE(right, 0);
        s.h.tapNamed("posWord" + std::to_string(right));
        s.h.advance(700);
        // A later right tap in the last 1500 ms counts, but the question still ends once.
        if (int again = columnWhere(p, true)) s.h.tapNamed("posWord" + std::to_string(again));
        // Brings the time since the first right tap to 1490 ms, just short of the end; the next 30
        // ms pass 1500. A second tap at 700 ms must not move that moment, and the long wait
        // afterwards shows that no second end follows.
        s.h.advance(790);
        EXPECT_EQ(s.sceneCount("questionFinished"), 0u) << training;
        s.h.advance(30);
        EXPECT_EQ(s.sceneCount("questionFinished"), 1u) << training;
        s.h.advance(3000);
        EXPECT_EQ(s.sceneCount("questionFinished"), 1u) << training;
        EXPECT_EQ(s.act.group->numChildren(), 0u);
    }
}

TEST(PartsOfSpeech, HomeDuringTheEndCancelsItAndLeavesNothing) {
    Solo<PartsOfSpeech> s;
    (*s.h.app().ztSettings)["training"] = "playAll";
    s.start();
    s.h.tapNamed("posWord" + std::to_string(columnWhere(s.act, true)));
    s.h.advance(500);
    // Comes 500 ms into the 1500 ms end, while that timer is still pending.
    s.bus.dispatch("onGameState", "homeBtn");
    EXPECT_EQ(s.act.group->numChildren(), 0u);
    // The one child left on the layer is the activity's own group, which is emptied but stays.
    EXPECT_EQ(s.layer->numChildren(), 1u);
    // Long enough for the cancelled end and for a complete fall of about 30 seconds, so a leftover
    // timer or transition would have shown itself.
    s.h.advance(40000);
    EXPECT_EQ(s.sceneCount("questionFinished"), 0u);
    EXPECT_EQ(s.h.app().timers().activeCount(&s.act), 0u);
}

TEST(PartsOfSpeech, TeardownLeavesOtherTransitionsOfTheAppRunning) {
    Solo<PartsOfSpeech> s;
    (*s.h.app().ztSettings)["training"] = "playAll";
    // A burst piece of another component, in flight across the end of the question.
    auto star = engine::newCircle(s.layer.get(), 10, 10, 5, {});
    bool finished = false;
    // The move takes 3000 ms and starts before the question. The question ends at about 1500 ms,
    // and the waits add up to 3100 ms, so the callback runs just when the teardown cancels nothing
    // but the activity's own transitions.
    s.h.app().transitions().to(star, {.x = 500}, {.time = 3000, .onComplete = [&] {
                                   finished = true;
                                   star->removeSelf();
                               }});
    s.start();
    s.h.tapNamed("posWord" + std::to_string(columnWhere(s.act, true)));
    s.h.advance(1600);
    ASSERT_EQ(s.sceneCount("questionFinished"), 1u);
    s.h.advance(1500);
    EXPECT_TRUE(finished);
    EXPECT_EQ(star->parent(), nullptr);
}

TEST(PartsOfSpeech, PauseHoldsTheFallsAndANewWordFallsAtOnce) {
    Solo<PartsOfSpeech> s;
    (*s.h.app().ztSettings)["training"] = "partsOfSpeech";
    s.start();
    s.h.advance(1000);
    // Clears the events of the start, so that the emptiness check below sees the pause tap alone.
    s.h.clearEvents();
    ASSERT_TRUE(s.h.tapNamed("posPause"));
    EXPECT_TRUE(s.act.paused);
    // The button only pauses: no sound, no verdict.
    EXPECT_TRUE(s.h.appEvents().empty());
    EXPECT_FALSE(s.h.find("posPause")->isVisible);
    EXPECT_TRUE(s.h.find("posResume")->isVisible);
    int right = columnWhere(s.act, true);
    // Picks the next column, with 4 wrapping round to 1, so it is never the tapped one.
    int other = right % 4 + 1;
    double otherY = s.h.find("posWord" + std::to_string(other))->y;
    // A tap still counts during the pause and refills its column.
    s.h.tapNamed("posWord" + std::to_string(right));
    s.h.advance(2000);
    EXPECT_DOUBLE_EQ(s.h.find("posWord" + std::to_string(other))->y, otherY);
    // The refilled column falls while the others stay.
    auto all = s.act.group->findAll("posWord" + std::to_string(right));
    ASSERT_FALSE(all.empty());
    // The last match is taken because the tapped word and its replacement carry the same name. The
    // new word must have passed y = 68.4, although the pause is still on.
    EXPECT_GT(all.back()->y, 0.05 * 768 + 30);
    s.h.clearEvents();
    ASSERT_TRUE(s.h.tapNamed("posResume"));
    EXPECT_TRUE(s.h.appEvents().empty());
    s.h.advance(1000);
    EXPECT_GT(s.h.find("posWord" + std::to_string(other))->y, otherY);
}

TEST(PartsOfSpeech, AWordOffTheBottomIsReplacedWithoutAVerdict) {
    Solo<PartsOfSpeech> s;
    (*s.h.app().ztSettings)["training"] = "partsOfSpeech";
    s.start();
    std::string asked = s.act.text;
    s.h.advance(30100);  // column 1 has fallen off the bottom
    EXPECT_TRUE(s.appEvents("onQVState").empty());
    // A missed word leaves the question as it was; just the column gets a new word.
    EXPECT_EQ(s.act.text, asked);
    EXPECT_NE(s.act.randomWords[0], 0);
    auto* w = s.h.find("posWord1");
    ASSERT_NE(w, nullptr);
    // A replacement does not take the place of the first word exactly: it stands at 0.21 of the
    // width, 215.04, instead of 184.32, and has size 45 instead of 50.
    EXPECT_NEAR(w->x, 0.21 * 1024, 1e-6);
    EXPECT_EQ(static_cast<engine::Text*>(w)->size, 45);
    std::set<int> distinct(s.act.randomWords.begin(), s.act.randomWords.end());
    // The new word must differ from those still falling in the other three columns.
    EXPECT_EQ(distinct.size(), 4u);
}
