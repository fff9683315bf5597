#pragma once
// Not loaded by the running app; an on/off switch for ztSettings.music or ztSettings.soundfx: the "on" and "off" frames of
// an image sheet at one point, one of them shown. A touch that begins on it flips the key,
// saves the settings and tells the sound player.
#include "engine/display/NamedFrames.h"

#include <memory>
#include <string>

class App;

namespace Classes::music {

struct SwitchSheet {
    std::string picture, table;  // the sheet's picture and its frame table, under the asset folder
    std::string onFrame, offFrame;
    double w = 0, h = 0;  // frame size in stage units
};

// The two sheets the switches are cut from.
const SwitchSheet& onOffSheet();
const SwitchSheet& musicSoundSheet();

class AudioSwitch {
public:
    // id: "music" or "soundfx".
    AudioSwitch(App& app, engine::Group* parent, const SwitchSheet& sheet, const std::string& id, double x, double y);

    // Shows the images of the key's current value.
    void refresh();
    void flip();
    const std::string& id() const { return id_; }
    std::shared_ptr<engine::Image> on, off;

private:
    App& app_;
    std::string id_;
};

// The sheet's frames, loaded once per app run; a table that is missing or broken logs one
// line and the switches draw the placeholder.
std::shared_ptr<const engine::NamedFrames> sheetFrames(App& app, const SwitchSheet& sheet);

}  // namespace Classes::music
