/*
 * Plays the sentence jumble question through simulated touches and checks its layout, its judging
 * of drops, what it reports and how it shuts down. A GameRun enters the question inside the whole
 * game, while a Solo runs the activity alone with its own bus and layer. The helpers pair cards
 * with slots by the word they show, and treat a card whose image still has touch listeners as not
 * yet placed. The phrase is drawn at random, so tests either read the drawn phrase back or restart
 * until one of the needed length comes up.
 */
#include "Classes/Game/Grammar/SentenceJumble.h"
#include "Classes/Game/Sentences.h"
#include "GrammarFixture.h"
#include "support/GameRun.h"

#include <gtest/gtest.h>

#include <set>

using Classes::Game::Sentences;
using Classes::Game::Grammar::SentenceJumble;

namespace {
SentenceJumble* jumble(GameRun& run) { return dynamic_cast<SentenceJumble*>(run.active()); }

// The card (1 to n) that shows the word slot k wants and is still loose, or 0.
int cardFor(SentenceJumble& j, int k) {
    // Matching is by word, not by position, so a phrase that repeats a word gives its first loose
    // copy. An accepted card loses its listeners, which lets the next search move on to the other
    // copy.
    for (size_t i = 0; i < j.cards.size(); ++i)
        if (j.cards[i].id == j.values[k - 1] && j.cards[i].image->hasTouchListeners()) return static_cast<int>(i) + 1;
    return 0;
}
// A loose card that slot k does not want, or 0.
int cardNotFor(SentenceJumble& j, int k) {
    for (size_t i = 0; i < j.cards.size(); ++i)
        if (j.cards[i].id != j.values[k - 1] && j.cards[i].image->hasTouchListeners()) return static_cast<int>(i) + 1;
    return 0;
}
// The touch begins at the image's current position, so a card that has been moved is still picked
// up where it lies now.
void dragCard(HeadlessApp& h, SentenceJumble& j, int card, engine::Point to) {
    auto& c = j.cards[card - 1];
    h.engine().drag(c.image->x, c.image->y, to.x, to.y);
}
engine::Point slot(SentenceJumble& j, int k) { return SentenceJumble::slotCentre(j.n, k, 1024, 768); }
}  // namespace

TEST(SentenceJumble, SlotAndCardPlacesFollowThePhraseLength) {
    struct Case {
        int n, index;
        bool isSlot;
        double fx, fy;
    };
    // Places are fractions of the screen. Slot 4 of a three-word phrase is at 0.35 * 1024 = 358.4
    // and 0.475 * 768 = 364.8, although that phrase fills only slots 1 to 3.
    for (auto c : std::vector<Case>{
             {3, 1, true, 0.2, 0.3},    {3, 3, true, 0.8, 0.3},     {3, 4, true, 0.35, 0.475}, {3, 5, true, 0.65, 0.475},
             {4, 1, true, 0.35, 0.3},   {4, 3, true, 0.35, 0.475},  {4, 5, true, 0.65, 0.475}, {5, 2, true, 0.5, 0.3},
             {3, 2, false, 0.5, 0.73},  {4, 1, false, 0.325, 0.63}, {4, 4, false, 0.7, 0.775}, {5, 3, false, 0.8, 0.63},
             {5, 5, false, 0.65, 0.775},
         }) {
        auto p = c.isSlot ? SentenceJumble::slotCentre(c.n, c.index, 1024, 768)
                          : SentenceJumble::cardHome(c.n, c.index, 1024, 768);
        EXPECT_DOUBLE_EQ(p.x, c.fx * 1024) << c.n << " " << c.index;
        EXPECT_DOUBLE_EQ(p.y, c.fy * 768) << c.n << " " << c.index;
    }
}

TEST(SentenceJumble, StartLaysOutTheShuffledPhrase) {
    GameRun run{grammarOptions()};
    run.enter("sentenceJumble");
    auto* j = jumble(run);
    ASSERT_NE(j, nullptr);
    // randomNum counts from 1, hence the - 1 into phrases.
    auto& phrase = Sentences::get().phrases[j->randomNum - 1];
    ASSERT_EQ(j->n, static_cast<int>(phrase.size()));
    // The cards are shuffled, so only the contents can be compared; a multiset also keeps the
    // count of repeated words.
    std::multiset<std::string> shown, want(phrase.begin(), phrase.end());
    for (auto& c : j->cards) shown.insert(c.id);
    EXPECT_EQ(shown, want);
    // All five slots exist whatever the length; those past n are made invisible by alpha 0 and
    // want an empty string.
    for (int k = 1; k <= 5; ++k) {
        auto* s = static_cast<engine::Rect*>(run.h.find("jumbleSlot" + std::to_string(k)));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->w, 275);
        EXPECT_EQ(s->cornerRadius, 20);
        EXPECT_EQ(s->strokeWidth, 5);
        EXPECT_EQ(s->alpha == 0, k > j->n);
        EXPECT_EQ(j->values[k - 1], k <= j->n ? phrase[k - 1] : "");
    }
    EXPECT_EQ(static_cast<engine::Text*>(run.h.find("HUDText"))->text, "Sentences");
    EXPECT_EQ(run.count("onCompleteSentence"), 1u);
}

TEST(SentenceJumble, DropsAreJudgedAtTheFingerAndEndTheQuestionOnce) {
    GameRun run{grammarOptions()};
    run.enter("sentenceJumble");
    auto* j = jumble(run);
    ASSERT_NE(j, nullptr);
    std::vector<engine::Event> scene;
    auto rec = run.scene()->bus.listen("onGameState", [&](const engine::Event& e) { scene.push_back(e); });
    // Drops the events sent on entering, so the phase list checked below starts with the first
    // drop.
    run.h.clearEvents();

    // A tap on a card, and a drop between the slots: the card goes home, nothing is sent.
    auto& first = j->cards[0];
    run.h.tap(first.image->x, first.image->y);
    // The height is 299.52, between a slot of the upper row, which ends at 230.4 + 52.5 = 282.9,
    // and one of the lower row, which begins at 364.8 - 52.5 = 312.3.
    dragCard(run.h, *j, 1, {0.5 * 1024, 0.39 * 768});
    EXPECT_DOUBLE_EQ(first.image->x, first.storeX);
    EXPECT_DOUBLE_EQ(first.object->y, first.storeY);
    EXPECT_TRUE(run.h.appEvents().empty());

    // A card on a slot that wants another word: wrong, reported, home again.
    int wrong = cardNotFor(*j, 1);
    ASSERT_NE(wrong, 0);
    dragCard(run.h, *j, wrong, slot(*j, 1));
    EXPECT_DOUBLE_EQ(j->cards[wrong - 1].image->x, j->cards[wrong - 1].storeX);

    // Every slot in order; each accepted card sends the win sound, the last the verdict.
    for (int k = 1; k <= j->n; ++k) {
        int c = cardFor(*j, k);
        ASSERT_NE(c, 0);
        // The drop counts where the finger lifts, a little off the slot's centre.
        auto to = slot(*j, k);
        // An offset of 130 across and 45 up is still inside the 140 by 52.5 reach of a slot, and
        // the card must then snap to the exact centre.
        dragCard(run.h, *j, c, {to.x + 130, to.y - 45});
        EXPECT_DOUBLE_EQ(j->cards[c - 1].image->x, to.x);
        EXPECT_FALSE(j->cards[c - 1].image->hasTouchListeners());
    }
    // For three words this gives onWrongAnswer, three times onParticleWin, then onCorrectAnswer.
    // The earlier tap and the drop between slots add nothing.
    std::vector<std::string> want = {"onWrongAnswer"};
    for (int k = 1; k < j->n; ++k) want.push_back("onParticleWin");
    want.push_back("onParticleWin");
    want.push_back("onCorrectAnswer");
    EXPECT_EQ(run.h.phases(), want);
    expectReports(run.h, {"onWrongAnswer", "onCorrectAnswer"}, "QVG3-A10-SenteceJumble", "Reading");
    std::vector<std::pair<double, double>> bursts;
    for (auto& e : scene)
        if (e.phase == "particles") bursts.push_back({e.num("x"), e.num("y")});
    // One burst for each filled slot, in the order of filling, and a last one in the middle of the
    // screen.
    ASSERT_EQ(bursts.size(), static_cast<size_t>(j->n) + 1);
    for (int k = 1; k <= j->n; ++k) EXPECT_EQ(bursts[k - 1], std::make_pair(slot(*j, k).x, slot(*j, k).y));
    EXPECT_EQ(bursts.back(), std::make_pair(512.0, 384.0));

    auto finished = [&] { return std::count_if(scene.begin(), scene.end(), [](auto& e) { return e.phase == "questionFinished"; }); };
    // The two steps bracket the end of the question between 1450 and 1550 ms after the last drop.
    run.h.advance(1450);
    EXPECT_EQ(finished(), 0);
    run.h.advance(100);
    EXPECT_EQ(finished(), 1);
}

TEST(SentenceJumble, HiddenSlotsTakeDropsAsWrongAndFilledSlotsRefuse) {
    // A three-word phrase keeps its two hidden slots in place; drops there are wrong.
    Solo<SentenceJumble> s;
    for (int tries = 0; tries < 500; ++tries) {
        s.act.leaveScene();
        s.start();
        if (s.act.n == 3) break;
    }
    ASSERT_EQ(s.act.n, 3);
    auto& j = s.act;
    dragCard(s.h, j, 1, slot(j, 4));
    dragCard(s.h, j, 2, slot(j, 5));
    // The count is never cleared in this test, so it runs on: two from the hidden slots here, a
    // third from the filled slot below.
    EXPECT_EQ(s.appEvents("onQVState", "onWrongAnswer").size(), 2u);
    int c = cardFor(j, 1);
    dragCard(s.h, j, c, slot(j, 1));
    int other = cardNotFor(j, 1);
    dragCard(s.h, j, other, slot(j, 1));  // slot 1 is already filled
    EXPECT_EQ(s.appEvents("onQVState", "onWrongAnswer").size(), 3u);
    EXPECT_DOUBLE_EQ(j.cards[other - 1].image->x, j.cards[other - 1].storeX);
}

TEST(SentenceJumble, ASlotTakesDropsOnItsOutlineAndNoneOutside) {
    // The slot's bounds are its 275 x 100 rectangle with the 5-wide outline: 140 either side
    // of the centre and 52.5 above and below, edges included.
    struct Case {
        double dx, dy;
        bool taken;
    };
    // The corner at 140, 52.5 is taken although the slot is drawn with rounded corners, so the
    // test is against the bounding rectangle. The misses land in the gaps between slots, where no
    // other slot can claim them.
    const std::vector<Case> cases = {
        {140, 0, true},  {-140, 0, true},  {0, 52.5, true},    {0, -52.5, true},  {140, 52.5, true},
        {141, 0, false}, {-141, 0, false}, {0, 53.5, false},   {0, -53.5, false}, {141, 53.5, false},
    };
    for (auto c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
        Solo<SentenceJumble> s;
        for (int tries = 0; tries < 500 && s.act.n != 3; ++tries) {
            s.act.leaveScene();
            s.start();
        }
        ASSERT_EQ(s.act.n, 3);
        s.h.clearEvents();
        auto& j = s.act;
        int card = cardFor(j, 2);
        ASSERT_NE(card, 0);
        // Written out by hand, so the expected edges do not depend on slotCentre.
        const engine::Point centre{512, 0.3 * 768};  // slot 2 of a three-word phrase
        dragCard(s.h, j, card, {centre.x + c.dx, centre.y + c.dy});
        auto& moved = j.cards[card - 1];
        if (c.taken) {
            EXPECT_DOUBLE_EQ(moved.image->x, centre.x);
            EXPECT_DOUBLE_EQ(moved.image->y, centre.y);
            EXPECT_EQ(s.h.phases(), std::vector<std::string>{"onParticleWin"});
        } else {
            EXPECT_DOUBLE_EQ(moved.image->x, moved.storeX);
            EXPECT_DOUBLE_EQ(moved.image->y, moved.storeY);
            EXPECT_TRUE(s.h.appEvents().empty());
        }
    }
}

TEST(SentenceJumble, HomeInTheLastSecondsSendsNoEnd) {
    Solo<SentenceJumble> s;
    s.start();
    for (int k = 1; k <= s.act.n; ++k) dragCard(s.h, s.act, cardFor(s.act, k), slot(s.act, k));
    ASSERT_EQ(s.appEvents("onQVState", "onCorrectAnswer").size(), 1u);
    // Stops short of the end, which is still pending when home arrives; the 2000 ms that follow
    // would have reached it.
    s.h.advance(1000);
    s.bus.dispatch("onGameState", "homeBtn");
    s.h.advance(2000);
    EXPECT_EQ(s.sceneCount("questionFinished"), 0u);
    EXPECT_EQ(s.act.group->numChildren(), 0u);
    EXPECT_EQ(s.h.app().timers().activeCount(&s.act), 0u);
}
