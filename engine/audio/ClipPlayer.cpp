/*
 * Files loaded clips under handles and plays them on a fixed list of Audio channels. Whether a
 * channel is free is asked of Audio at each play, so the player keeps no playing state of its own,
 * and channels shared with other users count as busy too.
 */
#include "audio/ClipPlayer.h"

#include <algorithm>

namespace engine {

ClipPlayer::ClipPlayer(Audio& audio, std::vector<int> channels, double volume)
    : audio_(audio), channels_(std::move(channels)), volume_(std::clamp(volume, 0.0, 1.0)) {}

bool ClipPlayer::add(const std::string& handle, const std::string& file) {
    auto clip = audio_.load(file);
    if (!clip) {
        // A failed load also removes the clip filed here earlier.
        clips_.erase(handle);
        return false;
    }
    clips_[handle] = std::move(clip);
    return true;
}

bool ClipPlayer::has(const std::string& handle) const { return clips_.count(handle) > 0; }

int ClipPlayer::play(const std::string& handle, std::function<void()> onEnded) {
    auto it = clips_.find(handle);
    if (it == clips_.end()) return 0;
    for (int ch : channels_) {
        if (audio_.isActive(ch)) continue;
        audio_.play(ch, it->second, volume_, std::move(onEnded));
        return ch;
    }
    audio_.noteDrop(it->second->file, channels_.empty() ? 0 : channels_.front());
    return 0;
}

void ClipPlayer::setVolume(double volume) { volume_ = std::clamp(volume, 0.0, 1.0); }

bool ClipPlayer::busy() const {
    // An empty channel list counts as busy.
    return std::all_of(channels_.begin(), channels_.end(), [&](int ch) { return audio_.isActive(ch); });
}

void ClipPlayer::stopAll() {
    // Stops whatever sounds on these channels, including clips started elsewhere.
    for (int ch : channels_) audio_.stop(ch);
}

void ClipPlayer::removeAll() {
    stopAll();
    clips_.clear();
}

}  // namespace engine
