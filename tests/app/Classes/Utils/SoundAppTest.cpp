/*
 * Runs the sound player inside the whole app, moving through menus and an activity with GameRun,
 * and checks the audio engine's music state and its log of played clips. Tests that care about one
 * moment clear that log first, so sounds from the way there do not count.
 */
#include "Classes/Utils/Sound.h"
#include "support/GameRun.h"

#include <gtest/gtest.h>

namespace {

// The music as the child hears it through the real menus: full at the menus, dimmed in the
// activity scene, full again back at the subject menu.
TEST(SoundInTheApp, MusicVolumeFollowsTheScenes) {
    GameRun run;
    auto& audio = run.h.engine().audio();
    run.h.advance(100);
    EXPECT_TRUE(audio.musicPlaying());
    EXPECT_DOUBLE_EQ(audio.musicVolume(), 0.7);
    run.enter("multiply");
    EXPECT_TRUE(audio.musicPlaying());
    EXPECT_DOUBLE_EQ(audio.musicVolume(), 0.2);
    ASSERT_TRUE(run.h.tapNamed("homeBtn"));
    run.h.advance(700);
    ASSERT_EQ(run.h.app().scenes().currentName(), "scenelevelmenu");
    EXPECT_DOUBLE_EQ(audio.musicVolume(), 0.7);
    ASSERT_NE(run.h.app().sound(), nullptr);
}

TEST(SoundInTheApp, MusicOffStaysOffThroughTheActivity) {
    HeadlessOptions opt;
    opt.start = false;
    GameRun run(opt);
    run.h.app().start();
    (*run.h.app().ztSettings)["music"] = false;
    run.h.advance(100);
    auto& audio = run.h.engine().audio();
    // Start from silence with an empty log, so that music or a volume change seen below can only
    // come from entering the activity.
    audio.stopMusic();
    audio.clearRecords();
    run.enter("multiply");
    for (auto& r : audio.records()) EXPECT_NE(r.what, "musicVolume");
    EXPECT_FALSE(audio.musicPlaying());
}

TEST(SoundInTheApp, ARightAnswerSoundsAndTheQuestionIsReadAloud) {
    GameRun run;
    run.enter("multiply");
    auto& audio = run.h.engine().audio();
    bool prompt = false;
    for (auto& r : audio.records())
        prompt |= r.what == "play" && r.file == "media/audio/questions/multiply-and-find-the-answer.mp3";
    EXPECT_TRUE(prompt);
    run.h.advance(4000);  // the prompt ends
    audio.clearRecords();
    run.h.advance(850);
    run.tapBalloon(true);
    std::vector<std::pair<int, std::string>> plays;
    // Thirty characters keep the 26-character path of the correct effect whole and leave the
    // 21-character positive/ folder prefix intact, so both comparisons below hold whichever praise
    // clip was picked.
    for (auto& r : audio.records())
        if (r.what == "play") plays.push_back({r.channel, r.file.substr(0, 30)});
    ASSERT_GE(plays.size(), 2u);
    EXPECT_EQ(plays[0], (std::pair<int, std::string>{5, "media/audio/fx/correct.mp3"}));
    EXPECT_EQ(plays[1].first, 4);
    EXPECT_EQ(plays[1].second.rfind("media/audio/positive/", 0), 0u);
}

}  // namespace
