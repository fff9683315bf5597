/*
 * Draws the active child from the settings box and cross-fades when a state event asks for it. A
 * change draws the new picture at alpha 0, fades the old one out and removes it, saves the box,
 * fades the new one in, and last compares what was drawn with what the box now holds. One flag
 * keeps changes from overlapping, and that last comparison makes up for requests dropped
 * meanwhile.
 */
#include "QV/Classes/HUD/AvatarDisplay.h"

#include "App.h"
#include "QV/QVGlobals.h"

namespace QV::Classes::HUD {

namespace {
constexpr double kNameClipW = 150, kNameClipH = 40;
}

void AvatarDisplay::init(const ::Classes::Params& p) {
    Component::init({.scene = nullptr, .disp = p.disp, .view = p.view});
    // The bar initialises this same object again after disposing it; a flag left set by a change
    // cut short would block every later one.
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
    // The event may come by either bus. If it arrives on both, the second finds changing_ set and
    // starts nothing while the first change runs.
    if (p.scene) listen(*p.scene, "onQVState", onState);
    listen(app_.app, "onQVState", onState);
}

void AvatarDisplay::drawChild(double pictureDx, double alpha) {
    // This only lets go of the handles. The old picture and name stay in the group until
    // changeAvatar removes them, which is what allows the old picture to fade.
    picture_.reset();
    name_.reset();
    nameClip_.reset();
    auto entry = activeChildEntry(*app_.qvSettings);
    if (!entry) {
        // No child to show: the frame stays empty.
        shown_.reset();
        app_.log("child badge: no active child in the list; the frame stays empty");
        return;
    }
    shown_ = std::make_pair(avatarNumberOf(*entry), childNameOf(*entry));
    std::string path = "images/qv/avatar/avatar-" + std::to_string(shown_->first) + ".png";
    picture_ = engine::newImage(group.get(), path, x_ + pictureDx, y_ + 15, 100, 100);
    picture_->anchorX = picture_->anchorY = 0;
    picture_->alpha = alpha;
    picture_->name = "avatarPicture";
    // A long name is cut a little beyond the frame's width rather than drawn across the stage.
    auto clip = std::make_shared<engine::Container>(kNameClipW, kNameClipH);
    clip->anchorX = clip->anchorY = 0;
    // Centres the wider clip on the frame: with x_ at 890 the clip starts at 890 + 68.5 - 75 =
    // 883.5, so 6.5 stick out on each side.
    clip->x = x_ + 137 / 2.0 - kNameClipW / 2, clip->y = y_ + 140 - kNameClipH / 2;
    group->insert(clip);
    nameClip_ = clip;
    name_ = engine::newText(clip.get(), childNameOf(*entry), "GROBOLD", 24, kNameClipW / 2, kNameClipH / 2);
    name_->name = "avatarName";
}

void AvatarDisplay::changeAvatar() {
    if (changing_) return;
    changing_ = true;
    // Copied before drawChild resets the members; afterwards the old picture and name could no
    // longer be reached to remove them.
    auto oldPicture = picture_;
    auto oldName = nameClip_;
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
        // With no child there is nothing to fade in, so the change has to end here, or changing_
        // would stay set.
        if (!newPicture) {
            finishChange();
            return;
        }
        tween(newPicture, {.alpha = 1}, {.time = 300, .onComplete = [this] { finishChange(); }});
    };
    // An empty frame has no picture to fade, so a plain delay of the same length takes its place.
    if (oldPicture) tween(oldPicture, {.alpha = 0}, {.time = 300, .onComplete = fadeIn});
    else after(300, fadeIn);
}

void AvatarDisplay::finishChange() {
    changing_ = false;
    // A change asked for while this one ran was dropped: when the active child (or its
    // avatar) has moved on meanwhile, the badge follows it once more.
    auto entry = activeChildEntry(*app_.qvSettings);
    std::optional<std::pair<int, std::string>> now;
    if (entry) now = std::make_pair(avatarNumberOf(*entry), childNameOf(*entry));
    // If avatar 3 was drawn and 5 was picked during the fade, the pairs differ and another change
    // starts. changing_ must already be false, or that call would return at once. Two empty values
    // compare equal, so an empty frame does not repeat the change.
    if (now != shown_) changeAvatar();
}

}  // namespace QV::Classes::HUD
