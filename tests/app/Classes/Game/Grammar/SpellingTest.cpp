/*
 * Checks the spelling question from its audio files to its last timer. Letters are dragged from
 * scattered places into a row of boxes; a wrong drop shakes the letter back, and a full row starts
 * a timed read-out that ends the question. Letters and boxes are paired by character, because a
 * word may repeat one, and a letter counts as loose while its image has touch listeners. Several
 * tests cut a shake or the read-out short with the home button and check that nothing of the
 * question runs on. Others watch the piecesTouchable setting, the gate that must be open again
 * whenever a question is left or begun.
 */
#include "Classes/Game/Grammar/Spelling.h"
#include "Classes/Utils/Sound.h"
#include "Classes/Game/Words.h"
#include "GrammarFixture.h"
#include "support/GameRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

using Classes::Game::Words;
using Classes::Game::Grammar::Spelling;

namespace {
Spelling* spelling(GameRun& run) { return dynamic_cast<Spelling*>(run.active()); }

// A loose letter that fits box k, or -1.
int letterFor(Spelling& s, int k) {
    for (size_t i = 0; i < s.letters.size(); ++i)
        if (s.letters[i].letter == s.boxes[k - 1].letter && s.letters[i].image->hasTouchListeners())
            return static_cast<int>(i);
    return -1;
}
void dragLetter(HeadlessApp& h, Spelling& s, int i, double x, double y) {
    // Grabbed off its centre: the letter keeps the offset from the finger.
    dragPiece(h, s.letters[i].image, x, y, 10, -8);
}
}  // namespace

TEST(Spelling, EverySpellingWordHasItsClipRow) {
    std::ifstream in(std::string(PEMDOR_ASSET_DIR) + "/voice/clips.tsv");
    ASSERT_TRUE(in.good());
    std::set<std::string> files;
    // The key is the text before the first tab. Lines without a tab or starting with # are
    // skipped, and the tab test comes first, so line[0] is read only on a line that has text.
    for (std::string line; std::getline(in, line);)
        if (auto tab = line.find('\t'); tab != std::string::npos && line[0] != '#') files.insert(line.substr(0, tab));
    // A word needs both its row in the table and its file on disk; the letters and the two single
    // clips below are checked for their row alone.
    for (auto& w : Words::get().spelling) {
        const std::string file = "media/audio/spelling/" + w + ".mp3";
        EXPECT_TRUE(files.count(file)) << w;
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(PEMDOR_ASSET_DIR) / file)) << w;
    }
    for (char c = 'a'; c <= 'z'; ++c) EXPECT_TRUE(files.count(std::string("media/audio/letters/") + c + ".mp3")) << c;
    EXPECT_TRUE(files.count("media/audio/fx/click-right.mp3"));
    EXPECT_TRUE(files.count("media/audio/questions/spell-the-word.mp3"));
}

TEST(Spelling, BoxRowCoversThreeToTenLetters) {
    struct Case {
        int n;
        double first, step, side;
    };
    // From nine letters on, the step and the side shrink. Ten boxes at a step of 0.12 would span 9
    // * 0.12 = 1.08 screen widths, while at 0.095 the last centre is at 0.075 + 0.855 = 0.93.
    for (auto c : std::vector<Case>{{3, 0.375, 0.12, 110}, {4, 0.325, 0.12, 110}, {5, 0.26, 0.12, 110},
                                    {6, 0.2, 0.12, 110},   {7, 0.15, 0.12, 110},  {8, 0.08, 0.12, 110},
                                    {9, 0.12, 0.095, 85},  {10, 0.075, 0.095, 85}}) {
        auto r = Spelling::rowLayout(c.n);
        EXPECT_EQ(r.first, c.first) << c.n;
        EXPECT_EQ(r.step, c.step) << c.n;
        EXPECT_EQ(r.side, c.side) << c.n;
    }
}

TEST(Spelling, StartSaysTheWordAndScattersItsLetters) {
    GameRun run{grammarOptions()};
    run.enter("spelling");
    auto* s = spelling(run);
    ASSERT_NE(s, nullptr);
    const std::string& word = s->word();
    EXPECT_EQ(word, Words::get().spelling[s->randomWord - 1]);
    ASSERT_EQ(s->wordLength, static_cast<int>(word.size()));
    auto row = Spelling::rowLayout(s->wordLength);
    // The letters shrink at the same length as the boxes, between eight and nine.
    const double scale = s->wordLength <= 8 ? 0.9 : 0.7;
    for (int k = 1; k <= s->wordLength; ++k) {
        auto& b = s->boxes[k - 1];
        // For a three-letter word the box centres come to 384, 506.88 and 629.76.
        EXPECT_DOUBLE_EQ(b.x, (row.first + (k - 1) * row.step) * 1024);
        EXPECT_DOUBLE_EQ(b.y, 0.4 * 768);
        EXPECT_EQ(b.letter, std::string(1, static_cast<char>(std::toupper(word[k - 1]))));
        auto& l = s->letters[k - 1];
        EXPECT_EQ(l.letter, b.letter);
        EXPECT_EQ(static_cast<engine::Image*>(l.image.get())->path, "images/letters/" + l.letter + ".png");
        EXPECT_EQ(l.image->xScale, scale);
        EXPECT_GE(l.scatterX, 102);
        EXPECT_LE(l.scatterX, 921);
        EXPECT_GE(l.scatterY, 192);
        EXPECT_LE(l.scatterY, 537);
        // Each letter is held apart only from the first three before it. The fifth is compared
        // with letters 1 to 3 but not with the fourth, so those two may lie close together or
        // overlap.
        for (int j = 0; j < 3 && j < k - 1; ++j) EXPECT_GT(std::abs(l.scatterX - s->letters[j].scatterX), 80);
    }
    std::vector<std::string> voice;
    for (auto& e : run.h.appEvents())
        if (e.phase == "onBeginSpellTheWord") voice.push_back(e.str("word"));
    EXPECT_EQ(voice, std::vector<std::string>{word});
    EXPECT_EQ(static_cast<engine::Text*>(run.h.find("HUDText"))->text, "Spelling");
    // The play button says the word again (raised first: a letter may lie over it).
    run.h.clearEvents();
    auto* play = run.h.find("spellingPlay");
    play->parent()->toFront(play);
    ASSERT_TRUE(run.h.tapNamed("spellingPlay"));
    EXPECT_EQ(run.h.phases(), std::vector<std::string>{"onBeginSpellTheWord"});
}

TEST(Spelling, WrongDropShakesBackAndRightDropsFillTheRow) {
    GameRun run{grammarOptions()};
    run.enter("spelling");
    auto* s = spelling(run);
    ASSERT_NE(s, nullptr);
    std::vector<engine::Event> scene;
    auto rec = run.scene()->bus.listen("onGameState", [&](const engine::Event& e) { scene.push_back(e); });
    run.h.clearEvents();

    // A drop away from every box: wrong, reported, and the letter shakes back where it was.
    auto& first = s->letters[0];
    // Taken before the drag, since this is the place the letter has to return to.
    double px = first.image->x, py = first.image->y;
    dragLetter(run.h, *s, 0, 512, 700);
    EXPECT_EQ(run.h.phases(), std::vector<std::string>{"onWrongAnswer"});
    // That is 1020 ms, enough for the whole shake to play out.
    run.h.advance(140 * 7 + 40);
    EXPECT_DOUBLE_EQ(first.image->x, px);
    EXPECT_DOUBLE_EQ(first.image->y, py);

    run.h.clearEvents();
    const int n = s->wordLength;
    for (int k = 1; k <= n; ++k) {
        int i = letterFor(*s, k);
        ASSERT_GE(i, 0);
        // 20 units off in each direction is within the 50 that a box allows.
        dragLetter(run.h, *s, i, s->boxes[k - 1].x + 20, s->boxes[k - 1].y - 20);
        EXPECT_TRUE(s->boxes[k - 1].filled);
    }
    // One click for each letter, then a single verdict, which follows the last click at once
    // without any time passing.
    std::vector<std::string> want(n, "clickRight");
    want.push_back("onCorrectAnswer");
    EXPECT_EQ(run.h.phases(), want);
    expectReports(run.h, {"onCorrectAnswer"}, "QVG3-A07-Spelling", "Spelling");
    // Gives the dropped letters time to settle from 20 units off onto the centres of their boxes.
    run.h.advance(400);
    for (int k = 1; k <= n; ++k) {
        EXPECT_DOUBLE_EQ(s->boxes[k - 1].holds->x, s->boxes[k - 1].x);
        EXPECT_TRUE(s->boxes[k - 1].holds->visibleInTree());
    }

    // The read-out: burst at 1800 ms, one letter every 800 ms from 3800 ms, the word, the end.
    run.h.clearEvents();
    run.h.advance(1800 - 400 + 20);
    EXPECT_EQ(run.h.phases(), std::vector<std::string>{"onParticleWin"});
    ASSERT_EQ(std::count_if(scene.begin(), scene.end(), [](auto& e) { return e.phase == "particles"; }), 1);
    // Brings the clock to 3820 + 800n ms after the last drop, 20 ms past the spoken word. With
    // five letters they sound from 3800 to 7000 ms, the word at 7800, and the clock stands at
    // 7820.
    run.h.advance(3000 + n * 800 + 800 - 1820 + 20);
    std::vector<std::string> letters, phases;
    for (auto& e : run.h.appEvents())
        if (e.phase == "onLetter") letters.push_back(e.str("letter"));
    std::vector<std::string> wantLetters;
    // The read-out sends the letters in the word's own case, while the boxes hold them in upper
    // case.
    for (char c : s->word()) wantLetters.emplace_back(1, c);
    EXPECT_EQ(letters, wantLetters);
    EXPECT_EQ(run.h.phases().back(), "spellingWord");
    auto finished = [&] { return std::count_if(scene.begin(), scene.end(), [](auto& e) { return e.phase == "questionFinished"; }); };
    // The end is due 2200 ms after the word. The clock is already 20 ms past the word, so this
    // stops 40 ms short and the next step goes 40 ms beyond.
    run.h.advance(2200 - 60);
    EXPECT_EQ(finished(), 0);
    run.h.advance(80);
    EXPECT_EQ(finished(), 1);
}

TEST(Spelling, ALetterGrabbedWhileShakingStopsAndStaysInItsBox) {
    Solo<Spelling> s;
    s.start();
    auto& sp = s.act;
    int i = letterFor(sp, 1);
    auto img = sp.letters[i].image;
    dragPiece(s.h, img, 900, 740);  // nowhere: a wrong drop, and the shake starts
    s.h.advance(300);
    // Grabbed mid-shake and dropped into its box: it stays there.
    dragPiece(s.h, img, sp.boxes[0].x, sp.boxes[0].y);
    // Longer than what was left of the shake, so a shake still running would have pulled the
    // letter out of its box by now.
    s.h.advance(1500);
    EXPECT_TRUE(sp.boxes[0].filled);
    EXPECT_DOUBLE_EQ(img->x, sp.boxes[0].x);
    EXPECT_DOUBLE_EQ(img->y, sp.boxes[0].y);
    EXPECT_TRUE(img->visibleInTree());

    // Grabbed mid-shake and dropped nowhere: it shakes back to where it was first picked up.
    int j = -1;
    // Any loose letter will do; the loop keeps the last one found.
    for (size_t k = 0; k < sp.letters.size(); ++k)
        if (sp.letters[k].image->hasTouchListeners()) j = static_cast<int>(k);
    ASSERT_GE(j, 0);
    auto other = sp.letters[j].image;
    double ox = other->x, oy = other->y;
    dragPiece(s.h, other, 900, 740);
    s.h.advance(200);
    // The second grab begins at a displaced position. Taking that as the letter's home would leave
    // it off its place, which the check against ox and oy would show.
    dragPiece(s.h, other, 60, 740);
    s.h.advance(1100);
    EXPECT_DOUBLE_EQ(other->x, ox);
    EXPECT_DOUBLE_EQ(other->y, oy);
    // One wrong drop from the first letter and two from the second; the drop into the box adds
    // none.
    EXPECT_EQ(s.appEvents("onQVState", "onWrongAnswer").size(), 3u);
}

TEST(Spelling, RepeatedLettersFitEitherBoxButNotAFilledOne) {
    Solo<Spelling> s;
    // Find a word with a repeated letter.
    int a = -1, b = -1;
    // Restarts until the word repeats a letter and keeps the first such pair, counted from 0. A
    // word like apple would give a = 1 and b = 2.
    for (int tries = 0; tries < 300 && b < 0; ++tries) {
        s.act.leaveScene();
        s.start();
        auto& w = s.act.word();
        for (size_t i = 0; i < w.size() && b < 0; ++i)
            for (size_t j = i + 1; j < w.size(); ++j)
                if (w[i] == w[j]) {
                    a = static_cast<int>(i);
                    b = static_cast<int>(j);
                    break;
                }
    }
    ASSERT_GE(b, 0);
    auto& sp = s.act;
    // The copy scattered for box b goes into box a, then the other copy onto box a again: wrong.
    dragPiece(s.h, sp.letters[b].image, sp.boxes[a].x, sp.boxes[a].y);
    EXPECT_TRUE(sp.boxes[a].filled);
    // Shows that the box took the very copy that was dropped, not the one made for its position.
    EXPECT_EQ(sp.boxes[a].holds, sp.letters[b].image);
    dragPiece(s.h, sp.letters[a].image, sp.boxes[a].x, sp.boxes[a].y);
    EXPECT_EQ(s.appEvents("onQVState", "onWrongAnswer").size(), 1u);
    s.h.advance(1100);
    dragPiece(s.h, sp.letters[a].image, sp.boxes[b].x, sp.boxes[b].y);
    EXPECT_TRUE(sp.boxes[b].filled);
}

TEST(Spelling, HomeDuringTheReadOutCancelsTheRest) {
    Solo<Spelling> s;
    s.start();
    auto& sp = s.act;
    for (int k = 1; k <= sp.wordLength; ++k) {
        int i = letterFor(sp, k);
        dragPiece(s.h, sp.letters[i].image, sp.boxes[k - 1].x, sp.boxes[k - 1].y);
    }
    // At 4000 ms the burst and the first letter at 3800 are over and the second at 4600 is still
    // to come, so home falls in the middle of the sequence.
    s.h.advance(4000);
    s.h.clearEvents();
    s.bus.dispatch("onGameState", "homeBtn");
    // Even a ten-letter word would have ended by about 14000 ms, so anything left running would
    // show up.
    s.h.advance(20000);
    EXPECT_TRUE(s.h.appEvents().empty());
    EXPECT_EQ(s.sceneCount("questionFinished"), 0u);
    EXPECT_EQ(s.act.group->numChildren(), 0u);
    EXPECT_EQ(s.h.app().timers().activeCount(&s.act), 0u);
}

TEST(Spelling, PlayButtonOverALetterOnlyRepeatsTheWord) {
    Solo<Spelling> s;
    s.start();
    auto* play = s.h.find("spellingPlay");
    auto& l = s.act.letters[0];
    l.image->x = play->x;  // scattered right under the button
    l.image->y = play->y;
    play->parent()->toFront(play);
    s.h.clearEvents();
    s.h.tap(play->x, play->y);
    // The full list is compared, so a letter that also reacted to the tap and reported a drop
    // would fail here.
    EXPECT_EQ(s.h.phases(), std::vector<std::string>{"onBeginSpellTheWord"});
}

TEST(Spelling, HomeLeavesOtherTransitionsOfTheAppRunning) {
    Solo<Spelling> s;
    s.start();
    // The star hangs on the layer and its transition is not the question's. Home must cancel the
    // shake but let this one reach its onComplete, which takes the star off the layer.
    auto star = engine::newCircle(s.layer.get(), 10, 10, 5, {});
    bool finished = false;
    s.h.app().transitions().to(star, {.x = 500}, {.time = 1000, .onComplete = [&] {
                                   finished = true;
                                   star->removeSelf();
                               }});
    dragPiece(s.h, s.act.letters[0].image, 900, 740);  // a shake under way
    s.bus.dispatch("onGameState", "homeBtn");
    s.h.advance(1100);
    EXPECT_TRUE(finished);
    EXPECT_EQ(star->parent(), nullptr);
}

TEST(Spelling, AWrongLetterOnAnEmptyBoxIsRefusedAndShakesBack) {
    Solo<Spelling> s;
    s.start();
    auto& sp = s.act;
    // A loose letter and an empty box that wants another letter.
    int i = 0, k = 0;
    // letters[0] was made for the first box, so that box is passed over along with any that follow
    // with the same letter. For apple the loop would stop at k = 1.
    for (; k < sp.wordLength && sp.boxes[k].letter == sp.letters[i].letter; ++k) {}
    ASSERT_LT(k, sp.wordLength) << sp.word();
    auto img = sp.letters[i].image;
    const double px = img->x, py = img->y;
    s.h.clearEvents();
    dragPiece(s.h, img, sp.boxes[k].x, sp.boxes[k].y);
    EXPECT_FALSE(sp.boxes[k].filled);
    EXPECT_EQ(sp.boxes[k].holds, nullptr);
    EXPECT_EQ(s.h.phases(), std::vector<std::string>{"onWrongAnswer"});
    expectReports(s.h, {"onWrongAnswer"}, "QVG3-A07-Spelling", "Spelling");
    s.h.advance(140 * 7 + 40);
    EXPECT_DOUBLE_EQ(img->x, px);
    EXPECT_DOUBLE_EQ(img->y, py);
    // A refused letter keeps its listeners and can be tried again.
    EXPECT_TRUE(img->hasTouchListeners());
}

TEST(Spelling, HomeRightAfterTheLastLetterLeavesTheTouchGateOpen) {
    GameRun run{grammarOptions()};
    run.enter("spelling");
    auto* s = spelling(run);
    ASSERT_NE(s, nullptr);
    for (int k = 1; k <= s->wordLength; ++k) {
        int i = letterFor(*s, k);
        ASSERT_GE(i, 0);
        dragLetter(run.h, *s, i, s->boxes[k - 1].x, s->boxes[k - 1].y);
    }
    ASSERT_EQ(run.count("onCorrectAnswer"), 1u);
    // The fallback is the opposite of what is expected, here and in the check at the end, so a
    // setting that was never written cannot pass for the right value.
    EXPECT_FALSE(run.h.app().ztSettings->getBool("piecesTouchable", true));  // closed for the success sequence
    run.h.advance(1000);  // before the burst and its sound
    ASSERT_TRUE(run.h.tapNamed("homeBtn"));
    run.h.advance(1000);
    ASSERT_EQ(run.h.app().scenes().currentName(), "scenelevelmenu");
    EXPECT_TRUE(run.h.app().ztSettings->getBool("piecesTouchable", false));
}

TEST(Spelling, AQuestionNeverStartsWithTheTouchGateClosed) {
    Solo<Spelling> s;
    // Left closed by an earlier question, while a voice still holds the sound player, which
    // then waits before it closes the gate around its own prompt.
    (*s.h.app().ztSettings)["piecesTouchable"] = false;
    s.h.app().sound()->soundIsOn = true;
    // The gate has to be open as soon as start returns; no time is advanced, so no later step can
    // be what opened it.
    s.start();
    EXPECT_TRUE(s.h.app().ztSettings->getBool("piecesTouchable", false));
}

// A letter fits its box when its centre lies strictly within 50 units of the box's centre in x
// and in y; on 50 it is a wrong drop.
TEST(Spelling, ABoxTakesALetterStrictlyWithin50UnitsOfItsCentre) {
    // The offset 49, -49 is about 69 units from the centre and still fits, so the limit is a
    // square and not a circle. 49, 50 fails on y alone.
    const struct {
        double dx, dy;
        bool taken;
    } cases[] = {
        {0, 0, true},    {49, 0, true},   {-49, 0, true},  {0, 49, true},  {0, -49, true},
        {49, -49, true}, {50, 0, false},  {-50, 0, false}, {0, 50, false}, {0, -50, false},
        {49, 50, false}, {51, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "dx " << c.dx << " dy " << c.dy);
        Solo<Spelling> s;
        s.start();
        auto& sp = s.act;
        int i = letterFor(sp, 1);
        ASSERT_GE(i, 0);
        dragPiece(s.h, sp.letters[i].image, sp.boxes[0].x + c.dx, sp.boxes[0].y + c.dy);
        EXPECT_EQ(sp.boxes[0].filled, c.taken);
        EXPECT_EQ(s.appEvents("onQVState", "onWrongAnswer").size(), c.taken ? 0u : 1u);
    }
}

// The burst over the word comes 1800 ms after the drop that filled the last box, at
// (0.5 W, 0.4 H).
TEST(Spelling, TheBurstComes1800MsAfterTheLastLetter) {
    Solo<Spelling> s;
    s.start();
    auto& sp = s.act;
    for (size_t k = 1; k <= sp.boxes.size(); ++k) {
        int i = letterFor(sp, static_cast<int>(k));
        ASSERT_GE(i, 0);
        dragPiece(s.h, sp.letters[i].image, sp.boxes[k - 1].x, sp.boxes[k - 1].y);
    }
    ASSERT_EQ(s.appEvents("onQVState", "onCorrectAnswer").size(), 1u);
    // Nothing at 1780 ms and one burst by 1820 ms puts it within 20 ms of 1800.
    s.h.advance(1780);
    EXPECT_EQ(s.sceneCount("particles"), 0u);
    s.h.advance(40);
    auto bursts = s.sceneEvents("particles");
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_DOUBLE_EQ(bursts[0].fields["x"].get<double>(), 512);
    EXPECT_DOUBLE_EQ(bursts[0].fields["y"].get<double>(), 307.2);
}
