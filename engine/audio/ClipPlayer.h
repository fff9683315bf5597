#pragma once
// A player of short clips bound to an ordered list of channels: clips are filed under handles,
// a play takes the first free channel of the list, and a clip asked for while all of them are
// busy is dropped (never queued) and its completion action never runs.
#include "audio/Audio.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class ClipPlayer {
public:
    ClipPlayer(Audio& audio, std::vector<int> channels, double volume = 1);

    // Loads the file and files it under the handle, replacing what was filed there. False when
    // the file could not be loaded; the handle then holds nothing.
    bool add(const std::string& handle, const std::string& file);
    bool has(const std::string& handle) const;
    // Plays the clip filed under the handle at the player's volume. Returns the channel, or 0
    // when nothing is filed there or every channel is busy (the clip is then dropped).
    int play(const std::string& handle, std::function<void()> onEnded = {});
    // Clamped to 0..1; used from the next play on.
    void setVolume(double volume);
    double volume() const { return volume_; }
    bool busy() const;
    void stopAll();
    // Stops all, then forgets every filed clip.
    void removeAll();
    const std::vector<int>& channels() const { return channels_; }

private:
    Audio& audio_;
    std::vector<int> channels_;
    double volume_;
    std::map<std::string, ClipPtr> clips_;
};

}  // namespace engine
