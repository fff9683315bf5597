/*
 * Holds one file name and a volume clamped to 0..1, and turns calls into steps on the music
 * channel of an Audio it only refers to, so that Audio must outlive the player.
 */
#include "audio/MusicPlayer.h"

#include <algorithm>

namespace engine {

MusicPlayer::MusicPlayer(Audio& audio, double volume) : audio_(audio), volume_(std::clamp(volume, 0.0, 1.0)) {}

void MusicPlayer::addTrack(const std::string& file, const std::string& name) {
    file_ = file;
    name_ = name;
    audio_.setMusicTrack(file);
}

void MusicPlayer::play() {
    // Without a track, music already on the channel plays on.
    if (file_.empty()) return;
    audio_.stopMusic();
    // The constructor only stores the volume, so the channel may still hold another; it is set
    // before the music starts.
    if (audio_.musicVolume() != volume_) audio_.setMusicVolume(volume_);
    audio_.playMusic(true);
}

void MusicPlayer::setVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    audio_.setMusicVolume(volume_);
}

void MusicPlayer::fadeOut(double ms) {
    // The action may outlive this player; the Audio does not.
    audio_.fadeOutMusic(ms, [&audio = audio_, volume = volume_] { audio.setMusicVolume(volume); });
}

}  // namespace engine
