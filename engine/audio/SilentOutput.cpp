/*
 * Stands in for a sound device: files are measured so that clips have real durations, but nothing
 * is played.
 */
#include "audio/AudioOutput.h"
#include "audio/ClipInfo.h"

namespace engine {

namespace {

class SilentOutput : public AudioOutput {
public:
    const char* name() const override { return "silent"; }
    std::shared_ptr<void> decode(const std::filesystem::path& file, double& durationMs) override {
        auto ms = soundFileDurationMs(file);
        // A file whose duration cannot be read counts as undecodable, and durationMs stays
        // untouched.
        if (!ms) return nullptr;
        durationMs = *ms;
        // Null means failure, so success needs some object to point to; the duration serves,
        // though play ignores it.
        return std::make_shared<double>(*ms);
    }
    // Nothing plays, so no end can be noticed.
    bool reportsEnds() const override { return false; }
    void play(int, const std::shared_ptr<void>&, double) override {}
    void stop(int) override {}
    void setVolume(int, double) override {}
    bool openMusic(const std::filesystem::path& file) override { return soundFileDurationMs(file).has_value(); }
    void playMusic(bool) override {}
    void stopMusic() override {}
    void setMusicVolume(double) override {}
    void fadeOutMusic(double) override {}
};

}  // namespace

std::unique_ptr<AudioOutput> makeSilentOutput() { return std::make_unique<SilentOutput>(); }

}  // namespace engine
