/*
 * Draws a full-screen settings page with two audio switches, a title that slides in and a home
 * button that pulses frame by frame. create starts the frame callback and the title's transition
 * with the scene as their owner, and destroy cancels both by that owner. In between, show brings
 * the switches up to date at each entry.
 */
#include "scenesettings_old.h"

#include "App.h"
#include "Classes/Utils/ZTTextLib.h"

void SceneSettingsOld::create(const engine::Json&) {
    auto* v = view.get();
    const std::string font = app_.ztSettings->getString("font", "GROBOLD");
    const Classes::Utils::ZTTextLib text(app_);

    auto bg = engine::newImage(v, "images/bg.png", 0, 0, 1024, 768);
    bg->anchorX = bg->anchorY = 0;

    auto home = engine::newImage(v, "images/home-btn.png", 80, 50, 130, 84);
    home->name = "homeBtn";
    home->onTouch([this](const engine::TouchEvent& e) {
        // Later phases of the same touch are taken too, but only its start asks for the menu.
        if (e.phase == engine::TouchPhase::Began)
            app_.scenes().gotoScene("scenemenu", {.effect = engine::Effect::SlideLeft, .time = 500});
        return true;
    });
    // The button breathes: its scale swings with a counter between -0.02 and 0.02.
    app_.timers().onFrame(
        [this, weak = std::weak_ptr<engine::DisplayObject>(home)](double) {
            // The callback holds the button weakly, so it does not keep it alive and does nothing
            // once it is gone.
            auto b = weak.lock();
            if (!b) return;
            pulse_ += pulseStep_;
            if (pulse_ > 0.02) pulseStep_ = -0.002;
            else if (pulse_ < -0.02) pulseStep_ = 0.002;
            // Width and height move in opposite directions: at 0.02 the scales are 1.05 across and
            // 0.95 down.
            b->xScale = 1 + 2.5 * pulse_;
            b->yScale = 1 - 2.5 * pulse_;
        },
        this);

    title_ = text.dropShadow(v, "Settings", font, 96, 512, 100, 6, 1);
    title_->name = "settingsTitle";
    title_->y = -226;
    app_.transitions().to(title_, {.y = 0}, {.time = 800, .owner = this});

    engine::newImage(v, "images/trainingscreen/board.png", 500, 420, 660, 513)->name = "audioBoard";
    text.dropShadow(v, "Audio Settings", font, 56, 512, 240, 4, 1)->name = "audioHeading";
    text.dropShadow(v, "Music", font, 48, 380, 330, 3, 1)->name = "musicLabel";
    text.dropShadow(v, "Sound FX", font, 48, 350, 430, 3, 1)->name = "soundLabel";
    music_ = std::make_unique<Classes::music::AudioSwitch>(app_, v, Classes::music::onOffSheet(), "music", 600, 350);
    sound_ = std::make_unique<Classes::music::AudioSwitch>(app_, v, Classes::music::onOffSheet(), "soundfx", 600, 450);
}

void SceneSettingsOld::show(engine::ScenePhase phase, const engine::Json&) {
    // The scene is kept between visits; its switches follow changes made elsewhere meanwhile.
    if (phase == engine::ScenePhase::Will) {
        if (music_) music_->refresh();
        if (sound_) sound_->refresh();
    }
}

void SceneSettingsOld::destroy() {
    // The frame callback writes pulse_ through this, so it must not outlive the scene.
    app_.timers().cancelOwner(this);
    app_.transitions().cancelOwner(this);
}
