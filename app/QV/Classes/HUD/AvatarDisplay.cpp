#include "QV/Classes/HUD/AvatarDisplay.h"

#include "App.h"
#include "QV/QVGlobals.h"

namespace QV::Classes::HUD {

void AvatarDisplay::init(const ::Classes::Params& p) {
    Component::init({.scene = nullptr, .disp = p.disp, .view = p.view});
    changing_ = false;
    x_ = p.extra.is_object() && p.extra.contains("x") ? p.extra["x"].get<double>() : 890;
    y_ = p.extra.is_object() && p.extra.contains("y") ? p.extra["y"].get<double>() : 100;
    auto frame = engine::newImage(group.get(), "images/qv/avatar/floating-avatar.png", x_, y_, 137, 135);
    frame->anchorX = frame->anchorY = 0;
    frame->name = "avatarFrame";
    drawChild(25, 1);
    auto onState = [this](const engine::Event& e) {
        if (e.phase == "changeAvatar") changeAvatar();
    };
    if (p.scene) listen(*p.scene, "onQVState", onState);
    listen(app_.app, "onQVState", onState);
}

void AvatarDisplay::drawChild(double pictureDx, double alpha) {
    picture_.reset();
    name_.reset();
    auto entry = activeChildEntry(*app_.qvSettings);
    if (!entry) return;  // no child to show: the frame stays empty
    std::string path = "images/qv/avatar/avatar-" + std::to_string(avatarNumberOf(*entry)) + ".png";
    picture_ = engine::newImage(group.get(), path, x_ + pictureDx, y_ + 15, 100, 100);
    picture_->anchorX = picture_->anchorY = 0;
    picture_->alpha = alpha;
    picture_->name = "avatarPicture";
    name_ = engine::newText(group.get(), childNameOf(*entry), "GROBOLD", 24, x_ + 137 / 2.0, y_ + 140);
    name_->name = "avatarName";
}

void AvatarDisplay::changeAvatar() {
    if (changing_) return;
    changing_ = true;
    auto oldPicture = picture_;
    auto oldName = name_;
    drawChild(20, 0);
    auto newPicture = picture_;
    auto fadeIn = [this, oldPicture, oldName, newPicture] {
        if (oldPicture) oldPicture->removeSelf();
        if (oldName) oldName->removeSelf();
        if (saveBox) saveBox();
        else {
            app_.qvSettings->setSync(false);
            app_.qvSettings->save();
        }
        if (!newPicture) {
            changing_ = false;
            return;
        }
        tween(newPicture, {.alpha = 1}, {.time = 300, .onComplete = [this] { changing_ = false; }});
    };
    if (oldPicture) tween(oldPicture, {.alpha = 0}, {.time = 300, .onComplete = fadeIn});
    else after(300, fadeIn);
}

}  // namespace QV::Classes::HUD
