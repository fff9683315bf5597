/*
 * Ties a one-track player to the stored setting at construction and to system events afterwards.
 */
#include "Classes/music/music.h"

#include "App.h"

namespace Classes::music {

BackgroundMusic::BackgroundMusic(App& app) : player_(app.engine().audio(), 0.3) {
    player_.addTrack("media/audio/videogame_nomelody.mp3", "MainMusic");
    // A missing key counts as on. Later changes of the key are not read here.
    if (app.ztSettings->getBool("music", true)) player_.play();
    listener_ = app.engine().system().listen("", [this](const engine::Event& e) {
        if (e.name == "onSetMusicVolume") player_.setVolume(0.8);
        else if (e.name == "onMusicTurnOff") player_.fadeOut(1000);
        else if (e.name == "onMusicTurnOn") player_.play();
    });
}

}  // namespace Classes::music
