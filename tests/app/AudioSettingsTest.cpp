/*
 * Drives the old settings scene, the main menu's sound buttons and the background music in a
 * headless app, using simulated touches, system events and stepped time. The results are read from
 * what the code leaves behind: image alphas, dispatched phases, log lines, the saved settings box
 * and the audio records. Phases and records pile up from the start of the app, so tests that count
 * them clear them just before the step they measure.
 */
#include "Classes/MainMenu/SoundBtns.h"
#include "Classes/Utils/Sound.h"
#include "Classes/music/music.h"
#include "engine/audio/ClipInfo.h"
#include "support/ExtrasRig.h"
#include "scenesettings_old.h"
#include "support/Picture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct AudioRig : ExtrasRig {
    using ExtrasRig::ExtrasRig;
    // Gives null when the current scene is of another type. The 100 ms let the scene change happen
    // while the title is still on its way down.
    SceneSettingsOld* open() {
        h.app().scenes().gotoScene("scenesettings old");
        h.advance(100);
        return dynamic_cast<SceneSettingsOld*>(h.app().scenes().current());
    }
    // Presses and releases at the image's own origin, mapped to content coordinates, with no time
    // passing in between.
    void touch(engine::Image& img) {
        auto p = img.localToContent(0, 0);
        h.engine().touchBegan(p.x, p.y);
        h.engine().touchEnded(p.x, p.y);
    }
};

TEST(AudioSettings, SwitchTableFlipsSavesAndTellsTheSoundPlayer) {
    struct Case {
        const char* id;
        bool before;
        const char* phase;
    };
    // With music saved as true, one touch must send musicOff, leave false in the settings and swap
    // the two alphas from 1/0 to 0/1.
    const Case cases[] = {
        {"music", true, "musicOff"},
        {"music", false, "musicPlay"},
        {"soundfx", true, "onSFXTurnOff"},
        {"soundfx", false, "onSFXTurnOn"},
    };
    for (auto c : cases) {
        // A new rig for each row keeps settings and phases from leaking into the next one. The
        // setting is written before the scene opens because the switch takes its first look from
        // it.
        AudioRig r;
        (*r.h.app().ztSettings)[c.id] = c.before;
        auto* s = r.open();
        ASSERT_NE(s, nullptr);
        auto* sw = std::string(c.id) == "music" ? s->musicSwitch() : s->soundSwitch();
        EXPECT_DOUBLE_EQ(sw->on->alpha, c.before ? 1 : 0) << c.id;
        EXPECT_DOUBLE_EQ(sw->off->alpha, c.before ? 0 : 1) << c.id;
        r.h.clearEvents();
        // The on image takes the touch in both states, so it must react even at alpha 0.
        r.touch(*sw->on);
        EXPECT_EQ(r.count(c.phase), 1u) << c.id << c.before;
        EXPECT_EQ(r.h.app().ztSettings->getBool(c.id), !c.before);
        EXPECT_DOUBLE_EQ(sw->on->alpha, c.before ? 0 : 1);
        EXPECT_EQ(r.logged(std::string("loop started :") + c.id), 1u);
        // Saved: a fresh app on the same folder reads the new value.
        engine::Box saved(r.h.app().documentsDir(), "settings");
        // The old value is passed as the fallback, so a key that was not written to disk fails
        // here too.
        EXPECT_EQ(saved.getBool(c.id, c.before), !c.before) << c.id;
    }
}

TEST(AudioSettings, TwoTouchesOnTheSoundSwitchEndAsTheyBegan) {
    AudioRig r;
    auto* s = r.open();
    r.h.clearEvents();
    r.touch(*s->soundSwitch()->on);
    // No time passes between the touches, so the second must work straight after the first.
    r.touch(*s->soundSwitch()->on);
    EXPECT_EQ(r.h.phases(), (std::vector<std::string>{"onSFXTurnOff", "onSFXTurnOn"}));
    EXPECT_TRUE(r.h.app().ztSettings->getBool("soundfx"));
}

TEST(AudioSettings, SoundEffectsStayOffAfterARestart) {
    // Declared outside the block so that the folder outlives the first app. That app is gone
    // before the second starts, which leaves the files as the link between them.
    TempDir root;
    {
        AudioRig r(HeadlessOptions{.documentsDir = root.path()});
        auto* s = r.open();
        r.touch(*s->soundSwitch()->on);
        ASSERT_FALSE(r.h.app().ztSettings->getBool("soundfx"));
    }
    AudioRig again(HeadlessOptions{.documentsDir = root.path()});
    EXPECT_FALSE(again.h.app().ztSettings->getBool("soundfx"));
    ASSERT_NE(again.h.app().sound(), nullptr);
    EXPECT_DOUBLE_EQ(again.h.app().sound()->effects().volume(), 0);
}

TEST(AudioSettings, HomeLeavesOnTheTouchBeginningAndTitleDropsIn) {
    AudioRig r;
    auto* s = r.open();
    EXPECT_LT(s->title()->y, 0);
    r.h.advance(900);
    EXPECT_DOUBLE_EQ(s->title()->y, 0);
    auto* home = r.h.find("homeBtn");
    ASSERT_NE(home, nullptr);
    // Both start outside the range the scale can reach, so the first frame replaces them.
    double lo = 2, hi = 0;
    for (int f = 0; f < 60; ++f) {  // breathing between 1 - 2.5 × 0.022 and 1 + 2.5 × 0.022
        r.h.advance(1000.0 / 60.0);
        lo = std::min(lo, home->xScale);
        hi = std::max(hi, home->xScale);
        EXPECT_NEAR(home->xScale + home->yScale, 2, 1e-9);
    }
    // Over one second the peak must lie between 1.05 and 1.055 and the low point between 0.945 and
    // 0.95. The scales add up to 2, so the button narrows as it grows taller.
    EXPECT_GE(hi, 1 + 2.5 * 0.02);
    EXPECT_LE(hi, 1 + 2.5 * 0.022 + 1e-9);
    EXPECT_LE(lo, 1 - 2.5 * 0.02);
    EXPECT_GE(lo, 1 - 2.5 * 0.022 - 1e-9);
    r.h.clearEvents();
    auto p = home->localToContent(0, 0);
    // The finger is not lifted, so a handler that waited for the release would leave the scene
    // unchanged.
    r.h.engine().touchBegan(p.x, p.y);
    r.h.advance(600);
    EXPECT_EQ(r.h.app().scenes().currentName(), "scenemenu");
    EXPECT_TRUE(r.h.phases().empty() || r.h.phases().front() != "button");
}

TEST(AudioSettings, MenuMusicSwitchStartsFromTheSavedValue) {
    AudioRig r;
    (*r.h.app().ztSettings)["music"] = false;
    Classes::MainMenu::SoundBtns btns(r.h.app());
    btns.init({.scene = &r.h.app().scenes().current()->bus, .disp = r.menuView()});
    EXPECT_TRUE(btns.group->isVisible);
    auto* sw = btns.musicSwitch();
    EXPECT_DOUBLE_EQ(sw->on->x, 0.95 * 1024);
    EXPECT_DOUBLE_EQ(sw->off->alpha, 1);
    r.h.clearEvents();
    r.touch(*sw->on);
    EXPECT_EQ(r.h.phases(), (std::vector<std::string>{"musicPlay"}));
    EXPECT_TRUE(r.h.app().ztSettings->getBool("music"));
    EXPECT_DOUBLE_EQ(sw->on->alpha, 1);
}

TEST(AudioSettings, BackgroundMusicAnswersItsSystemEvents) {
    AudioRig r;
    auto& audio = r.h.engine().audio();
    audio.clearRecords();
    Classes::music::BackgroundMusic m(r.h.app());
    EXPECT_EQ(m.player().trackName(), "MainMusic");
    EXPECT_DOUBLE_EQ(m.player().volume(), 0.3);
    // Matches the file as well as the action, so records of other sounds are not counted.
    auto count = [&audio](const std::string& what) {
        size_t n = 0;
        for (auto& rec : audio.records()) n += rec.what == what && rec.file == "media/audio/videogame_nomelody.mp3";
        return n;
    };
    // The track is made by the build, opens and plays at once, repeating.
    EXPECT_EQ(count("missing"), 0u);
    EXPECT_EQ(count("musicPlay"), 1u);
    EXPECT_TRUE(m.player().playing());
    r.h.advance(20000);
    EXPECT_TRUE(m.player().playing());
    r.h.engine().system().dispatch("onSetMusicVolume", "");
    EXPECT_DOUBLE_EQ(m.player().volume(), 0.8);
    r.h.engine().system().dispatch("onMusicTurnOff", "");
    // Turning off is not checked at once: the player gets 1100 ms to stop.
    r.h.advance(1100);
    EXPECT_FALSE(m.player().playing());
    r.h.engine().system().dispatch("onMusicTurnOn", "");
    EXPECT_TRUE(m.player().playing());
    // Turning on again adds a second musicPlay record, one more than the start in the constructor.
    EXPECT_EQ(count("musicPlay"), 2u);
    // The first player still exists, so it is stopped before the silent one is built; the count
    // must then stay at 2.
    r.h.engine().system().dispatch("onMusicTurnOff", "");
    r.h.advance(1100);
    (*r.h.app().ztSettings)["music"] = false;
    Classes::music::BackgroundMusic silent(r.h.app());
    EXPECT_EQ(count("musicPlay"), 2u);  // with music off it does not start
    EXPECT_FALSE(silent.player().playing());
}

TEST(AudioSettings, BackgroundMusicTrackIsALoopOfItsOwn) {
    // Made at build time like the sound player's music, long enough to loop.
    auto track = std::filesystem::path(PEMDOR_ASSET_DIR) / "media/audio/videogame_nomelody.mp3";
    auto ms = engine::soundFileDurationMs(track);
    ASSERT_TRUE(ms) << track << " was not made by the build";
    EXPECT_GE(*ms, 10000);
    EXPECT_LE(*ms, 60000);
}

TEST(AudioSettings, Picture) {
    AudioRig r;
    r.open();
    // By now the title has reached its resting place, so the picture shows the settled scene.
    r.h.advance(900);
    EXPECT_TRUE(savePicture(r.h.engine(), shotPath(ownShotDir(), "scenesettings_old.png")));
}

}  // namespace
