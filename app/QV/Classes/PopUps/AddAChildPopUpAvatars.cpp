/*
 * Lays out a row of avatar tiles in a masked scroll view, with two arrows that move the row by
 * tweening its content group. Finger and arrows act on the same content position, so an arrow
 * press reads where the row stands now and works out its target from that. A tapped tile goes into
 * qvSettings and out on the scene bus as "changeAvatar". cleanUp has to stop a running tween while
 * scroll_ still exists, because the tween is found through the scroll view's content.
 */
#include "QV/Classes/PopUps/AddAChildPopUpAvatars.h"

#include "App.h"
#include "QV/Classes/Screens/ScreenNames.h"

namespace QV::Classes::PopUps {

namespace {
constexpr double kScrollMs = 600;
const engine::Color kCaption = engine::Color::rgb(92, 51, 23);

}  // namespace

AddAChildPopUpAvatars::AddAChildPopUpAvatars(App& app) : FamilyScreen(app, {Screens::kAddAChildScreen}, false) {}

void AddAChildPopUpAvatars::showOwnScreen() {
    cleanUp();
    FamilyScreen::showOwnScreen();
}

void AddAChildPopUpAvatars::startScreen() {
    FamilyScreen::startScreen();
    auto* g = group.get();
    scroll_ = engine::newScrollView(g, app_.engine().timers(), {.left = 145,
                                        .top = 390,
                                        .width = 732,
                                        .height = 206,
                                        .scrollWidth = 1400,
                                        .scrollHeight = 400,
                                        .verticalScrollDisabled = true,
                                        .maskFile = "images/qv/avatar/avatar-mask2.png",
                                        .friction = 0.972});
    scroll_->name = "avatarScroller";
    auto& content = scroll_->content();
    for (int n = 1; n <= kAvatars; ++n) {
        // A pitch of 168 with frames 153 wide leaves gaps of 15: tile 1 starts at 20, tile 2 at
        // 188 and tile 14 at 2204, ending at 2357.
        double x = 168.0 * (n - 1) + 20, y = 20;
        auto frame = engine::newImageTopLeft(&content, "images/qv/avatar/avatar-pic-bg.png", x, y, 153, 168);
        frame->name = "avatarTile" + std::to_string(n);
        // The picture and the caption take no taps of their own, so a tap on them reaches the frame.
        frame->onTap([this, n](const engine::TouchEvent&) {
            tileTapped(n);
            return true;
        });
        engine::newImageTopLeft(&content, "images/qv/avatar/avatar-" + std::to_string(n) + ".png", x + 25, y + 5, 100, 100)->name =
            "avatarTilePicture" + std::to_string(n);
        engine::newText(&content, "Avatar " + std::to_string(n), "MarkerFelt-Wide", 24, x + 90, y + 125, kCaption)->name =
            "avatarTileCaption" + std::to_string(n);
    }
    // The arrows go into the screen's group rather than the scroll content, so they stay in place
    // while the tiles move.
    auto right = engine::newImageTopLeft(g, "images/qv/avatar/arrow-right.png", 870, 450, 100, 100);
    right->name = "avatarArrowRight";
    right->onTap([this](const engine::TouchEvent&) {
        rightArrowTapped();
        return true;
    });
    auto left = engine::newImageTopLeft(g, "images/qv/avatar/arrow-left.png", 60, 450, 100, 100);
    left->name = "avatarArrowLeft";
    left->onTap([this](const engine::TouchEvent&) {
        leftArrowTapped();
        return true;
    });
}

double AddAChildPopUpAvatars::contentX() const { return scroll_ ? scroll_->content().x : 0; }

void AddAChildPopUpAvatars::rightArrowTapped() {
    double x = contentX();
    // Holds the last page in place: from -1480, or from anywhere beyond it such as -1650, the
    // target is again -1650. The 732-wide window then reaches 2382, just past the last tile's edge
    // at 2357.
    if (x < kRightmostStart) x = kRightmostStart;
    scrollContentTo(x - kPage);
}

void AddAChildPopUpAvatars::leftArrowTapped() {
    double x = contentX();
    // At the start of the row the position is swapped for -170, so the target comes out as 0 and
    // the row stays put instead of moving to 170.
    if (x > -1) x = -kPage;
    scrollContentTo(x + kPage);
}

void AddAChildPopUpAvatars::scrollContentTo(double x) {
    if (!scroll_) return;
    // Paging goes where the arrows say, past the scroll size the finger is held to.
    const auto& content = scroll_->contentGroup();
    // Ends the previous page's tween first, or two tweens would drive x at once. A press in
    // mid-glide counts from the current place: at -85, the right arrow aims for -255.
    app_.transitions().cancelObject(content.get());
    tween(content, {.x = x}, {.time = kScrollMs, .easing = engine::easing::outQuad});
}

// The number, 1 to 14, is stored before the event goes out, so a listener that reads the settings
// finds the new choice. The name field sends "changeAvatar" too, but with "newName" in place of
// "avatar".
void AddAChildPopUpAvatars::tileTapped(int avatar) {
    (*app_.qvSettings)["addingChildAvatar"] = avatar;
    if (sceneBus()) sceneBus()->dispatch("onQVState", "changeAvatar", {{"avatar", avatar}});
}

void AddAChildPopUpAvatars::cleanUp() {
    if (scroll_) app_.transitions().cancelObject(scroll_->contentGroup().get());
    scroll_.reset();
    FamilyScreen::cleanUp();
}

}  // namespace QV::Classes::PopUps
