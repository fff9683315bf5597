#include "QV/Classes/Screens/ProfileInfo.h"

#include "App.h"
#include "QV/Classes/Screens/AvatarGrid.h"
#include "QV/Classes/Screens/ChildSlots.h"
#include "QV/Classes/Screens/ScreenNames.h"
#include "QV/QVGlobals.h"

namespace QV::Classes::Screens {

namespace {
const engine::Color kBrown = engine::Color::rgb(92, 51, 23);
constexpr double kAvatarX = 470, kAvatarY = 150, kNameX = 150, kNameY = 200;
// The name is kept inside the left panel: a very long one is cut at the panel's edge rather
// than drawn over the list.
constexpr double kNameClipW = 597 - kNameX, kNameClipH = 100;

std::optional<std::pair<int, std::string>> activeShown(const engine::Box& qv) {
    auto entry = activeChildEntry(qv);
    if (!entry) return std::nullopt;
    return std::make_pair(avatarNumberOf(*entry), childNameOf(*entry));
}
}  // namespace

ProfileInfo::ProfileInfo(App& app) : FamilyScreen(app, {kProfileScreen}, true) {}

void ProfileInfo::showOwnScreen() {
    cleanUp();
    FamilyScreen::showOwnScreen();
}

void ProfileInfo::cleanUp() {
    // A cross-fade still running goes with the panel.
    cancelTimersAndTweens();
    changing_ = false;
    built_ = false;
    avatar_.reset();
    name_.reset();
    nameClip_.reset();
    shown_.reset();
    FamilyScreen::cleanUp();
}

void ProfileInfo::startScreen() {
    FamilyScreen::startScreen();
    auto* g = group.get();
    for (auto [label, y] : {std::pair{"Last Score:", 290.0}, std::pair{"Achievements:", 365.0}}) {
        auto t = engine::newText(g, label, "MarkerFelt-Wide", 24, 135, y, kBrown);
        t->anchorX = t->anchorY = 0;
    }
    auto frame = engine::newImage(g, "images/qv/profile/avatar-pic-bg.png", 460, 145, 140, 140);
    frame->anchorX = frame->anchorY = 0;
    frame->name = "profileInfoFrame";
    nameClip_ = std::make_shared<engine::Container>(kNameClipW, kNameClipH);
    nameClip_->anchorX = nameClip_->anchorY = 0;
    nameClip_->x = kNameX, nameClip_->y = kNameY;
    g->insert(nameClip_);
    built_ = true;
    if (!drawChild(1)) app_.log("profile info: no active child in the list; the panel shows no child");
}

bool ProfileInfo::drawChild(double alpha) {
    auto& qv = *app_.qvSettings;
    auto index = activeChildIndex(qv);
    if (!index) {
        avatar_.reset();
        name_.reset();
        shown_.reset();
        return false;
    }
    fillMissingAvatar(qv, *index);
    shown_ = activeShown(qv);
    avatar_ = engine::newImage(group.get(), avatarPicture(shown_->first), kAvatarX, kAvatarY, 120, 120);
    avatar_->anchorX = avatar_->anchorY = 0;
    avatar_->alpha = alpha;
    avatar_->name = "profileInfoAvatar";
    name_ = engine::newText(nameClip_ ? nameClip_.get() : group.get(), shown_->second, "MarkerFelt-Wide", 72, 0, 0, kBrown);
    name_->anchorX = name_->anchorY = 0;
    name_->name = "profileInfoName";
    return true;
}

void ProfileInfo::changeProfileInfo() {
    auto& qv = *app_.qvSettings;
    auto index = activeChildIndex(qv);
    if (!index) {
        app_.log("profile info: no active child in the list; nothing to change to");
        return;
    }
    fillMissingAvatar(qv, *index);
    if (changing_) return;
    // Not built (the screen is not up): there is no panel to change.
    if (!built_) return;
    changing_ = true;
    auto oldAvatar = avatar_;
    auto oldName = name_;
    drawChild(0);
    auto newAvatar = avatar_;
    auto fadeIn = [this, oldAvatar, oldName, newAvatar] {
        if (oldAvatar) oldAvatar->removeSelf();
        if (oldName) oldName->removeSelf();
        tween(newAvatar, {.alpha = 1}, {.time = 300, .onComplete = [this] { finishChange(); }});
    };
    if (oldAvatar) tween(oldAvatar, {.alpha = 0}, {.time = 300, .onComplete = fadeIn});
    else after(300, fadeIn);
}

void ProfileInfo::finishChange() {
    changing_ = false;
    if (activeShown(*app_.qvSettings) != shown_) changeProfileInfo();
}

void ProfileInfo::animIn(const engine::Json& params) {
    show(params);
    if (!group) return;
    double time = params.is_object() && params.contains("time") && params["time"].is_number() ? params["time"].get<double>() : 500;
    (*app_.qvSettings)["screenChanging"] = true;
    app_.transitions().cancelObject(group.get());
    tween(group, {.y = 0}, {.time = time, .onComplete = [this] { (*app_.qvSettings)["screenChanging"] = false; }});
}

void ProfileInfo::animOut(const engine::Json& params) {
    // A slide-in cut short by this slide-out never reaches its end: the flag is cleared here,
    // or the top bar's profile button would stay dead.
    if (app_.qvSettings->getBool("screenChanging")) (*app_.qvSettings)["screenChanging"] = false;
    FamilyScreen::animOut(params);
}

void ProfileInfo::onQVState(const engine::Event& e) {
    if (e.phase == "changeProfileInfo") {
        changeProfileInfo();
        return;
    }
    FamilyScreen::onQVState(e);
}

}  // namespace QV::Classes::Screens
