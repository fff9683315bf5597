/*
 * Tests the two grammar questions about tenses, which share the Tenses base: one asks which tense
 * a whole sentence is in, the other asks for the word missing from it. The drawn entry is looked
 * up in Sentences, and its answer text tells the helpers which button to tap. Both lay the
 * sentence out on two lines, report each tap on a wrong button and end some time after the right
 * one. The last test plays them mixed inside the whole game and leaves through the home button
 * while it runs.
 */
#include "Classes/Game/Grammar/TensesSentences.h"
#include "Classes/Game/Grammar/TensesWords.h"
#include "Classes/Game/Sentences.h"
#include "GrammarFixture.h"
#include "support/GameRun.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using Classes::Game::Sentences;
using Classes::Game::TenseWord;
using Classes::Game::Grammar::Tenses;
using Classes::Game::Grammar::TensesSentences;
using Classes::Game::Grammar::TensesWords;

namespace {
// The text must match exactly, including a trailing space where the data has one. Without a match
// the result is options.size(), which is not a valid index.
size_t rightButton(Tenses& t, const std::string& answer) {
    for (size_t i = 0; i < t.options.size(); ++i)
        if (t.options[i].answer == answer) return i;
    return t.options.size();
}
bool tapButton(HeadlessApp& h, Tenses& t, size_t i) {
    // Reads the position at the moment of the tap, so a button that is falling is hit where it is
    // now.
    auto& img = t.options[i].image;
    h.tap(img->x, img->y);
    return true;
}
// The word texts on screen, with their tops, in order.
std::vector<engine::DisplayObject*> pieces(Tenses& t) {
    // These pointers do not own the texts. Once the sentence is drawn anew the list has to be
    // fetched again, as the fill-the-blank test does after the right answer.
    std::vector<engine::DisplayObject*> out;
    for (auto& c : t.group->children())
        if (c->name == "tenseWord" || c->name == "tenseBlank") out.push_back(c.get());
    return out;
}
// The fill-the-blank title of each tense.
const std::map<std::string, std::string> kTitles = {
    {"past", "Past Tense"}, {"present", "Present Tense"}, {"future", "Future Tense"}};
}  // namespace

TEST(Tenses, TwoLineLayoutSplitsAndCentresTheLines) {
    struct Case {
        size_t n, first;
    };
    // The first line takes half the pieces, rounded up. With five it holds widths 100, 110 and
    // 120, together 330, so it starts at 512 - 165 = 347. x is the left edge of a piece here, not
    // its centre.
    for (auto c : {Case{5, 3}, Case{6, 3}, Case{1, 1}, Case{2, 1}}) {
        std::vector<engine::DisplayPtr> ps;
        for (size_t i = 0; i < c.n; ++i) ps.push_back(std::make_shared<engine::Rect>(100 + 10 * i, 5));
        Tenses::twoLineLayout(ps, 512, 200, 300);
        double w1 = 0;
        for (size_t i = 0; i < c.first; ++i) w1 += ps[i]->width();
        EXPECT_DOUBLE_EQ(ps[0]->x, 512 - w1 / 2) << c.n;
        for (size_t i = 0; i < c.n; ++i) EXPECT_EQ(ps[i]->y, i < c.first ? 200 : 300) << c.n;
        for (size_t i = 1; i < c.first; ++i) EXPECT_DOUBLE_EQ(ps[i]->x, ps[i - 1]->x + ps[i - 1]->width());
    }
}

TEST(TensesSentences, ThreeButtonsAndThreeWrongsThenTheRightOne) {
    Solo<TensesSentences> s;
    s.start();
    auto& t = s.act;
    // entry counts from 1.
    auto& item = Sentences::get().tensesSentences[t.entry - 1];
    EXPECT_EQ(s.appEvents("onGameState").size(), 1u);
    ASSERT_EQ(s.appEvents("onGameState", "onTensens").size(), 1u);
    EXPECT_EQ(s.appEvents("onGameState", "onTensens")[0].fields, (engine::Json{{"type", "sentences"}}));
    ASSERT_EQ(s.sceneEvents("text").size(), 1u);
    EXPECT_EQ(s.sceneEvents("text")[0].str("text"), "Choose the answer..");
    ASSERT_EQ(t.options.size(), 3u);
    const char* labels[] = {"Present", "Past", "Future"};
    for (int i = 0; i < 3; ++i) {
        // The buttons stand at 207.2, 514.4 and 821.6.
        EXPECT_NEAR(t.options[i].image->x, (0.3 * (i + 1)) * 1024 - 100, 1e-9);
        EXPECT_DOUBLE_EQ(t.options[i].image->y, 0.78 * 768);
        EXPECT_EQ(t.options[i].object->text, labels[i]);
    }
    auto ps = pieces(t);
    ASSERT_EQ(ps.size(), item.sentence.size());
    size_t first = (ps.size() + 1) / 2;
    for (size_t i = 0; i < ps.size(); ++i) EXPECT_DOUBLE_EQ(ps[i]->y, (i < first ? 0.325 : 0.45) * 768);

    // A wrong one, the same again while it falls, the other wrong one, then the right one.
    size_t right = rightButton(t, item.tense.front());
    // Wrapping round gives the two other buttons whichever is right; for right = 2 they are 0 and
    // 1.
    size_t w1 = (right + 1) % 3, w2 = (right + 2) % 3;
    tapButton(s.h, t, w1);
    s.h.advance(100);
    // A falling button still takes taps, and this one is reported as well, which makes three wrong
    // answers from two buttons.
    tapButton(s.h, t, w1);
    tapButton(s.h, t, w2);
    s.h.advance(500);
    // By now the button has dropped below the bottom edge of the screen and its label has faded.
    EXPECT_GT(t.options[w1].image->y, 768);
    EXPECT_DOUBLE_EQ(t.options[w1].object->alpha, 0.3);
    tapButton(s.h, t, right);
    expectReports(s.h, {"onWrongAnswer", "onWrongAnswer", "onWrongAnswer", "onCorrectAnswer"},
                  "QVG3-A08-GrammarTense", "Grammar");
    auto app = s.appEvents("onGameState");
    EXPECT_EQ(app.back().phase, "onCorrectAnswer");
    EXPECT_EQ(app[app.size() - 2].phase, "onParticleWin");
    EXPECT_TRUE(s.appEvents("onGameState", "miniWrong").empty());
    auto bursts = s.sceneEvents("particles");
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0].num("x"), t.options[right].image->x);
    // Bobbing and spinning; further taps do nothing.
    s.h.advance(500);
    // Three full turns, done within 500 ms.
    EXPECT_DOUBLE_EQ(t.options[right].image->rotation, 1080);
    tapButton(s.h, t, right);
    // Still the three wrong reports and the right one, so the last tap was ignored.
    EXPECT_EQ(s.appEvents("onQVState").size(), 4u);
    s.h.advance(600);
    EXPECT_NEAR(t.options[right].image->y, 0.78 * 768, 1e-6);
    s.h.advance(850);  // 1950 ms after the tap
    EXPECT_EQ(s.sceneCount("questionFinished"), 0u);
    // The end falls between 1950 and 2050 ms after the right tap.
    s.h.advance(100);
    EXPECT_EQ(s.sceneCount("questionFinished"), 1u);
}

TEST(TensesWords, BlankChoicesTitleAndWholeSentence) {
    Solo<TensesWords> s;
    s.start();
    auto& t = s.act;
    auto& item = Sentences::get().tensesWords[t.entry - 1];
    // answer holds the missing word first and its tense second.
    const std::string tense = item.answer[1];
    EXPECT_EQ(s.h.app().ztSettings->getString("typeWordTense"), tense);
    auto voice = s.appEvents("onGameState", "onTensens");
    ASSERT_EQ(voice.size(), 1u);
    EXPECT_EQ(voice[0].fields, (engine::Json{{"type", "word"}, {"word", tense}}));
    ASSERT_TRUE(kTitles.count(tense)) << tense;
    EXPECT_EQ(s.sceneEvents("text")[0].str("text"), kTitles.at(tense));

    // The choices are shuffled onto the buttons, so they are compared without regard to order.
    std::multiset<std::string> shown, want(item.choices.begin(), item.choices.end());
    for (auto& o : t.options) {
        shown.insert(o.answer);
        EXPECT_EQ(o.object->text, o.answer);
    }
    EXPECT_EQ(shown, want);
    EXPECT_NEAR(t.options[0].image->x, 0.4 * 1024 - 100, 1e-9);
    EXPECT_NEAR(t.options[3].image->x, 0.8 * 1024 - 100, 1e-9);
    EXPECT_DOUBLE_EQ(t.options[1].image->y, 0.65 * 768);
    EXPECT_DOUBLE_EQ(t.options[2].image->y, 0.78 * 768);

    auto ps = pieces(t);
    ASSERT_EQ(ps.size(), item.sentence.size());
    size_t first = (ps.size() + 1) / 2;
    for (size_t i = 0; i < ps.size(); ++i) {
        bool blank = ps[i]->name == "tenseBlank";
        // A piece becomes a blank wherever it equals the missing word, so the check goes by text
        // and not by a stored position.
        EXPECT_EQ(blank, item.sentence[i] == item.answer[0]);
        double top = i < first ? 0.275 : 0.4;
        // A blank sits 0.09 of the height below the words of its line: 0.365 * 768 = 280.32 on the
        // first line, where the words are at 211.2.
        EXPECT_NEAR(ps[i]->y, (top + (blank ? 0.09 : 0)) * 768, 1e-9);
        if (blank) {
            EXPECT_NEAR(ps[i]->width(), 0.2 * 1024, 1e-9);
        }
    }

    size_t right = rightButton(t, item.answer[0]);
    tapButton(s.h, t, (right + 1) % 4);
    tapButton(s.h, t, right);
    // The right answer replaces the sentence with a complete one, a tenth of the screen height
    // lower and without blanks, so each piece can now be read as a text.
    auto whole = pieces(t);
    ASSERT_EQ(whole.size(), item.sentence.size());
    for (size_t i = 0; i < whole.size(); ++i) {
        EXPECT_EQ(static_cast<engine::Text*>(whole[i])->text, item.sentence[i]);
        EXPECT_NEAR(whole[i]->y, (i < first ? 0.375 : 0.5) * 768, 1e-9);
    }
    auto bursts = s.sceneEvents("particles");
    // The first burst belongs to the tapped button, the second is in the middle of the screen.
    ASSERT_EQ(bursts.size(), 2u);
    EXPECT_EQ(bursts[1].num("x"), 512);
    EXPECT_EQ(bursts[1].num("y"), 384);
    expectReports(s.h, {"onWrongAnswer", "onCorrectAnswer"}, "QVG3-A08-GrammarTense", "Grammar");
    s.h.advance(2400);
    EXPECT_EQ(s.sceneCount("questionFinished"), 0u);
    s.h.advance(150);
    EXPECT_EQ(s.sceneCount("questionFinished"), 1u);
}

TEST(TensesWords, EachTenseHasItsTitle) {
    std::map<std::string, std::string> seen;
    Solo<TensesWords> s;
    // Which tense comes up is chance, so questions are drawn until all three have been seen, with
    // a limit that keeps the loop finite.
    for (int q = 0; q < 200 && seen.size() < 3; ++q) {
        s.act.leaveScene();
        s.start();
        auto tense = s.h.app().ztSettings->getString("typeWordTense");
        auto title = s.sceneEvents("text");
        ASSERT_EQ(title.size(), 1u);
        seen[tense] = title[0].str("text");
    }
    EXPECT_EQ(seen, kTitles);
}

TEST(TensesWords, EveryCopyOfTheMissingWordIsABlankAtTheBlankHeight) {
    Solo<TensesWords> s;
    s.start();
    // The missing word is at positions 1 and 3 of five pieces. Three pieces go on the first line,
    // so one blank falls on each line and both heights are tested.
    TenseWord twice{{"I ", "run ", "and ", "run ", "home."}, {"run ", "ran ", "will run ", "running "}, {"run ", "present"}};
    s.act.showSentence(twice);
    auto ps = pieces(s.act);
    // Five and no more: the sentence drawn by start must have been cleared away first.
    ASSERT_EQ(ps.size(), 5u);
    EXPECT_EQ(ps[1]->name, "tenseBlank");
    EXPECT_EQ(ps[3]->name, "tenseBlank");
    EXPECT_NEAR(ps[1]->y, (0.275 + 0.09) * 768, 1e-9);
    EXPECT_NEAR(ps[3]->y, (0.4 + 0.09) * 768, 1e-9);
}

TEST(Tenses, GrammarAndTensePlaysBothAndHomeCancelsTheEnd) {
    GameRun run{grammarOptions()};
    run.enter("grammarAndTense");
    std::set<std::string> seen;
    // Twelve questions give both kinds room to appear. The 2600 ms after each answer outlast the
    // longer end delay, so the next question is active on the following round.
    for (int q = 0; q < 12; ++q) {
        auto* t = dynamic_cast<Tenses*>(run.active());
        ASSERT_NE(t, nullptr);
        seen.insert(t->startPhase());
        std::string answer;
        // Only one of the two casts succeeds, and each kind keeps its answer in a different field.
        if (auto* ts = dynamic_cast<TensesSentences*>(t)) answer = Sentences::get().tensesSentences[ts->entry - 1].tense[0];
        if (auto* tw = dynamic_cast<TensesWords*>(t)) answer = Sentences::get().tensesWords[tw->entry - 1].answer[0];
        tapButton(run.h, *t, rightButton(*t, answer));
        run.h.advance(2600);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"newTensesSentences", "newTensesWords"}));
    // Home within the end delay: the scene goes and no further question starts.
    auto* t = dynamic_cast<Tenses*>(run.active());
    ASSERT_NE(t, nullptr);
    tapButton(run.h, *t, 0);
    tapButton(run.h, *t, 1);
    tapButton(run.h, *t, 2);
    // Counted after the taps and before home, so a question started in the 4000 ms that follow
    // would raise it.
    size_t before = run.count("activityController");
    ASSERT_TRUE(run.h.tapNamed("homeBtn"));
    run.h.advance(4000);
    EXPECT_EQ(run.count("activityController"), before);
    EXPECT_NE(run.h.app().scenes().currentName(), "scenegame");
}
