#pragma once
// Not loaded by the running app; a background-music track of its own ("MainMusic", volume 0.3) that starts when it is made,
// while ztSettings.music is on, and answers "onSetMusicVolume", "onMusicTurnOff" and
// "onMusicTurnOn" on the platform's system events.
#include "engine/audio/MusicPlayer.h"
#include "engine/event/Bus.h"

class App;

namespace Classes::music {

class BackgroundMusic {
public:
    explicit BackgroundMusic(App& app);
    engine::MusicPlayer& player() { return player_; }

private:
    engine::MusicPlayer player_;
    engine::ListenerHandle listener_;
};

}  // namespace Classes::music
