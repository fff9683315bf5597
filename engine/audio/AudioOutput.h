#pragma once
// What a sound device does for the engine's Audio: decode clips, play them on numbered
// channels, and stream one music track. Two of them: the SDL2_mixer device of a window run
// and the silent one of a headless run.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual const char* name() const = 0;
    // Decoded data of a clip file, or null when it cannot be read. durationMs is filled in.
    virtual std::shared_ptr<void> decode(const std::filesystem::path& file, double& durationMs) = 0;
    // True when the device itself tells when a clip ended (through the callback below);
    // false when the Audio ends clips by their duration on the clock.
    virtual bool reportsEnds() const = 0;
    // Called by the device, from any thread, when the clip on a channel ended on its own.
    void setEndedCallback(std::function<void(int channel)> fn) { ended_ = std::move(fn); }

    virtual void play(int channel, const std::shared_ptr<void>& data, double volume) = 0;
    virtual void stop(int channel) = 0;
    virtual void setVolume(int channel, double volume) = 0;

    virtual bool openMusic(const std::filesystem::path& file) = 0;
    virtual void playMusic(bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(double volume) = 0;
    virtual void fadeOutMusic(double ms) = 0;

protected:
    std::function<void(int)> ended_;
};

// The silent output: reads durations from the files and plays nothing.
std::unique_ptr<AudioOutput> makeSilentOutput();
// The SDL2_mixer output; null (and why, in `error`) when no audio device opens.
std::unique_ptr<AudioOutput> openMixerOutput(int channels, std::string& error);

}  // namespace engine
