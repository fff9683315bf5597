// The mixed run through the real menus: every grammar activity comes, is answered right and
// hands over to the next question.
#include "Classes/Game/Grammar/PartsOfSpeech.h"
#include "Classes/Game/Grammar/SentenceJumble.h"
#include "Classes/Game/Grammar/Spelling.h"
#include "Classes/Game/Grammar/Syllables.h"
#include "Classes/Game/Grammar/TensesSentences.h"
#include "Classes/Game/Grammar/TensesWords.h"
#include "Classes/Game/Sentences.h"
#include "GrammarFixture.h"
#include "support/GameRun.h"

#include <gtest/gtest.h>

#include <map>

using namespace Classes::Game;
using namespace Classes::Game::Grammar;

namespace {
void tapCentre(HeadlessApp& h, const engine::DisplayPtr& o) { h.tap(o->x, o->y); }

// Answers the grammar question on screen right; false for any other activity.
bool answerGrammar(HeadlessApp& h, GameActivity* a) {
    if (auto* p = dynamic_cast<PartsOfSpeech*>(a)) {
        for (int c = 1; c <= 4; ++c) {
            // randomWords holds word numbers counted from 1, with 0 for a column without a word,
            // so the 0 has to be ruled out before indexing words with n - 1.
            int n = p->randomWords[c - 1];
            if (n && PartsOfSpeech::labelOf(PartsOfSpeech::words[n - 1].kind) == p->text) {
                tapCentre(h, p->falling[c - 1]);
                return true;
            }
        }
        return false;
    }
    if (auto* j = dynamic_cast<SentenceJumble*>(a)) {
        // Fills the slots from left to right. Cards without touch listeners are passed over, so
        // when two cards share an id, one that has lost its listeners after being placed is not
        // dragged out again.
        for (int k = 1; k <= j->n; ++k)
            for (auto& c : j->cards)
                if (c.id == j->values[k - 1] && c.image->hasTouchListeners()) {
                    auto s = SentenceJumble::slotCentre(j->n, k, 1024, 768);
                    h.engine().drag(c.image->x, c.image->y, s.x, s.y);
                    break;
                }
        return true;
    }
    // The same listener check lets a repeated letter fill its second box with another tile.
    if (auto* s = dynamic_cast<Spelling*>(a)) {
        for (auto& b : s->boxes)
            for (auto& l : s->letters)
                if (l.letter == b.letter && l.image->hasTouchListeners()) {
                    dragPiece(h, l.image, b.x, b.y);
                    break;
                }
        return true;
    }
    if (auto* sy = dynamic_cast<Syllables*>(a)) {
        // The dots in split mark where separators go, and elements counts the dots as well as the
        // letters. For "ab.cd" the dot is at index 2, so the circle is dropped between row[2] and
        // row[3], one pixel left of their midpoint. The front separator is fetched anew for each
        // dot.
        std::string split = Syllables::table[sy->numberWord - 1].split;
        int elements = 0;
        for (char c : split) {
            if (c == '.') {
                double x = (sy->row[elements].obj->x + sy->row[elements + 1].obj->x) / 2 - 1;
                auto circle = sy->separator.front();
                h.engine().drag(circle->x, circle->y, x, sy->rowY);
            }
            ++elements;
        }
        return true;
    }
    // Both tense activities share the options of their base class and differ just in the table
    // that entry, counted from 1, points into. The right answer is the first one of the table
    // entry.
    if (auto* t = dynamic_cast<Tenses*>(a)) {
        std::string answer;
        if (auto* ts = dynamic_cast<TensesSentences*>(t)) answer = Sentences::get().tensesSentences[ts->entry - 1].tense[0];
        if (auto* tw = dynamic_cast<TensesWords*>(t)) answer = Sentences::get().tensesWords[tw->entry - 1].answer[0];
        for (auto& o : t->options)
            if (o.answer == answer) tapCentre(h, o.image);
        return true;
    }
    return false;
}
}  // namespace

TEST(GrammarMixedRun, EveryGrammarActivityComesAndEndsItsQuestion) {
    GameRun run{grammarOptions()};
    run.enter("playAll");
    std::map<std::string, int> seen;
    // Stops as soon as six different grammar phases have been answered; 160 questions is the limit
    // for an unlucky draw.
    for (int q = 0; q < 160 && seen.size() < 6; ++q) {
        auto* a = run.active();
        ASSERT_NE(a, nullptr) << "no question after " << q;
        std::string phase = a->startPhase();
        // Both counts are taken before answering, since the answer itself may already add reports
        // or start the wait for the next question.
        size_t starts = run.count("activityController");
        size_t rights = run.h.phases("onQVState").size();
        if (run.balloons()) {
            run.h.advance(850);
            run.tapBalloon(true);
        } else if (answerGrammar(run.h, a)) {
            ++seen[phase];
            EXPECT_GT(run.h.phases("onQVState").size(), rights) << phase;
        } else {
            a->cleanUp();  // an activity this test does not answer
            continue;
        }
        // The longest end is spelling's read-out: 3000 + 10 × 800 + 3000 ms.
        for (int waited = 0; waited < 15000 && run.count("activityController") == starts; waited += 100) run.h.advance(100);
        // The wait ends at the first new start, so a count that is off by one either way means the
        // question did not end or ended twice within one 100 ms step.
        EXPECT_EQ(run.count("activityController"), starts + 1) << phase << " never ended";
    }
    EXPECT_EQ(seen.size(), 6u);
}
