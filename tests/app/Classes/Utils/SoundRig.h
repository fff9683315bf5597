#pragma once
// A sound player on a bare app (no start-up, no scenes) whose asset folder holds every clip
// of the clip table as silent WAV data of one known length, so tests can read exactly which
// clips were heard and when.
#include "App.h"
#include "Classes/Utils/Sound.h"
#include "engine/core/Engine.h"
#include "support/SoundFiles.h"
#include "support/TempDir.h"

#include <set>

struct Heard {
    std::string clip;  // without "media/audio/" and ".mp3"
    double atMs;
    bool operator==(const Heard& o) const { return clip == o.clip && std::abs(atMs - o.atMs) < 1; }
};
inline std::ostream& operator<<(std::ostream& os, const Heard& h) { return os << h.clip << "@" << h.atMs; }

class SoundRig {
public:
    // 31 frames: every clip ends between two frames, so the next one starts on a whole frame.
    static constexpr double kClipMs = 510;
    static constexpr double kStep = 31 * engine::Engine::kFrameMs;

    explicit SoundRig(const std::set<std::string>& missing = {}, bool soundfx = true) {
        for (auto& [file, words] : clipTableRows())
            if (!missing.count(file)) writeSilentWav(dir / ("assets/" + file), kClipMs);
        AppOptions a;
        a.engine.headless = true;
        a.engine.assetDir = dir / "assets";
        a.engine.platform.documentsDir = dir / "documents";
        a.engine.platform.cachesDir = dir / "caches";
        a.engine.platform.tempDir = dir / "tmp";
        a.seed = 7;
        app = std::make_unique<App>(std::move(a));
        app->ztSettings = std::make_unique<engine::Box>("settings");
        (*app->ztSettings)["soundfx"] = soundfx;
        sound = std::make_unique<Classes::Utils::Sound>(*app);
        sound->init({.scene = &app->app});
    }
    ~SoundRig() { sound.reset(); }

    void send(const std::string& phase, engine::Json fields = engine::Json::object()) {
        app->app.dispatch("onGameState", phase, std::move(fields));
    }
    void advance(double ms) { app->engine().advance(ms); }
    double now() { return app->engine().clock().nowMs(); }
    engine::Audio& audio() { return app->engine().audio(); }
    bool touchable() { return app->ztSettings->getBool("piecesTouchable", true); }

    // The clips that started on the channel (0: any), with their start times from `since`.
    std::vector<Heard> heard(int channel = Classes::Utils::Sound::kVoiceChannel, double since = 0) {
        std::vector<Heard> out;
        for (auto& r : audio().records()) {
            if (r.what != "play" || (channel && r.channel != channel)) continue;
            std::string c = r.file;
            if (c.rfind("media/audio/", 0) == 0) c = c.substr(12);
            if (c.size() > 4 && c.substr(c.size() - 4) == ".mp3") c.resize(c.size() - 4);
            out.push_back({c, r.timeMs - since});
        }
        return out;
    }
    // Just the clip names.
    std::vector<std::string> clips(int channel = Classes::Utils::Sound::kVoiceChannel) {
        std::vector<std::string> out;
        for (auto& h : heard(channel)) out.push_back(h.clip);
        return out;
    }
    size_t count(const std::string& what, int channel = 0) {
        size_t n = 0;
        for (auto& r : audio().records())
            if (r.what == what && (!channel || r.channel == channel)) ++n;
        return n;
    }

    TempDir dir;
    std::unique_ptr<App> app;
    std::unique_ptr<Classes::Utils::Sound> sound;
};

// Start times of a chain of n clips played back to back from t0.
inline std::vector<Heard> chainAt(const std::vector<std::string>& clips, double t0 = 0) {
    std::vector<Heard> out;
    for (size_t i = 0; i < clips.size(); ++i) out.push_back({clips[i], t0 + i * SoundRig::kStep});
    return out;
}
