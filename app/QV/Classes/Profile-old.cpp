/*
 * Composes the older profile panel from pictures and two child panels, the list and the info. Both
 * ways to the add-a-child overlay end here: the button's tap, and the "changeScene" event that the
 * list sends for a row without a child.
 */
#include "QV/Classes/Profile-old.h"

#include "App.h"
#include "QV/Classes/Old/OverlaySwitch.h"

namespace QV::Classes::Old {

QVProfile::QVProfile(App& app) : OldPanel(app), click_(makeClickPlayer(app)) {
    auto* g = group.get();
    qvPictureTopLeft(g, "profile/score-bg.png", 30, 140, 587, 293);
    qvPictureTopLeft(g, "profile/profile-kid-bg.png", 630, 160, 363, 488);
    qvPictureTopLeft(g, "profile/profile-bottom-bg.png", 30, 450, 546, 293);
    qvPictureTopLeft(g, "profile/profile-leaf.png", 214, 455, 381, 80);
    qvPictureTopLeft(g, "profile/profile-leaf.png", 214, 595, 381, 80);
    auto add = qvPictureTopLeft(g, "profile/add-a-child-yellow-btn.png", 690, 660, 253, 84);
    add->name = "oldProfileAddChild";
    add->onTap([this](const engine::TouchEvent&) {
        addChildListener();
        return true;
    });
    // adopt takes over ownership, so list_ and info_ are plain pointers to panels kept elsewhere,
    // and must not be deleted here.
    list_ = &adopt(std::make_unique<QVProfileTableView>(app));
    info_ = &adopt(std::make_unique<ProfileInfo>(app));
    shadowedText(g, "Your Kids", "MarkerFelt-Wide", 48, 780, 190)->name = "oldProfileTitle";
    // Unlike the button's path, this one sets closeAtOnce and plays no click.
    listen("changeScene", [this] { overlaySwitch(app_, 10, {.panel = "addAChild", .closeAtOnce = true}); });
}

void QVProfile::addChildListener() {
    click_->play("popbutton");
    overlaySwitch(app_, 10, {.panel = "addAChild"});
}

}  // namespace QV::Classes::Old
