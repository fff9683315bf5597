/*
 * Builds a top-bar button: the constructor loads the click sound, init() places the picture and
 * starts the pop, and a tap runs the subclass's action(). The click is not played here on a tap;
 * action() has to call click() for it.
 */
#include "QV/Classes/HUD/HudButton.h"

#include "App.h"

namespace QV::Classes::HUD {

HudButton::HudButton(App& app, std::string picture, std::string name, double defaultX)
    : Component(app), path_(std::move(picture)), name_(std::move(name)), defaultX_(defaultX) {
    sound_ = std::make_unique<engine::ClipPlayer>(app.engine().audio(), std::vector<int>{4, 2, 3, 5, 6}, 0.5);
    sound_->add("popbutton", "media/audio/popbutton.mp3");
}

void HudButton::click() { sound_->play("popbutton"); }

void HudButton::init(const ::Classes::Params& p) {
    // The base class gets a null scene; the scene's bus is kept in sceneBus_ instead, for action()
    // to use.
    Component::init({.scene = nullptr, .disp = p.disp, .view = p.view});
    sceneBus_ = p.scene;
    double x = p.extra.is_object() && p.extra.contains("x") ? p.extra["x"].get<double>() : defaultX_;
    double y = p.extra.is_object() && p.extra.contains("y") ? p.extra["y"].get<double>() : 5;
    // Placed by its centre so that it pops from the middle; its top-left corner is (x, y).
    picture_ = engine::newImage(group.get(), path_, x + 50, y + 45, 100, 90);
    picture_->name = name_;
    // Starts at a hundredth of full size, since the tweens below scale it up.
    picture_->xScale = picture_->yScale = 0.01;
    tween(picture_, {.xScale = 1, .yScale = 1}, {.time = 800, .onComplete = [this] {
        tween(picture_, {.xScale = 1.05, .yScale = 1.05}, {.time = 200, .onComplete = [this] {
            tween(picture_, {.xScale = 1, .yScale = 1}, {.time = 200});
        }});
    }});
    picture_->onTap([this](const engine::TouchEvent&) {
        action();
        return true;
    });
}

}  // namespace QV::Classes::HUD
