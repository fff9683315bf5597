#pragma once
// The music-track player: one named track on the music channel, streamed from its file at
// its first play, repeating without end; its volume applies at once, and a fade-out ends
// with the track rewound and stopped and the stored volume back on the channel.
#include "audio/Audio.h"

#include <string>

namespace engine {

class MusicPlayer {
public:
    explicit MusicPlayer(Audio& audio, double volume = 1);

    void addTrack(const std::string& file, const std::string& name);
    const std::string& trackName() const { return name_; }
    // Plays the track from its start, after whatever played on the music channel stopped.
    void play();
    void setVolume(double volume);
    double volume() const { return volume_; }
    void fadeOut(double ms);
    bool playing() const { return audio_.musicPlaying(); }

private:
    Audio& audio_;
    double volume_;
    std::string file_, name_;
};

}  // namespace engine
