/*
 * Shows a stored on/off setting as two stacked images and flips it by touch. The switch keeps no
 * state of its own: refresh() and flip() read the key from ztSettings, so a change made elsewhere
 * shows at the next refresh(). A flip writes the key, redraws, sends the game event and then
 * saves.
 */
#include "Classes/music/AudioSwitch.h"

#include "App.h"

#include <map>

namespace Classes::music {

const SwitchSheet& onOffSheet() {
    static const SwitchSheet s{"images/settingsscreen/on-off.png", "data/sheets/on-off.json", "on-btn", "off-btn", 102,
                               60};
    return s;
}

const SwitchSheet& musicSoundSheet() {
    static const SwitchSheet s{"images/menuscreen/music-sound.png", "data/sheets/music-sound.json", "music-on",
                               "music-off", 83, 83};
    return s;
}

std::shared_ptr<const engine::NamedFrames> sheetFrames(App& app, const SwitchSheet& sheet) {
    auto r = engine::loadNamedFrames(app.engine().options().assetDir, sheet.table, sheet.picture);
    if (!r) {
        app.log("switch sheet: " + r.error);
        return nullptr;
    }
    // Both names are checked here, so a caller that gets a table can rely on finding either frame
    // in it.
    if (!r.frames->has(sheet.onFrame) || !r.frames->has(sheet.offFrame)) {
        app.log("switch sheet: " + sheet.table + " lacks \"" + sheet.onFrame + "\" or \"" + sheet.offFrame + "\"");
        return nullptr;
    }
    return r.frames;
}

AudioSwitch::AudioSwitch(App& app, engine::Group* parent, const SwitchSheet& sheet, const std::string& id, double x,
                         double y)
    : app_(app), id_(id) {
    auto frames = sheetFrames(app, sheet);
    on = engine::newFrameImage(parent, frames.get(), sheet.onFrame, x, y, sheet.w, sheet.h);
    off = engine::newFrameImage(parent, frames.get(), sheet.offFrame, x, y, sheet.w, sheet.h);
    // Without a frame table both images carry the path of the whole sheet picture instead.
    if (!frames) on->path = off->path = sheet.picture;
    on->name = id + "On";
    off->name = id + "Off";
    // Only the "on" image listens, and it still takes touches while it is invisible, so a touch
    // on the switch reaches it in either state.
    on->isHitTestable = true;
    on->onTouch([this](const engine::TouchEvent& e) {
        // Only the start of a touch flips, so a press that also moves and ends counts once. The
        // other phases are still answered with true.
        if (e.phase == engine::TouchPhase::Began) flip();
        return true;
    });
    refresh();
}

void AudioSwitch::refresh() {
    // A key without a value counts as on, here and in flip(); the two defaults must agree, or the
    // first touch would seem to do nothing.
    const bool value = app_.ztSettings->getBool(id_, true);
    on->alpha = value ? 1 : 0;
    off->alpha = value ? 0 : 1;
}

void AudioSwitch::flip() {
    app_.log("loop started :" + id_);
    auto& zt = *app_.ztSettings;
    // The old value is kept because the event table is keyed by it: music that was true is stored
    // as false and sends "musicOff".
    const bool was = zt.getBool(id_, true);
    zt[id_] = !was;
    refresh();
    static const std::map<std::pair<std::string, bool>, const char*> kPhase = {
        {{"music", true}, "musicOff"},
        {{"music", false}, "musicPlay"},
        {{"soundfx", true}, "onSFXTurnOff"},
        {{"soundfx", false}, "onSFXTurnOn"},
    };
    auto it = kPhase.find({id_, was});
    // An id outside the table is still flipped and saved, but sends no event.
    if (it != kPhase.end()) app_.app.dispatch("onGameState", it->second);
    zt.save();
}

}  // namespace Classes::music
