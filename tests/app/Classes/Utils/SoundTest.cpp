/*
 * Sends game phases to the sound player and compares what the audio engine logged with the
 * expected clips, start times, drops and stops. A SoundRig supplies a fresh player with silent
 * clips of one length, and time moves just when a test advances it, so a chain of n clips takes n
 * steps of kStep. Tests send a phase, advance, then read the log, the touchable setting or the
 * soundIsOn mark. Spoken clips use channel 4 and the win effect starts on channel 5, so many
 * outcomes depend on which channel is busy.
 */
#include "app/Classes/Utils/SoundRig.h"

#include <gtest/gtest.h>

using engine::Json;

namespace {

// One phase with its fields and the chain it must speak. An empty clip list means the phase has to
// stay silent.
struct VoiceCase {
    const char* name;
    const char* phase;
    Json fields;
    std::vector<std::string> clips;  // heard on channel 4, back to back from the phase on
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// VoiceCase. Without it a failing case would be shown as raw bytes instead of its name.
void PrintTo(const VoiceCase& c, std::ostream* os) { *os << c.name; }

class VoicePhases : public ::testing::TestWithParam<VoiceCase> {};

TEST_P(VoicePhases, PlayTheirChainOfClipsBackToBack) {
    const auto& c = GetParam();
    SoundRig rig;
    rig.send(c.phase, c.fields);
    // Two steps more than the chain needs give a surplus clip time to start and be logged, so the
    // comparison also fails on a chain that is too long. For an empty list they are the whole
    // listening time.
    rig.advance(SoundRig::kStep * (c.clips.size() + 2));
    EXPECT_EQ(rig.heard(), chainAt(c.clips));
}

// Also used by the longer chain tests further down, so a change here reaches beyond the table.
const std::string W = "questions/what-is", P = "questions/point-2", PLUS = "questions/plus",
                  EQ = "questions/equal-to";

// Decimals are read as whole part, point and the digits after it: 0.37 ends in numbers/37, 0.2 in
// numbers/2, while 0.05 needs numbers/0 and numbers/5 so that the zero tenths are heard.
// Temperatures say the sign apart from the size, and 140 splits into 100 and 40, but exactly 100
// has no second number. One cup takes the singular clip; 0.5 takes the plural. Unknown kinds stay
// silent, whereas a fraction without a clip of its own, 4 over 3, still gets its opening words.
INSTANTIATE_TEST_SUITE_P(
    Sound, VoicePhases,
    ::testing::Values(
        VoiceCase{"AddHalfAndHundredths", "onAddDecimals", {{"numberOne", 0.5}, {"numberTwo", 0.37}},
                  {W, "numbers/0", P, "numbers/5", PLUS, "numbers/0", P, "numbers/37", EQ}},
        VoiceCase{"AddWithZeroTenths", "onAddDecimals", {{"numberOne", 0.05}, {"numberTwo", 0.2}},
                  {W, "numbers/0", P, "numbers/0", "numbers/5", PLUS, "numbers/0", P, "numbers/2", EQ}},
        VoiceCase{"AddQuarterAndNinetyNine", "onAddDecimals", {{"numberOne", 0.25}, {"numberTwo", 0.99}},
                  {W, "numbers/0", P, "numbers/25", PLUS, "numbers/0", P, "numbers/99", EQ}},
        VoiceCase{"OneCup", "onVolume", {{"number", 1}},
                  {"questions/which-beaker-has", "numbers/1", "questions/cup-of-water"}},
        VoiceCase{"HalfCup", "onVolume", {{"number", 0.5}},
                  {"questions/which-beaker-has", "numbers/0", P, "numbers/5", "questions/cups-of-water"}},
        VoiceCase{"FiveCups", "onVolume", {{"number", 5}},
                  {"questions/which-beaker-has", "numbers/5", "questions/cups-of-water"}},
        VoiceCase{"TwoAndAHalfCups", "onVolume", {{"number", 2.5}},
                  {"questions/which-beaker-has", "numbers/2", P, "numbers/5", "questions/cups-of-water"}},
        VoiceCase{"BelowZero", "onFahrenheit", {{"temp", "celcius"}, {"number", -35}},
                  {"questions/which-thermometer-reads", "questions/negative", "numbers/35", "questions/celcius"}},
        VoiceCase{"SingleDigitBelowZero", "onFahrenheit", {{"temp", "celcius"}, {"number", -5}},
                  {"questions/which-thermometer-reads", "questions/negative", "numbers/5", "questions/celcius"}},
        VoiceCase{"AboveAHundred", "onFahrenheit", {{"temp", "fahrenheit"}, {"number", 140}},
                  {"questions/which-thermometer-reads", "numbers/100", "numbers/40", "questions/fahrenheit"}},
        VoiceCase{"AHundredAndFive", "onFahrenheit", {{"temp", "fahrenheit"}, {"number", 105}},
                  {"questions/which-thermometer-reads", "numbers/100", "numbers/5", "questions/fahrenheit"}},
        VoiceCase{"AHundred", "onFahrenheit", {{"temp", "fahrenheit"}, {"number", 100}},
                  {"questions/which-thermometer-reads", "numbers/100", "questions/fahrenheit"}},
        VoiceCase{"TwoDigitTemperature", "onFahrenheit", {{"temp", "celcius"}, {"number", 45}},
                  {"questions/which-thermometer-reads", "numbers/45", "questions/celcius"}},
        VoiceCase{"DecimalToFraction", "onDecimaltoFraction", {{"number", "0.75"}},
                  {"questions/which-fraction-is-the-same-as", "numbers/0", P, "numbers/75"}},
        VoiceCase{"DecimalToFractionWithZeroTenths", "onDecimaltoFraction", {{"number", "0.05"}},
                  {"questions/which-fraction-is-the-same-as", "numbers/0", P, "numbers/0", "numbers/5"}},
        VoiceCase{"FractionToDecimal", "onFractionToDecimal", {{"math", "x"}, {"Nume", 2}, {"Dome", 4}},
                  {"questions/which-decimal-is-the-same-as", "questions/two-fourths"}},
        VoiceCase{"FractionNotInTheTable", "onFractionToDecimal", {{"Nume", 4}, {"Dome", 3}},
                  {"questions/which-decimal-is-the-same-as"}},
        VoiceCase{"GrammarKindInAnyCase", "onGrammar", {{"question", "Adverb"}}, {"questions/find-the-adverb"}},
        VoiceCase{"PerimeterOfARectangle", "onGeometry", {{"math", "rectangle"}},
                  {"questions/what-is-the-perimeter-of-the", "shapes/rectangle"}},
        VoiceCase{"GreatestArea", "onGeometry", {{"math", "erea"}, {"type", "greatest"}},
                  {"questions/what-shape-has-the-greatest-area"}},
        VoiceCase{"Angle", "onGeometry", {{"math", "angle"}, {"type", "whatever"}},
                  {"questions/what-type-of-angle-is-shown-below"}},
        VoiceCase{"UnknownGeometry", "onGeometry", {{"math", "circle"}}, {}},
        VoiceCase{"LeastDecimal", "onDecimalFraction", {{"math", "decimalLeastGreate"}, {"type", "least"}},
                  {"questions/which-decimal-is-the", "questions/least"}},
        VoiceCase{"UnknownDecimalQuestion", "onDecimalFraction", {{"math", "other"}, {"type", "least"}}, {}},
        VoiceCase{"TenseOfASentence", "onTensens", {{"type", "sentences"}},
                  {"questions/is-the-sentence-in-past-present-future-tense"}},
        VoiceCase{"PastTenseWord", "onTensens", {{"type", "words"}, {"word", "past"}}, {"questions/choose-past-tense"}},
        VoiceCase{"UnknownTense", "onTensens", {{"type", "words"}, {"word", "later"}}, {}},
        VoiceCase{"Letter", "onLetter", {{"letter", "q"}}, {"letters/q"}},
        VoiceCase{"ClickRight", "clickRight", Json::object(), {"fx/click-right"}},
        VoiceCase{"CompleteSentence", "onCompleteSentence", Json::object(), {"questions/arrange-complete-sentence"}},
        VoiceCase{"Syllables", "onSyllables", Json::object(), {"questions/separate-syllables-circles"}},
        VoiceCase{"Multiply", "onMultiplySolve", Json::object(), {"questions/multiply-and-find-the-answer"}},
        VoiceCase{"Divide", "onDivideSolve", Json::object(), {"questions/divide-and-find-the-answers"}},
        VoiceCase{"Length", "onLength", Json::object(), {"questions/drag-your-answer-to-the-trash-bin"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Phases differ in how they treat a busy voice channel: onMultiplySolve gives way to the verdict
// and is lost, not queued, while onGrammar stops the verdict and speaks at once. A dropped clip
// leaves a "drop" record but no "play" record, which is why two clips remain in the end.
TEST(Sound, BusyRuleDropsAPromptWhileAVerdictPlaysButStopsFirstPromptsCutIn) {
    SoundRig rig;
    rig.send("onCorrectAnswer");
    rig.send("onMultiplySolve");  // dropped: channel 4 plays the verdict
    EXPECT_EQ(rig.count("drop", 4), 1u);
    rig.advance(100);
    rig.send("onGrammar", {{"question", "noun"}});  // cuts the verdict off
    rig.advance(2000);
    auto clips = rig.clips();
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].rfind("positive/positive-", 0), 0u);
    EXPECT_EQ(clips[1], "questions/find-the-noun");
}

TEST(Sound, ALetterCutsOffThePreviousLetter) {
    SoundRig rig;
    rig.send("onLetter", {{"letter", "a"}});
    rig.advance(200);
    // Taken before the second letter is sent, at 200 ms of a 510 ms clip. The new letter must
    // start at this very moment rather than when the first one would have ended.
    double t = rig.now();
    rig.send("onLetter", {{"letter", "b"}});
    rig.advance(1000);
    EXPECT_EQ(rig.heard(), (std::vector<Heard>{{"letters/a", 0}, {"letters/b", t}}));
    // A single stop record: the first letter found the channel idle and had nothing to cut off.
    EXPECT_EQ(rig.count("stop", 4), 1u);
}

// A chain cut off midway, whoever takes the voice channel, plays nothing more of itself.
TEST(Sound, AChainTakenOverMidwayStopsCleanly) {
    // One way to seize the voice channel in the middle of a chain, and what may be heard on it
    // from then on.
    struct Case {
        const char* name;
        std::function<void(SoundRig&)> takeOver;
        std::vector<std::string> after;  // heard from the take-over on
    };
    const std::vector<Case> cases = {
        {"stops-first prompt", [](SoundRig& r) { r.send("onTensens", {{"type", "sentences"}}); },
         {"questions/is-the-sentence-in-past-present-future-tense"}},
        {"soundOff", [](SoundRig& r) { r.send("soundOff"); }, {}},
        {"another player's click on channel 4",
         [](SoundRig& r) {
             // The family area's clicks stop channel 4 and play there.
             auto player = std::make_shared<engine::ClipPlayer>(r.audio(), std::vector<int>{4, 5});
             // The player has to know the clip before it can play it, and stopAll must come before
             // play, or it would silence the click it is meant to make room for.
             player->add("click", "media/audio/popbutton.mp3");
             player->stopAll();
             player->play("click");
             r.app->timers().after(5000, [player] {});  // keeps the player for the test's length
         },
         {"popbutton"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SoundRig rig;
        rig.send("onAddDecimals", {{"numberOne", 0.5}, {"numberTwo", 0.37}});
        // The sum is a chain of nine clips, so at this point two are over, the third is sounding
        // and six are still to come.
        rig.advance(SoundRig::kStep * 2 + 100);  // the third clip plays
        size_t before = rig.heard().size();
        EXPECT_EQ(before, 3u);
        c.takeOver(rig);
        // Twelve steps are more than the six remaining clips need, so a chain that carried on
        // after the take-over would show up in the log.
        rig.advance(SoundRig::kStep * 12);
        auto clips = rig.clips();
        // Skips the three clips logged before the take-over, leaving what came after it.
        std::vector<std::string> after(clips.begin() + before, clips.end());
        EXPECT_EQ(after, c.after);
        // The next prompt plays normally.
        rig.send("onMultiplySolve");
        // The prompt starts with its phase, so 100 ms is plenty. Being last in the log also shows
        // that the old chain adds nothing behind it.
        rig.advance(100);
        EXPECT_EQ(rig.clips().back(), "questions/multiply-and-find-the-answer");
    }
}

// A chain can settle a clip when its phase arrives or look it up by a shared handle when its turn
// comes. The difference shows when a second phase of the same kind comes in during the first clip.
TEST(Sound, FiledLateClipsAreTakenWhenTheyPlayOthersWhenThePhaseArrives) {
    SoundRig rig;
    rig.send("onDecimalFraction", {{"math", "decimalLeastGreate"}, {"type", "least"}});
    rig.advance(100);
    rig.send("onDecimalFraction", {{"math", "decimalLeastGreate"}, {"type", "greatest"}});  // dropped
    rig.advance(SoundRig::kStep * 3);
    // "least" was settled when the first phase arrived, so the later "greatest" cannot replace it.
    EXPECT_EQ(rig.clips(), (std::vector<std::string>{"questions/which-decimal-is-the", "questions/least"}));

    // A prompt dropped while another plays still files its clips under the shared handles.
    SoundRig sum;
    sum.send("onAddDecimals", {{"numberOne", 0.5}, {"numberTwo", 0.37}});
    sum.advance(100);
    sum.send("onAddDecimals", {{"numberOne", 0.2}, {"numberTwo", 0.25}});
    sum.advance(SoundRig::kStep * 12);
    // The first sum is the one playing, yet it speaks the second one's digits: at 100 ms the
    // opening words were still sounding, so 5 and 37 had been replaced by 2 and 25 before their
    // turn came.
    EXPECT_EQ(sum.clips(), (std::vector<std::string>{W, "numbers/0", P, "numbers/2", PLUS, "numbers/0", P,
                                                     "numbers/25", EQ}));
}

TEST(Sound, RewardPromptWaitsAndHoldsVerdictsBack) {
    SoundRig rig;
    rig.send("onPickAReward");
    // The mark is set as soon as the phase arrives, 1500 ms before the clip starts. That early
    // mark is what makes the verdict sent at 1000 ms wait.
    EXPECT_TRUE(rig.sound->soundIsOn);
    rig.advance(1000);
    rig.send("onCorrectAnswer");  // waits 1500 ms, as a prompt counts as playing
    rig.advance(600);
    auto heard = rig.heard();
    // The time is now 1600 ms: the prompt has begun at 1500, and the verdict is not due before
    // 2500.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].clip, "questions/pick-a-reward");
    EXPECT_NEAR(heard[0].atMs, 1500, engine::Engine::kFrameMs);
    // This brings the clock to about 2117 ms, past the prompt's end near 2010, so the pieces and
    // the mark must be released although the verdict is still waiting.
    rig.advance(SoundRig::kStep);
    EXPECT_TRUE(rig.touchable());
    EXPECT_FALSE(rig.sound->soundIsOn);
    rig.advance(1000);
    heard = rig.heard();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].clip.rfind("positive/", 0), 0u);
    // The verdict's delay runs from its own arrival, 1000 + 1500 = 2500 ms, and not from the end
    // of the prompt.
    EXPECT_NEAR(heard[1].atMs, 2500, engine::Engine::kFrameMs);
}

TEST(Sound, SpellTheWordHoldsThePiecesUntilTheWordStarts) {
    for (bool promptPlaying : {false, true}) {
        SCOPED_TRACE(promptPlaying ? "after another prompt" : "at once");
        SoundRig rig;
        // The rig only writes the clips of the clip table, so the word's clip is put into its
        // asset folder here, before the phase asks for it.
        writeSilentWav(rig.dir / "assets/media/audio/spelling/garden.mp3", SoundRig::kClipMs);
        // Setting the mark by hand stands for another prompt in progress; no clip has to sound for
        // the delay to apply.
        rig.sound->soundIsOn = promptPlaying;
        rig.send("onBeginSpellTheWord", {{"word", "garden"}});
        // With the mark set, the opening clip starts 1800 ms after the phase; otherwise it starts
        // at once.
        double start = promptPlaying ? 1800 : 0;
        rig.advance(start + 100);
        EXPECT_FALSE(rig.touchable());
        // Now at about 617 ms after the opening clip began, the word has been sounding for some
        // 100 ms and has about 400 left. Free pieces at this point show that they are released
        // when the word starts, not when it ends.
        rig.advance(SoundRig::kStep);
        EXPECT_TRUE(rig.touchable());
        EXPECT_FALSE(rig.sound->soundIsOn);
        auto heard = rig.heard();
        ASSERT_EQ(heard.size(), 2u);
        EXPECT_EQ(heard[0].clip, "questions/spell-the-word");
        EXPECT_NEAR(heard[0].atMs, start, engine::Engine::kFrameMs);
        EXPECT_EQ(heard[1].clip, "spelling/garden");
        EXPECT_NEAR(heard[1].atMs - heard[0].atMs, SoundRig::kStep, 1);
    }
}

TEST(Sound, VerdictsAndEffects) {
    {
        SCOPED_TRACE("win and praise start together");
        SoundRig rig;
        rig.send("onParticleWin");
        rig.send("onCorrectAnswer");
        // The win effect has channel 5 and the praise has channel 4, so neither drops the other.
        // The pieces are locked by the praise phase and come back once its clip is over.
        EXPECT_EQ(rig.clips(5), (std::vector<std::string>{"fx/correct"}));
        ASSERT_EQ(rig.clips(4).size(), 1u);
        EXPECT_FALSE(rig.touchable());
        rig.advance(SoundRig::kStep);
        EXPECT_TRUE(rig.touchable());
    }
    {
        SCOPED_TRACE("a small wrong sound keeps the wrong verdict off");
        SoundRig rig;
        rig.send("miniWrong");
        rig.send("onWrongAnswer");
        rig.advance(SoundRig::kStep * 2);
        // The small wrong sound plays on the voice channel, the one the verdict needs, so the
        // verdict is dropped and not played afterwards.
        EXPECT_EQ(rig.clips(), (std::vector<std::string>{"fx/wrong"}));
        EXPECT_EQ(rig.count("drop", 4), 1u);
        EXPECT_FALSE(rig.touchable());
    }
    {
        SCOPED_TRACE("two right answers within a second hear the same praise");
        SoundRig rig;
        rig.send("onCorrectAnswer");
        // One step, about 517 ms, lets the first praise finish so that the second is not dropped,
        // yet stays within the second in which the choice is kept.
        rig.advance(SoundRig::kStep);
        rig.send("onCorrectAnswer");
        auto clips = rig.clips();
        ASSERT_EQ(clips.size(), 2u);
        EXPECT_EQ(clips[0], clips[1]);
    }
    {
        SCOPED_TRACE("three effect channels, the fourth win is dropped");
        SoundRig rig;
        // No time passes between the four wins, so the first three still hold their channels when
        // the fourth arrives. Its drop is logged on channel 5.
        for (int i = 0; i < 4; ++i) rig.send("onParticleWin");
        EXPECT_EQ(rig.clips(0), (std::vector<std::string>(3, "fx/correct")));
        EXPECT_EQ(rig.count("drop", 5), 1u);
    }
    {
        SCOPED_TRACE("every button field plays the same pop");
        SoundRig rig;
        // The field may be a known name, a number or absent altogether. Advancing a step after
        // each press lets the pop end, so no press is lost to a busy channel.
        for (Json f : {Json{{"button", "home"}}, Json{{"button", "play"}}, Json{{"button", 3}}, Json::object()}) {
            rig.send("button", f);
            rig.advance(SoundRig::kStep);
        }
        EXPECT_EQ(rig.clips(0), (std::vector<std::string>(4, "popbutton")));
    }
}

TEST(Sound, EffectVolumeFollowsTheSavedChoiceFromTheStart) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "effects on" : "effects off");
        SoundRig rig({}, on);
        rig.send("onParticleWin");
        rig.advance(SoundRig::kStep);
        rig.send("onSFXTurnOn");
        rig.send("onParticleWin");
        std::vector<double> volumes;
        for (auto& r : rig.audio().records())
            if (r.what == "play") volumes.push_back(r.volume);
        // Effects that are switched off still play, at volume 0, so both wins are logged in either
        // case. Turning them on gives 0.7 whatever the saved choice was.
        EXPECT_EQ(volumes, (std::vector<double>{on ? 0.7 : 0.0, 0.7}));
    }
}

TEST(Sound, MusicPlaysDimsAndFades) {
    SoundRig rig;
    auto& audio = rig.audio();
    EXPECT_FALSE(audio.musicPlaying());  // nothing plays at set-up
    rig.send("musicPlay");
    EXPECT_TRUE(audio.musicPlaying());
    EXPECT_DOUBLE_EQ(audio.musicVolume(), 0.7);
    rig.send("setMusicVolume", {{"volume", 0.2}});
    EXPECT_DOUBLE_EQ(audio.musicVolume(), 0.2);
    EXPECT_TRUE(audio.musicPlaying());
    // Without a volume field the phase falls back to 0.4. A further musicPlay during playback puts
    // the volume back to 0.7.
    rig.send("setMusicVolume");
    EXPECT_DOUBLE_EQ(audio.musicVolume(), 0.4);
    rig.send("musicPlay");
    EXPECT_DOUBLE_EQ(audio.musicVolume(), 0.7);

    rig.send("musicOff");
    // musicOff fades rather than cuts: the music is still on after 500 ms and gone by 1100 ms.
    rig.advance(500);
    EXPECT_TRUE(audio.musicPlaying());
    rig.advance(600);
    EXPECT_FALSE(audio.musicPlaying());
    // The fade must hand the full volume back when it is done, or the next start would be silent.
    EXPECT_DOUBLE_EQ(audio.musicVolume(), 0.7);
    rig.audio().clearRecords();
    rig.send("musicPlay");
    // back() on an empty log is undefined, hence the assert. With musicPlay as the last record and
    // 0.7 in it, the music started at full volume and was not corrected by a later volume change.
    ASSERT_FALSE(audio.records().empty());
    EXPECT_EQ(audio.records().back().what, "musicPlay");
    EXPECT_DOUBLE_EQ(audio.records().back().volume, 0.7);
}

// The missing 37 is the eighth of nine clips, so seven are heard and the closing words are not.
// The second round repeats the same sum with a cleared log: the chain ends at the same place, but
// no new "missing" record appears.
TEST(Sound, AMissingClipIsLoggedOnceAndEndsThePromptThere) {
    SoundRig rig({"media/audio/numbers/37.mp3"});
    for (int i = 0; i < 2; ++i) {
        rig.audio().clearRecords();
        rig.send("onAddDecimals", {{"numberOne", 0.5}, {"numberTwo", 0.37}});
        rig.advance(SoundRig::kStep * 10);
        EXPECT_EQ(rig.clips(), (std::vector<std::string>{W, "numbers/0", P, "numbers/5", PLUS, "numbers/0", P}))
            << "nothing after the missing clip";
        EXPECT_EQ(rig.count("missing"), i == 0 ? 1u : 0u);
    }
    // The voice is free again: the next prompt plays whole.
    rig.audio().clearRecords();
    // Both numbers now use numbers/5, which exists, so the chain can reach its closing clip.
    rig.send("onAddDecimals", {{"numberOne", 0.5}, {"numberTwo", 0.5}});
    rig.advance(SoundRig::kStep * 12);
    EXPECT_EQ(rig.clips().back(), EQ);
}

TEST(Sound, AMissingSpellingClipEndsThePromptAndHandsThePiecesBack) {
    // Either of the two clips can be absent. Without the word's clip the opening is still heard;
    // without the opening clip nothing is.
    struct Case {
        const char* name;
        std::set<std::string> missing;
        std::vector<std::string> heard;
    } cases[] = {
        {"the word's clip", {}, {"questions/spell-the-word"}},
        {"the opening clip", {"media/audio/questions/spell-the-word.mp3"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SoundRig rig(c.missing);  // no clip for "zzyzx" in the spelling folder
        rig.send("onBeginSpellTheWord", {{"word", "zzyzx"}});
        // Four steps are more than the two clips would take, so a lock still in place here would
        // be one that never got released by the chain.
        rig.advance(SoundRig::kStep * 4);
        EXPECT_EQ(rig.clips(), c.heard);
        EXPECT_TRUE(rig.touchable()) << "the activity can still be played";
        EXPECT_FALSE(rig.sound->soundIsOn);
    }
}

TEST(Sound, PhasesThatMarkAPromptPlayingOrFinished) {
    // The last two rows repeat a state that already holds: marking twice or finishing twice must
    // leave the mark as it was.
    const struct {
        const char* phase;
        bool before, after;
    } cases[] = {
        {"soundIsPlaying", false, true}, {"removeTouch", false, true},
        {"soundIsFinished", true, false}, {"addTouch", true, false},
        {"removeTouch", true, true},     {"soundIsFinished", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.phase) + (c.before ? " while marked" : " while unmarked"));
        SoundRig rig;
        rig.sound->soundIsOn = c.before;
        rig.send(c.phase);
        EXPECT_EQ(rig.sound->soundIsOn, c.after);
        // The mark is what a verdict reads: it waits 1500 ms while a prompt plays.
        rig.send("onCorrectAnswer");
        // At 100 ms an unmarked player has already spoken the verdict, while a marked one is still
        // waiting.
        rig.advance(100);
        EXPECT_EQ(rig.clips().size(), c.after ? 0u : 1u);
        rig.advance(1500);
        // By 1600 ms both cases have exactly one clip, so a verdict held back is played late, not
        // lost, and one played at once is not repeated.
        EXPECT_EQ(rig.clips().size(), 1u);
    }
}

}  // namespace
