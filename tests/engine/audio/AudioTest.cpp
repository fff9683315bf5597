#include "engine/audio/ClipInfo.h"
#include "engine/audio/ClipPlayer.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/core/Engine.h"
#include "support/SoundFiles.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

// A headless engine whose asset folder holds a few silent clips of known lengths.
struct AudioRig {
    TempDir dir;
    std::unique_ptr<engine::Engine> engine;
    AudioRig() {
        writeSilentWav(dir / "assets/short.mp3", 200);
        writeSilentWav(dir / "assets/long.mp3", 1000);
        writeSilentWav(dir / "assets/music.mp3", 3000);
        engine::EngineOptions o;
        o.headless = true;
        o.assetDir = dir / "assets";
        engine = std::make_unique<engine::Engine>(o);
    }
    engine::Audio& audio() { return engine->audio(); }
    std::vector<std::string> what() {
        std::vector<std::string> out;
        for (auto& r : audio().records()) out.push_back(r.what + " " + std::to_string(r.channel) + " " + r.file);
        return out;
    }
};

TEST(Audio, ReadsDurationsFromTheFilesOwnBytes) {
    AudioRig rig;
    EXPECT_NEAR(*engine::soundFileDurationMs(rig.dir / "assets/long.mp3"), 1000, 1);
    EXPECT_FALSE(engine::soundFileDurationMs(rig.dir / "assets/none.mp3"));
    // A real clip of the build, MPEG audio, against what sox says of it (0.68 s here).
    auto built = std::filesystem::path(PEMDOR_ASSET_DIR) / "media/audio/questions/what-is.mp3";
    if (std::filesystem::exists(built)) {
        auto ms = engine::soundFileDurationMs(built);
        ASSERT_TRUE(ms);
        EXPECT_GT(*ms, 300);
        EXPECT_LT(*ms, 2000);
    }
}

TEST(Audio, BusyChannelsDropAClipAndItsCompletion) {
    AudioRig rig;
    engine::ClipPlayer fx(rig.audio(), {5, 6}, 0.5);
    ASSERT_TRUE(fx.add("pop", "short.mp3"));
    int ended = 0;
    EXPECT_EQ(fx.play("pop", [&] { ++ended; }), 5);
    EXPECT_EQ(fx.play("pop", [&] { ++ended; }), 6);
    EXPECT_EQ(fx.play("pop", [&] { ended += 100; }), 0);  // dropped, never completes
    EXPECT_TRUE(fx.busy());
    rig.engine->advance(250);
    EXPECT_EQ(ended, 2);
    EXPECT_FALSE(fx.busy());
    EXPECT_EQ(rig.what(), (std::vector<std::string>{"play 5 short.mp3", "play 6 short.mp3", "drop 5 short.mp3",
                                                    "end 5 short.mp3", "end 6 short.mp3"}));
    EXPECT_DOUBLE_EQ(rig.audio().records()[0].volume, 0.5);
}

TEST(Audio, AStoppedClipNeverCompletesAndALaterPlayIsNotMistakenForIt) {
    AudioRig rig;
    engine::ClipPlayer voice(rig.audio(), {4});
    voice.add("a", "long.mp3");
    voice.add("b", "short.mp3");
    int endedA = 0, endedB = 0;
    voice.play("a", [&] { ++endedA; });
    rig.engine->advance(100);
    voice.stopAll();
    voice.play("b", [&] { ++endedB; });
    rig.engine->advance(1500);
    EXPECT_EQ(endedA, 0);
    EXPECT_EQ(endedB, 1);
}

TEST(Audio, HandlesAndMissingFiles) {
    AudioRig rig;
    engine::ClipPlayer voice(rig.audio(), {4});
    EXPECT_FALSE(voice.add("x", "nothing-here.mp3"));
    EXPECT_FALSE(voice.has("x"));
    EXPECT_EQ(voice.play("x"), 0);
    EXPECT_FALSE(voice.add("x", "nothing-here.mp3"));
    size_t missing = 0;
    for (auto& r : rig.audio().records()) missing += r.what == "missing";
    EXPECT_EQ(missing, 1u);  // reported once per file
    voice.add("x", "short.mp3");
    voice.removeAll();
    EXPECT_FALSE(voice.has("x"));
    voice.setVolume(3);
    EXPECT_DOUBLE_EQ(voice.volume(), 1);
}

TEST(Audio, ReservedChannelsAreKeptOutOfTheFreeOnes) {
    AudioRig rig;
    auto& a = rig.audio();
    EXPECT_EQ(a.freeChannel(), 1);
    a.reserveChannels(7);
    EXPECT_EQ(a.freeChannel(), 8);
    auto clip = a.load("long.mp3");
    for (int ch = 8; ch <= 15; ++ch) a.play(ch, clip, 1);
    EXPECT_EQ(a.freeChannel(), 17);  // the music channel is never handed out
}

TEST(Audio, MusicStreamsLoopsAndFades) {
    AudioRig rig;
    engine::MusicPlayer music(rig.audio(), 0.7);
    music.addTrack("music.mp3", "MainMusic");
    EXPECT_FALSE(music.playing());
    music.play();
    EXPECT_TRUE(music.playing());
    EXPECT_TRUE(rig.audio().isActive(engine::Audio::kMusicChannel));
    rig.engine->advance(5000);  // longer than the track: it repeats
    EXPECT_TRUE(music.playing());
    music.setVolume(0.2);
    EXPECT_DOUBLE_EQ(rig.audio().musicVolume(), 0.2);
    music.fadeOut(1000);
    rig.engine->advance(900);
    EXPECT_TRUE(music.playing());
    rig.engine->advance(200);
    EXPECT_FALSE(music.playing());
    EXPECT_DOUBLE_EQ(rig.audio().musicVolume(), 0.2);  // the stored volume is back
}

// Stands in for a sound device: keeps what reached it and ends clips when the test says.
struct DeviceLog {
    std::vector<std::string> events;
    std::function<void(int)> end;
};
class LoggingDevice : public engine::AudioOutput {
public:
    explicit LoggingDevice(DeviceLog& log) : log_(log) {
        log_.end = [this](int ch) { if (ended_) ended_(ch); };
    }
    const char* name() const override { return "device"; }
    std::shared_ptr<void> decode(const std::filesystem::path& file, double& ms) override {
        if (file.filename() == "unreadable.mp3") return nullptr;
        ms = 50;  // differs from the file's own length, so the device's reading shows
        return std::make_shared<std::string>(file.filename().string());
    }
    bool reportsEnds() const override { return true; }
    void play(int ch, const std::shared_ptr<void>& data, double volume) override {
        log_.events.push_back("play " + std::to_string(ch) + " " + *static_cast<std::string*>(data.get()) + " " +
                              std::to_string(volume).substr(0, 3));
    }
    void stop(int ch) override { log_.events.push_back("stop " + std::to_string(ch)); }
    void setVolume(int, double) override {}
    bool openMusic(const std::filesystem::path& f) override {
        log_.events.push_back("open " + f.filename().string());
        return true;
    }
    void playMusic(bool loop) override { log_.events.push_back(loop ? "music loop" : "music once"); }
    void stopMusic() override { log_.events.push_back("music stop"); }
    void setMusicVolume(double) override {}
    void fadeOutMusic(double) override {}

private:
    DeviceLog& log_;
};

TEST(Audio, WhatPlaysBeforeTheDeviceOpensSoundsFromItsStartOnceItDoes) {
    AudioRig rig;
    writeSilentWav(rig.dir / "assets/unreadable.mp3", 300);
    auto& a = rig.audio();
    DeviceLog device;
    a.deferOutput([&] { return std::make_unique<LoggingDevice>(device); });
    engine::ClipPlayer fx(a, {5, 6, 7});
    fx.add("pop", "short.mp3");
    fx.add("odd", "unreadable.mp3");
    fx.add("gone", "long.mp3");
    int popped = 0, odd = 0, gone = 0;
    fx.play("pop", [&] { ++popped; });
    fx.play("odd", [&] { ++odd; });
    fx.play("gone", [&] { ++gone; });
    engine::MusicPlayer music(a, 0.4);
    music.addTrack("music.mp3", "MainMusic");
    music.play();
    fx.stopAll();  // stops all three; replayed below
    fx.play("pop", [&] { ++popped; });
    fx.play("odd", [&] { ++odd; });
    fx.play("gone", [&] { ++gone; });
    a.stop(7);  // stopped while waiting: never reaches the device, never completes
    // Far past every clip's length, and nothing has ended: they wait for the device.
    rig.engine->advance(2000);
    EXPECT_TRUE(a.isActive(5));
    EXPECT_TRUE(a.isActive(6));
    EXPECT_FALSE(a.isActive(7));
    EXPECT_TRUE(device.events.empty());
    EXPECT_STREQ(a.outputName(), "silent");

    a.openOutput();
    EXPECT_FALSE(a.outputDeferred());
    EXPECT_STREQ(a.outputName(), "device");
    // The clip the device cannot read runs its length on the clock, silently.
    EXPECT_EQ(device.events, (std::vector<std::string>{"open music.mp3", "play 5 short.mp3 1.0", "music loop"}));
    device.end(5);
    rig.engine->advance(20);
    EXPECT_EQ(popped, 1);
    EXPECT_EQ(odd, 0);
    rig.engine->advance(300);
    EXPECT_EQ(odd, 1);
    EXPECT_EQ(gone, 0);
    // From now on plays go straight to the device with its reading of the clip.
    EXPECT_EQ(fx.play("pop"), 5);
    EXPECT_EQ(device.events.back(), "play 5 short.mp3 1.0");
    EXPECT_DOUBLE_EQ(a.load("short.mp3")->durationMs, 50);
    a.openOutput();  // a second call does nothing
    EXPECT_STREQ(a.outputName(), "device");
}

TEST(Audio, WhenNoDeviceOpensTheWaitingClipsRunTheirLengthSilently) {
    AudioRig rig;
    auto& a = rig.audio();
    a.deferOutput([] { return std::unique_ptr<engine::AudioOutput>(); });
    int ended = 0;
    a.play(4, a.load("short.mp3"), 1, [&] { ++ended; });
    rig.engine->advance(1000);
    EXPECT_EQ(ended, 0);
    a.openOutput();
    EXPECT_STREQ(a.outputName(), "silent");
    rig.engine->advance(150);
    EXPECT_EQ(ended, 0);
    rig.engine->advance(100);
    EXPECT_EQ(ended, 1);
}

TEST(Audio, AWindowEngineUsesTheMixerAndHoldsTheOneDevice) {
    // CI has no sound card: SDL's dummy driver takes the sound and drops it.
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "needs SDL_AUDIODRIVER=dummy";
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display to open a window on";
    // Video stays up past the test: closing it unloads the GL driver, whose leftovers would
    // then be reported from a library no suppression can name.
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    engine::EngineOptions o;
    o.headless = false;
    o.windowWidth = 64;
    o.windowHeight = 48;
    engine::Engine first(o);
    if (!first.video()) GTEST_SKIP() << "no display for a window";
    // The device opens after the first frame; until then the clip lengths come from the files.
    EXPECT_TRUE(first.audio().outputDeferred());
    first.audio().openOutput();
    EXPECT_STREQ(first.audio().outputName(), "SDL2_mixer");
    // The one audio device is taken: another engine asking for it is told why, and plays
    // silently instead of failing.
    std::string why;
    EXPECT_EQ(engine::openMixerOutput(engine::Audio::kChannels, why), nullptr);
    EXPECT_FALSE(why.empty());
}

// Sets an environment variable for one scope and puts the old value back.
class EnvSetting {
public:
    EnvSetting(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~EnvSetting() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

bool threadNamed(const std::string& name) {
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string n;
        if (std::getline(comm, n) && n == name) return true;
    }
    return false;
}

TEST(Audio, WithoutASoundCardTheMixerLeavesNoDeviceSearchRunning) {
    // ALSA with an empty configuration has no "default" device on any machine.
    TempDir dir;
    { std::ofstream(dir / "asound.conf") << "\n"; }
    EnvSetting driver("SDL_AUDIODRIVER", "alsa");
    EnvSetting config("ALSA_CONFIG_PATH", (dir / "asound.conf").string());
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);  // left by earlier engines
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) GTEST_SKIP() << "this SDL has no ALSA driver";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);

    std::string why;
    EXPECT_EQ(engine::openMixerOutput(engine::Audio::kChannels, why), nullptr);
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_FALSE(threadNamed("SDLHotplugALSA"));
}

}  // namespace
