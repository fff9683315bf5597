#pragma once
// The sound of one Engine: numbered channels (1 to 32) each with a volume and at most one clip,
// completion actions when a clip has played to its end, reserved channels, and one music
// stream on its own channel. Every play, end, stop, drop and volume change is kept as a
// record with the clock's time, so a headless run can be read back as what was heard.
#include "audio/AudioOutput.h"
#include "platform/Log.h"
#include "time/Clock.h"
#include "time/Timers.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

// A decoded clip, shared by every handle it is filed under.
struct Clip {
    std::string file;  // as asked for, relative to the asset folder
    double durationMs = 0;
    std::shared_ptr<void> data;
};
using ClipPtr = std::shared_ptr<const Clip>;

struct AudioRecord {
    double timeMs;       // the engine clock
    std::string what;    // "play", "end", "stop", "drop", "volume", "missing",
                         // "musicPlay", "musicStop", "musicVolume", "musicFade"
    int channel = 0;
    std::string file;    // the clip or track, where there is one
    double volume = 0;   // for "play" and the volume records
};

class Audio {
public:
    static constexpr int kChannels = 32;
    static constexpr int kMusicChannel = 16;

    // post hands work to the event loop from any thread (the device ends clips on its own).
    Audio(std::unique_ptr<AudioOutput> output, Timers& timers, const Clock& clock, Logger& log,
          std::filesystem::path assetDir, std::function<void(std::function<void()>)> post);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    const char* outputName() const { return output_->name(); }

    // A window run opens its sound device only after the first frame is on screen. Until
    // openOutput() runs, clips are read for their lengths by the output the Audio was made
    // with, and what is played meanwhile waits: it sounds from its start once the device is
    // open (or, when none opens, runs its length on the clock from then).
    void deferOutput(std::function<std::unique_ptr<AudioOutput>()> open);
    bool outputDeferred() const { return static_cast<bool>(opener_); }
    // Opens the deferred device now; nothing when none is waiting.
    void openOutput();

    // Loads a clip from the asset folder; null when it is missing or unreadable (logged once
    // per file). A clip still filed somewhere is shared rather than decoded again.
    ClipPtr load(const std::string& file);

    // A channel is active while a clip plays on it (the music channel: while music plays).
    bool isActive(int channel) const;
    // Plays the clip once on the channel at the volume, stopping whatever played there.
    // onEnded runs on the event loop when the clip has played to its end; never when it was
    // stopped.
    void play(int channel, const ClipPtr& clip, double volume, std::function<void()> onEnded = {});
    void stop(int channel);
    void stopAll();
    void setVolume(int channel, double volume);
    double volume(int channel) const;
    // Notes a clip that was asked for and not played because its channels were busy.
    void noteDrop(const std::string& file, int channel);

    // Channels 1..n are kept out of freeChannel(), for players that name their channels.
    void reserveChannels(int n) { reserved_ = n; }
    int reservedChannels() const { return reserved_; }
    // The first inactive channel above the reserved ones (not the music channel); 0 when none.
    int freeChannel() const;

    // The music stream: one track, streamed from its file when it first plays.
    bool setMusicTrack(const std::string& file);
    void playMusic(bool loop = true);
    void stopMusic();
    bool musicPlaying() const { return musicPlaying_; }
    void setMusicVolume(double volume);
    double musicVolume() const { return musicVolume_; }
    // Fades to silence over ms, then stops; done runs when the fade is over.
    void fadeOutMusic(double ms, std::function<void()> done = {});

    const std::vector<AudioRecord>& records() const { return records_; }
    void clearRecords() { records_.clear(); }

private:
    struct Channel {
        ClipPtr clip;
        double volume = 1;
        uint64_t serial = 0;  // which play an end belongs to
        bool active = false;
        bool waiting = false;  // played before the device opened
        std::function<void()> onEnded;
        TimerHandle endTimer;
    };
    Channel* channel(int n);
    const Channel* channel(int n) const;
    void ended(int channel, uint64_t serial);
    void record(const std::string& what, int channel, const std::string& file = "", double volume = 0);
    void listenForEnds();
    void startClip(int channel, Channel& c);
    void startMusic();

    std::unique_ptr<AudioOutput> output_;
    Timers& timers_;
    const Clock& clock_;
    Logger& log_;
    std::filesystem::path assetDir_;
    std::function<void(std::function<void()>)> post_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    Channel channels_[kChannels + 1];
    int reserved_ = 0;
    std::function<std::unique_ptr<AudioOutput>()> opener_;
    std::map<std::string, std::weak_ptr<Clip>> cache_;
    std::set<std::string> reportedMissing_;
    std::string musicFile_;
    bool musicOpened_ = false;
    bool musicPlaying_ = false;
    bool musicLoop_ = true;
    double musicVolume_ = 1;
    TimerHandle fadeTimer_;
    std::vector<AudioRecord> records_;
};

}  // namespace engine
