#include "audio/AudioOutput.h"
#include "audio/MixerLibrary.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace engine {

namespace {

class MixerOutput;

// SDL2_mixer reports channel ends through one plain function without user data, and there
// is one audio device per process: the output that holds it is kept here.
std::mutex gDeviceMutex;
MixerOutput* gDevice = nullptr;

int toMixVolume(double v) { return static_cast<int>(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME + 0.5); }

class MixerOutput : public AudioOutput {
public:
    MixerOutput(const MixerLibrary& mix, int channels) : mix_(mix) {
        mix_.AllocateChannels(channels + 1);  // channel numbers start at 1; 0 stays unused
        mix_.ChannelFinished(&MixerOutput::channelFinished);
    }
    ~MixerOutput() override {
        mix_.ChannelFinished(nullptr);
        mix_.HaltChannel(-1);
        mix_.HaltMusic();
        if (music_) mix_.FreeMusic(music_);
        {
            std::lock_guard<std::mutex> lock(gDeviceMutex);
            gDevice = nullptr;
        }
        mix_.CloseAudio();
        // The audio subsystem and the decoders stay loaded for the next device of the process:
        // unloading them loses track of memory their libraries keep for the process's life.
    }

    const char* name() const override { return "SDL2_mixer"; }

    std::shared_ptr<void> decode(const std::filesystem::path& file, double& durationMs) override {
        Mix_Chunk* chunk = mix_.LoadWAV(file.string().c_str());
        if (!chunk) return nullptr;
        int freq = 0, channels = 0;
        Uint16 format = 0;
        mix_.QuerySpec(&freq, &format, &channels);
        int bytesPerFrame = (SDL_AUDIO_BITSIZE(format) / 8) * std::max(channels, 1);
        durationMs = freq > 0 ? 1000.0 * chunk->alen / bytesPerFrame / freq : 0;
        return std::shared_ptr<void>(chunk, [free = mix_.FreeChunk](void* c) { free(static_cast<Mix_Chunk*>(c)); });
    }

    bool reportsEnds() const override { return true; }

    void play(int channel, const std::shared_ptr<void>& data, double volume) override {
        auto* chunk = static_cast<Mix_Chunk*>(data.get());
        mix_.Volume(channel, toMixVolume(volume));
        playing_[channel] = data;  // the chunk must outlive its play
        mix_.PlayChannel(channel, chunk, 0);
    }

    void stop(int channel) override {
        halting_ = channel;  // the halt reports the end at once, on this thread: not a natural end
        mix_.HaltChannel(channel);
        halting_ = -1;
    }

    void setVolume(int channel, double volume) override { mix_.Volume(channel, toMixVolume(volume)); }

    bool openMusic(const std::filesystem::path& file) override {
        if (music_) mix_.FreeMusic(music_);
        music_ = mix_.LoadMUS(file.string().c_str());
        return music_ != nullptr;
    }
    void playMusic(bool loop) override {
        if (music_) mix_.PlayMusic(music_, loop ? -1 : 1);
    }
    void stopMusic() override { mix_.HaltMusic(); }
    void setMusicVolume(double volume) override { mix_.VolumeMusic(toMixVolume(volume)); }
    void fadeOutMusic(double ms) override { mix_.FadeOutMusic(static_cast<int>(ms)); }

private:
    static void channelFinished(int channel) {
        std::lock_guard<std::mutex> lock(gDeviceMutex);
        if (!gDevice || channel == gDevice->halting_) return;
        if (gDevice->ended_) gDevice->ended_(channel);
    }

    const MixerLibrary& mix_;
    Mix_Music* music_ = nullptr;
    std::shared_ptr<void> playing_[64];
    std::atomic<int> halting_{-1};
};

}  // namespace

std::unique_ptr<AudioOutput> openMixerOutput(int channels, std::string& error) {
    std::lock_guard<std::mutex> lock(gDeviceMutex);
    if (gDevice) {
        error = "the audio device is in use by another engine";
        return nullptr;
    }
    const bool startedHere = !SDL_WasInit(SDL_INIT_AUDIO);
    if (startedHere && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Without a device nothing plays for the rest of the run, and a started audio subsystem
    // would keep a thread that searches for sound cards every second (ALSA's hot-plug watch).
    auto noDevice = [startedHere] {
        if (startedHere) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    };
    const MixerLibrary* mix = mixerLibrary(error);
    if (!mix) return noDevice();
    mix->Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = SDL_GetError();
        return noDevice();
    }
    auto out = std::make_unique<MixerOutput>(*mix, std::min(channels, 62));
    gDevice = out.get();
    return out;
}

}  // namespace engine
