/*
 * Shows the avatar tiles and ties them to the active child's entry in the settings box. A touch on
 * a tile stores the number there at once through chooseAvatar; saveAvatar later reads it back from
 * the entry, not from the tiles, and sends it on. Both stop with a log line when the list has no
 * active child.
 */
#include "QV/Classes/Screens/AvatarScreen.h"

#include "App.h"
#include "QV/Classes/Models/Parse.h"
#include "QV/Classes/Screens/ChildSlots.h"
#include "QV/Classes/Screens/ScreenNames.h"
#include "QV/QVGlobals.h"
#include "engine/display/Painter.h"

namespace QV::Classes::Screens {

namespace {
const engine::Color kBlack{0, 0, 0, 1};

// slot counts from 0. Strings are returned as they are because dump would put quotes around them;
// a number such as 12 becomes "12", and an entry that is too short or not an array gives an empty
// text.
std::string slotText(const nlohmann::json& entry, size_t slot) {
    if (!entry.is_array() || entry.size() <= slot) return "";
    return entry[slot].is_string() ? entry[slot].get<std::string>() : entry[slot].dump();
}
}  // namespace

AvatarScreen::AvatarScreen(App& app) : AvatarGridScreen(app, kAvatarScreen) {}

void AvatarScreen::startScreen() {
    auto* g = group.get();
    engine::newImage(g, "images/qv/avatar/avatar-bg.png", 512, 440, 796, 621)->name = "avatarPanel";
    grid_ = buildAvatarGrid(app_, g, "avatarTile");
    auto forward = engine::newImage(g, "images/qv/avatar/arrow-right.png", 870, 390, 100, 100);
    forward->anchorX = forward->anchorY = 0;
    forward->name = "avatarForward";
    forward->onTap([this](const engine::TouchEvent&) {
        pageForward();
        return true;
    });
    auto back = engine::newImage(g, "images/qv/avatar/arrow-left.png", 60, 390, 100, 100);
    back->anchorX = back->anchorY = 0;
    back->name = "avatarBack";
    back->onTap([this](const engine::TouchEvent&) {
        pageBack();
        return true;
    });
    shadowedTitle(g, "Choose Your Avatar!!", 42, 562, 240)->name = "avatarTitle";
    for (size_t i = 0; i < grid_.frames.size(); ++i) {
        int n = static_cast<int>(i) + 1;
        // The frame holds this handler, so a strong pointer inside it would keep the frame alive
        // after the grid is dropped.
        std::weak_ptr<engine::Image> weakFrame = grid_.frames[i];
        grid_.frames[i]->onTouch([this, n, weakFrame](const engine::TouchEvent& e) {
            auto frame = weakFrame.lock();
            if (!frame) return false;
            // The choice is made as the touch begins, so a drag that starts on a tile also changes
            // the avatar.
            if (e.phase == engine::TouchPhase::Began) {
                frame->tint = kBlack;
                chooseAvatar(n);
            } else if (e.phase == engine::TouchPhase::Ended) {
                frame->tint.reset();
            }
            // The scroll view under the tile still gets the touch, so a drag from a tile scrolls.
            return false;
        });
    }
    auto save = engine::newText(g, "Save Avatar", "MarkerFelt-Wide", 24, 802, 705, engine::Color{1, 1, 1, 1});
    save->name = "saveAvatar";
    // Measured now, so that it takes taps before it has been drawn.
    if (auto* painter = app_.engine().painter()) painter->measure(*save);
    save->onTap([this](const engine::TouchEvent&) {
        saveAvatar();
        return true;
    });
    FamilyScreen::startScreen();
}

void AvatarScreen::chooseAvatar(int n) {
    auto& qv = *app_.qvSettings;
    auto index = activeChildIndex(qv);
    // Tests whether a child was found, not the index itself, so the child at index 0 is accepted.
    if (!index) {
        app_.log("avatar chooser: no active child in the list; avatar " + std::to_string(n) + " is not kept");
        return;
    }
    // The number is stored before the event goes out, so a listener that reads the box finds the
    // new avatar.
    setAvatarNumber(qv, *index, n);
    app_.app.dispatch("onQVState", "changeAvatar");
}

void AvatarScreen::saveAvatar() {
    auto& qv = *app_.qvSettings;
    auto entry = activeChildEntry(qv);
    if (!entry) {
        app_.log("avatar chooser: no active child in the list; nothing to save");
        return;
    }
    std::string recordId = slotText(*entry, 3);
    int avatar = avatarNumberOf(*entry);
    app_.log("avatar record id: " + recordId);
    app_.log("avatar number: " + std::to_string(avatar));
    // parse_ is not owned and stays null until useParse is called. The event further down is
    // dispatched either way, so a missing client skips only the REST update.
    if (parse_) parse_->updateAvatarRecord(recordId, avatar);
    else app_.log("avatar chooser: no REST client was handed over; the avatar record is not updated");
    // The family account's own record of the child, which the children list is built from,
    // takes the avatar too: without it the choice would come back unsaved at the next log-in.
    app_.app.dispatch("onParseState", "updateAvatar", {{"childId", recordId}, {"avatar", avatar}});
}

}  // namespace QV::Classes::Screens
