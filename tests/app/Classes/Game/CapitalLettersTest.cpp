/*
 * Plays the capital letters activity through simulated taps and checks what it sends, shows and
 * removes. Sentences reach it as parsed JSON, either from the app's assets or from text written in
 * a test, and unusable ones are dropped with a log line. A round starts with a scene phase, lays
 * the words out on up to two lines, and ends with questionFinished some time after the last target
 * is tapped. The tests also cover leaving early and having no sentence to play.
 */
#include "Classes/Game/CapitalLetters.h"
#include "support/ActivityRig.h"
#include "support/Picture.h"

#include <gtest/gtest.h>

namespace {

using Classes::Game::CapitalLetters;
using Classes::Game::CapitalLettersData;

// Parses sentence data from text. Log lines are collected when a vector is given and dropped
// otherwise; the lambda holds the pointer, which parse() calls through while it runs.
CapitalLettersData dataOf(const std::string& text, std::vector<std::string>* log = nullptr) {
    return CapitalLettersData::parse(text, [log](const std::string& l) {
        if (log) log->push_back(l);
    });
}

// One sentence of five words. An entry holds the word as shown, whether it is a target, and for a
// target its capitalised form. "the" and "sam" are the two targets. The trailing spaces belong to
// the words and appear in the texts compared below.
const char* const kFiveWords =
    R"({"capitalLetters": [[["the ", true, "The "], ["dog ", false], ["saw ", false], ["sam ", true, "Sam "], ["run.", false]]]})";

// The base class is constructed first, so h, scene and layer exist when act is built and set up.
// Passing nullptr skips setData and leaves the activity with the data it has after init.
struct CapitalRig : ActivityRig {
    CapitalLetters act{h.app()};
    explicit CapitalRig(const char* data = kFiveWords) {
        act.init({.scene = &scene, .disp = layer.get()});
        if (data) act.setData(dataOf(data));
    }
    void start() { send("newCapitalLetters"); }
};

TEST(CapitalLetters, AppDataHoldsFortyPlayableSentences) {
    std::vector<std::string> log;
    auto data = CapitalLettersData::load(PEMDOR_ASSET_DIR, [&](const std::string& l) { log.push_back(l); });
    EXPECT_GE(data.sentences.size(), 40u);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // log.
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST(CapitalLetters, LinesSplitWithTheExtraWordOnTop) {
    struct Case {
        int words;
        size_t top;
    };
    // The top line gets half the words, rounded up: 5 words split into 3 and 2, 7 into 4 and 3,
    // and a single word stays on top.
    for (auto c : {Case{1, 1}, Case{4, 2}, Case{5, 3}, Case{7, 4}, Case{12, 6}}) {
        // The first word is a target, because a sentence without one would be refused. The rest
        // are plain filler.
        std::string s = R"({"capitalLetters": [[["one ", true, "One "])";
        for (int i = 1; i < c.words; ++i) s += R"(, ["word ", false])";
        s += "]]}";
        CapitalRig r(s.c_str());
        r.start();
        ASSERT_EQ(r.act.objectNum, static_cast<size_t>(c.words));
        size_t top = 0;
        // Collects the left and right edges of both lines. With one word the second line stays
        // empty and keeps its starting values, so only the top line's centre is checked.
        double lineLeft[2] = {1e9, 1e9}, lineRight[2] = {0, 0};
        for (auto& o : r.act.objects) {
            int line = o->y == 350 ? 0 : 1;  // the lines' tops
            if (line == 0) ++top;
            else EXPECT_DOUBLE_EQ(o->y, 450);
            lineLeft[line] = std::min(lineLeft[line], o->x);
            lineRight[line] = std::max(lineRight[line], o->x + o->width());
        }
        EXPECT_EQ(top, c.top) << c.words;
        EXPECT_NEAR((lineLeft[0] + lineRight[0]) / 2, 512, 1) << c.words;  // centred, edge to edge
        // Neighbouring words touch: each begins where the one before ends. The gaps seen on screen
        // come from the spaces inside the words.
        for (size_t i = 1; i < c.top; ++i)
            EXPECT_NEAR(r.act.objects[i]->x, r.act.objects[i - 1]->x + r.act.objects[i - 1]->width(), 1e-9);
    }
}

TEST(CapitalLetters, StartSendsTheTitle) {
    CapitalRig r;
    r.start();
    ASSERT_EQ(r.scenePhases(), (std::vector<std::string>{"newCapitalLetters", "text"}));
    auto& title = r.sceneEvents[1];
    EXPECT_EQ(title.fields.value("text", ""), "Capital Letters  ");
    EXPECT_NEAR(title.fields.value("y", 0.0), 0.175 * 768, 1e-9);
    EXPECT_EQ(r.act.targets(), 2);
}

TEST(CapitalLetters, RightWrongAndTheEndTwoSecondsAfterTheLastTarget) {
    CapitalRig r;
    r.start();
    r.h.clearEvents();
    // Word names count from 1 and objects from 0, so capitalWord1 is objects[0].
    ASSERT_TRUE(r.h.tapNamed("capitalWord1"));  // "the"
    EXPECT_EQ(r.h.phases(), (std::vector<std::string>{"onParticleWin", "onCorrectAnswer"}));
    EXPECT_EQ(r.sceneCount("particles"), 1u);
    // The tapped word is made invisible rather than removed, and a copy with the capital letter
    // appears in the layer.
    EXPECT_DOUBLE_EQ(r.act.objects[0]->alpha, 0);
    EXPECT_FALSE(r.act.objects[0]->hasTouchListeners());  // cannot be tapped again
    auto copies = r.layer->findAll("capitalCopy");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(dynamic_cast<engine::Text*>(copies[0])->text, "The ");
    r.h.advance(80);
    EXPECT_GT(copies[0]->xScale, 1);

    r.h.clearEvents();
    ASSERT_TRUE(r.h.tapNamed("capitalWord2"));  // "dog": wrong, stays tappable
    ASSERT_TRUE(r.h.tapNamed("capitalWord2"));
    EXPECT_EQ(r.h.phases(), (std::vector<std::string>{"onWrongAnswer", "onWrongAnswer"}));
    EXPECT_EQ(r.layer->findAll("capitalCopy").size(), 3u);
    // Each wrong tap leaves a red copy of the word as shown, and no answer report.
    auto red = r.layer->findAll("capitalCopy");
    ASSERT_EQ(red.size(), 3u);
    // Starts at 1 because entry 0 is the copy left by the right answer, "The ".
    for (size_t i = 1; i < red.size(); ++i) {
        auto* t = dynamic_cast<engine::Text*>(red[i]);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->text, "dog ");
        EXPECT_FLOAT_EQ(t->fill.r, 1);
        EXPECT_FLOAT_EQ(t->fill.g, 0);
        EXPECT_FLOAT_EQ(t->fill.b, 0);
    }
    EXPECT_TRUE(r.h.phases("onQVState").empty());

    r.h.clearEvents();
    ASSERT_TRUE(r.h.tapNamed("capitalWord4"));  // "sam": the last target
    EXPECT_EQ(r.h.phases(), (std::vector<std::string>{"onParticleWin", "onCorrectAnswer"}));
    EXPECT_EQ(r.h.phases("onQVState").size(), 0u);  // no answer report
    // After the last target the listeners are gone from the wrong words too, so nothing can be
    // tapped while the end is pending.
    for (auto& o : r.act.objects) EXPECT_FALSE(o->hasTouchListeners());
    // 1900 ms is just short of the two seconds and the next 200 ms pass them, which pins the end
    // between the two.
    r.h.advance(1900);
    EXPECT_EQ(r.sceneCount("questionFinished"), 0u);
    r.h.advance(200);
    EXPECT_EQ(r.sceneCount("questionFinished"), 1u);
    EXPECT_EQ(r.layer->findAll("capitalCopy").size(), 0u);
}

TEST(CapitalLetters, HomeCancelsThePendingEnd) {
    CapitalRig r;
    r.start();
    r.h.tapNamed("capitalWord1");
    r.h.tapNamed("capitalWord4");
    // Both targets are done, so the end is already due in two seconds. The 2500 ms below would
    // reach it if going home left the timer running.
    r.send("homeBtn");
    r.h.advance(2500);
    EXPECT_EQ(r.sceneCount("questionFinished"), 0u);
    EXPECT_EQ(r.act.group->numChildren(), 0u);
}

TEST(CapitalLetters, BadSentencesAreRefusedWithOneLineEach) {
    std::vector<std::string> log;
    // A sentence of 200 words with a proper target, so its length is the only thing wrong with it.
    std::string many = R"([["a ", true, "A "])";
    for (int i = 0; i < 199; ++i) many += R"(, ["b ", false])";
    many += "]";
    auto data = dataOf(R"({"capitalLetters": [)"
                       R"([["the ", false], ["dog.", false]],)"  // no target
                       R"([["... ", true, "... "], ["!", false]],)"  // punctuation only
                       + many + "," +
                       R"([["ok ", true]],)"  // target without its capitalised form
                       R"("nonsense",)"
                       R"([["we ", true, "We "], ["go.", false]]]})",
                       &log);
    ASSERT_EQ(data.sentences.size(), 1u);
    EXPECT_EQ(data.sentences[0][0].capitalised, "We ");
    // Five lines for five refusals: no target, punctuation only, too many words, no capitalised
    // form, and an entry that isn't a list. The sixth sentence is kept, which shows that bad
    // neighbours don't spoil a good one.
    EXPECT_EQ(log.size(), 5u);
    std::vector<std::string> broken;
    // Empty text, cut-off JSON, a wrong outer type and a wrong inner type each give no sentences
    // and one log line, rather than an exception.
    for (const char* text : {"", "{", "[]", R"({"capitalLetters": 3})"}) {
        auto d = dataOf(text, &broken);
        EXPECT_TRUE(d.sentences.empty());
    }
    EXPECT_EQ(broken.size(), 4u);
}

TEST(CapitalLetters, NoSentenceEndsOnTheNextFrameNotInsideStart) {
    // The only sentence has no target and is refused, so the activity starts with nothing to play.
    CapitalRig r(R"({"capitalLetters": [[["the ", false]]]})");
    int finished = 0, depth = 0, maxDepth = 0;
    auto restart = r.scene.listen("onGameState", [&](const engine::Event& e) {
        if (e.phase == "newCapitalLetters") maxDepth = std::max(maxDepth, ++depth);
        // Starts the next round from inside the end of the last one. The limit of 3 stops what
        // would otherwise go on forever.
        if (e.phase == "questionFinished" && ++finished < 3) r.start();  // a controller starting the next one
        if (e.phase == "newCapitalLetters") --depth;
    });
    r.start();
    // Still zero when start() has returned: the end comes with a later frame, so it can't run
    // inside the start phase.
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(r.act.group->numChildren(), 0u);
    r.h.advance(100);
    EXPECT_EQ(finished, 3);
    EXPECT_EQ(maxDepth, 1);
}

TEST(CapitalLetters, Picture) {
    CapitalRig r(nullptr);
    r.start();
    r.h.advance(50);
    r.h.tapNamed("capitalWord1");
    r.h.advance(400);
    EXPECT_TRUE(savePicture(r.h.engine(), shotPath(ownShotDir(), "capitalletters.png")));
}

}  // namespace
