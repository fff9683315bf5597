/*
 * Plays clips and one music track through a replaceable output, and keeps the state of each
 * channel itself. A clip goes from load() to play() to startClip(), and finishes in ended(),
 * reached either by the device's callback posted to the loop or by a timer. While opener_ is set
 * the real device is still pending: plays are recorded and marked as waiting, and openOutput()
 * starts them. Each play and stop raises the channel's serial, which lets ended() ignore a timer
 * that belongs to an earlier play.
 */
#include "audio/Audio.h"

#include <algorithm>

namespace engine {

Audio::Audio(std::unique_ptr<AudioOutput> output, Timers& timers, const Clock& clock, Logger& log,
             std::filesystem::path assetDir, std::function<void(std::function<void()>)> post)
    : output_(std::move(output)), timers_(timers), clock_(clock), log_(log),
      assetDir_(std::move(assetDir)), post_(std::move(post)) {
    listenForEnds();
}

void Audio::listenForEnds() {
    std::weak_ptr<bool> alive = alive_;
    // Serials are read on the loop, where they change, so an end that raced a stop is dropped.
    output_->setEndedCallback([this, alive](int ch) {
        // The device may call from its own thread, so channel state is touched only inside the
        // posted work. That work can outlive this object, hence the weak alive check before any
        // member is used.
        post_([this, alive, ch] {
            if (alive.expired()) return;
            if (auto* c = channel(ch)) ended(ch, c->serial);
        });
    });
}

void Audio::deferOutput(std::function<std::unique_ptr<AudioOutput>()> open) { opener_ = std::move(open); }

void Audio::openOutput() {
    if (!opener_) return;
    auto open = std::move(opener_);
    // Emptied before the device opens, because an empty opener_ is what tells the other methods to
    // talk to the output directly; it also makes a second call return at once.
    opener_ = {};
    if (auto device = open()) {
        output_->setEndedCallback({});
        output_ = std::move(device);
        listenForEnds();
        // Clips read so far are decoded again by the device; one it cannot read plays silently.
        for (auto& [file, weak] : cache_) {
            if (auto clip = weak.lock()) {
                // Decoding writes to a copy, so a clip the new device cannot read keeps its
                // earlier duration and its end can still be timed.
                double ms = clip->durationMs;
                clip->data = output_->decode(assetDir_ / file, ms);
                if (clip->data) clip->durationMs = ms;
            }
        }
        // The track was opened on the replaced output, so it has to be opened again on this one.
        if (musicOpened_) musicOpened_ = output_->openMusic(assetDir_ / musicFile_);
    }
    // This also runs when no device opened: the earlier output then stays in place and the waiting
    // clips start on it.
    for (int ch = 1; ch <= kChannels; ++ch) {
        auto& c = channels_[ch];
        if (c.active && c.waiting) startClip(ch, c);
    }
    if (musicPlaying_) {
        if (musicOpened_) {
            startMusic();
        } else {
            musicPlaying_ = false;
            record("musicStop", kMusicChannel, musicFile_);
        }
    }
}

Audio::~Audio() {
    *alive_ = false;
    // End and fade timers capture this, so they must not outlive it.
    timers_.cancelOwner(this);
    output_->setEndedCallback({});
}

// channels_ has one spare entry, so numbers 1 to 32 index it directly; 0, negative and larger
// numbers give null.
Audio::Channel* Audio::channel(int n) { return n >= 1 && n <= kChannels ? &channels_[n] : nullptr; }
const Audio::Channel* Audio::channel(int n) const { return n >= 1 && n <= kChannels ? &channels_[n] : nullptr; }

void Audio::record(const std::string& what, int ch, const std::string& file, double volume) {
    records_.push_back({clock_.nowMs(), what, ch, file, volume});
}

ClipPtr Audio::load(const std::string& file) {
    // The cache holds weak pointers: once the last holder lets go of a clip, the next load decodes
    // the file again.
    if (auto it = cache_.find(file); it != cache_.end())
        if (auto clip = it->second.lock()) return clip;
    auto clip = std::make_shared<Clip>();
    clip->file = file;
    clip->data = output_->decode(assetDir_ / file, clip->durationMs);
    if (!clip->data) {
        if (reportedMissing_.insert(file).second) {
            log_.log("sound: cannot load " + file);
            record("missing", 0, file);
        }
        return nullptr;
    }
    cache_[file] = clip;
    return clip;
}

bool Audio::isActive(int ch) const {
    if (ch == kMusicChannel && musicPlaying_) return true;
    const auto* c = channel(ch);
    return c && c->active;
}

void Audio::play(int ch, const ClipPtr& clip, double volume, std::function<void()> onEnded) {
    auto* c = channel(ch);
    if (!c || !clip) return;
    if (c->active) stop(ch);
    c->clip = clip;
    c->volume = std::clamp(volume, 0.0, 1.0);
    c->active = true;
    c->onEnded = std::move(onEnded);
    // An end timer carries the serial it was started with. If serial 4 is replaced, stop() makes
    // it 5 and this makes it 6, so an end for 4 no longer matches.
    ++c->serial;
    record("play", ch, clip->file, c->volume);
    c->waiting = static_cast<bool>(opener_);
    if (!c->waiting) startClip(ch, *c);
}

void Audio::startClip(int ch, Channel& c) {
    c.waiting = false;
    const uint64_t serial = c.serial;
    const bool sounds = c.clip && c.clip->data;
    if (sounds) output_->play(ch, c.clip->data, c.volume);
    // A timer stands in for the device's end report when the clip has no data or the output does
    // not report ends.
    if (!sounds || !output_->reportsEnds()) {
        const double ms = c.clip ? c.clip->durationMs : 0;
        c.endTimer = timers_.after(ms, [this, ch, serial] { ended(ch, serial); }, this);
    }
}

void Audio::ended(int ch, uint64_t serial) {
    auto* c = channel(ch);
    if (!c || !c->active || c->serial != serial) return;
    c->active = false;
    record("end", ch, c->clip ? c->clip->file : "");
    c->clip.reset();
    // The channel is already free and the action moved out before it runs, since the action may
    // play a new clip on this same channel and set its own onEnded.
    auto fn = std::move(c->onEnded);
    c->onEnded = {};
    if (fn) fn();
}

void Audio::stop(int ch) {
    auto* c = channel(ch);
    if (!c) return;
    if (!c->active) return;
    ++c->serial;
    c->active = false;
    timers_.cancel(c->endTimer);
    record("stop", ch, c->clip ? c->clip->file : "");
    c->clip.reset();
    c->onEnded = {};
    // A waiting clip never reached the output, so there is nothing to halt there.
    if (c->waiting) {
        c->waiting = false;
        return;
    }
    output_->stop(ch);
}

void Audio::stopAll() {
    for (int ch = 1; ch <= kChannels; ++ch) stop(ch);
    stopMusic();
}

void Audio::setVolume(int ch, double volume) {
    auto* c = channel(ch);
    if (!c) return;
    c->volume = std::clamp(volume, 0.0, 1.0);
    record("volume", ch, "", c->volume);
    // While the device is pending the volume is only stored; startClip() passes it on later.
    if (!opener_) output_->setVolume(ch, c->volume);
}

double Audio::volume(int ch) const {
    const auto* c = channel(ch);
    return c ? c->volume : 0;
}

void Audio::noteDrop(const std::string& file, int ch) { record("drop", ch, file); }

int Audio::freeChannel() const {
    // With 4 channels reserved the search starts at 5 and passes over 16.
    for (int ch = reserved_ + 1; ch <= kChannels; ++ch)
        if (ch != kMusicChannel && !isActive(ch)) return ch;
    return 0;
}

bool Audio::setMusicTrack(const std::string& file) {
    if (musicPlaying_) stopMusic();
    musicFile_ = file;
    musicOpened_ = false;
    // The file is not looked at here, so true does not mean that it exists; playMusic() finds that
    // out.
    return true;
}

void Audio::playMusic(bool loop) {
    if (musicFile_.empty()) return;
    if (musicPlaying_) stopMusic();
    if (!musicOpened_) {
        musicOpened_ = output_->openMusic(assetDir_ / musicFile_);
        if (!musicOpened_) {
            if (reportedMissing_.insert(musicFile_).second) {
                log_.log("sound: cannot open music " + musicFile_);
                record("missing", kMusicChannel, musicFile_);
            }
            return;
        }
    }
    musicLoop_ = loop;
    musicPlaying_ = true;
    record("musicPlay", kMusicChannel, musicFile_, musicVolume_);
    if (!opener_) startMusic();
}

void Audio::startMusic() {
    output_->setMusicVolume(musicVolume_);
    output_->playMusic(musicLoop_);
}

void Audio::stopMusic() {
    // Cancelling the fade timer also discards the fade's done action, which then never runs.
    timers_.cancel(fadeTimer_);
    if (!musicPlaying_) return;
    musicPlaying_ = false;
    if (!opener_) output_->stopMusic();
    record("musicStop", kMusicChannel, musicFile_);
}

void Audio::setMusicVolume(double volume) {
    musicVolume_ = std::clamp(volume, 0.0, 1.0);
    if (!opener_) output_->setMusicVolume(musicVolume_);
    record("musicVolume", kMusicChannel, musicFile_, musicVolume_);
}

void Audio::fadeOutMusic(double ms, std::function<void()> done) {
    if (!musicPlaying_) {
        // With no music playing, done runs at once, inside this call.
        if (done) done();
        return;
    }
    record("musicFade", kMusicChannel, musicFile_, 0);
    if (!opener_) output_->fadeOutMusic(ms);
    timers_.cancel(fadeTimer_);
    fadeTimer_ = timers_.after(ms, [this, done = std::move(done)] {
        // Cleared before done runs, because done may start another fade and store a new timer
        // here.
        fadeTimer_ = {};
        if (musicPlaying_) {
            musicPlaying_ = false;
            if (!opener_) output_->stopMusic();
            record("musicStop", kMusicChannel, musicFile_);
        }
        if (done) done();
    }, this);
}

}  // namespace engine
