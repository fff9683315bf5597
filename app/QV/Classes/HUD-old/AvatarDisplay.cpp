/*
 * Draws the badge's frame and portrait, then subscribes to the two events that drive it. A change
 * is handed to the portrait along with a callback that saves the family box; leaving retires the
 * panel and then takes its group off its parent.
 */
#include "QV/Classes/HUD-old/AvatarDisplay.h"

#include "App.h"
#include "QV/sceneqv.h"

namespace QV::Classes::Old {

// The family scene's own save is used when that scene can be found; otherwise the settings box is
// saved directly.
void saveFamilyBox(App& app) {
    app.qvSettings->setSync(false);
    if (auto* family = dynamic_cast<SceneQV*>(app.scenes().get("QV.sceneqv"))) family->globals().save();
    else app.qvSettings->save();
}

namespace {
PortraitLayout badgeLayout(double x, double y) {
    return {.pictureLeft = x + 20, .pictureTop = y + 15, .pictureSize = 100,
            .makeName = [x, y](engine::Group* g, const std::string& name) {
                auto t = engine::newText(g, name, "GROBOLD", 24, x + 68.5, y + 140, engine::Color{1, 1, 1, 1});
                t->name = "oldBadgeName";
                return t;
            }};
}
}  // namespace

// x_ and y_ are declared before portrait_, so they already hold their values when badgeLayout
// reads them; declaring them after it would break this.
AvatarDisplay::AvatarDisplay(App& app, std::optional<double> x, std::optional<double> y)
    : OldPanel(app), x_(x.value_or(890)), y_(y.value_or(100)), portrait_(app, group.get(), this, badgeLayout(x_, y_)) {
    qvPictureTopLeft(group.get(), "avatar/floating-avatar.png", x_, y_, 137, 135)->name = "oldBadgeFrame";
    portrait_.draw();
    listen("changeAvatar", [this] { changeAvatar(); });
    listen("leaveQV", [this] { leaveQV(); });
}

void AvatarDisplay::changeAvatar() {
    portrait_.change([this] { saveFamilyBox(app_); });
}

void AvatarDisplay::leaveQV() {
    retire();
    group->removeSelf();
}

}  // namespace QV::Classes::Old
