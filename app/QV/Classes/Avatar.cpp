/*
 * Builds the chooser into the panel's group and wires its touches: the arrows page the grid, a
 * tile picks an avatar, the caption saves it. A pick changes only the settings box and announces
 * itself on the engine bus. The save keeps no copy of the pick; it reads the active child's entry
 * from that box again at the tap. The handlers hold the app by reference, so it must outlive the
 * panel's pictures.
 */
#include "QV/Classes/Avatar.h"

#include "App.h"
#include "QV/Classes/Models/Parse.h"
#include "QV/Classes/Screens/AvatarGrid.h"
#include "QV/Classes/Screens/ChildSlots.h"
#include "QV/QVGlobals.h"
#include "engine/display/Painter.h"

#include <string>

namespace QV::Classes {

namespace {

// An entry that is not an array, or is too short, gives an empty string. A value that is not a
// string comes back as its JSON text: 42 gives "42" and null gives "null".
std::string slotText(const nlohmann::json& entry, size_t slot) {
    if (!entry.is_array() || entry.size() <= slot) return "";
    return entry[slot].is_string() ? entry[slot].get<std::string>() : entry[slot].dump();
}

void chooseAvatar(App& app, int n) {
    auto& qv = *app.qvSettings;
    auto index = Screens::activeChildIndex(qv);
    if (!index) {
        app.log("avatar chooser: no active child in the list; avatar " + std::to_string(n) + " is not kept");
        return;
    }
    // The box is written before the event goes out, so a listener that reads the active child on
    // changeAvatar finds the new number.
    Screens::setAvatarNumber(qv, *index, n);
    Old::engineBus(app).dispatch("changeAvatar", "");
}

void saveAvatar(App& app, Models::Parse* parse) {
    auto entry = activeChildEntry(*app.qvSettings);
    if (!entry) {
        app.log("avatar chooser: no active child in the list; nothing to save");
        return;
    }
    // Slots count from 0, so this is the fourth item of the entry.
    std::string recordId = slotText(*entry, 3);
    int avatar = avatarNumberOf(*entry);
    app.log("avatar record id: " + recordId);
    app.log("avatar number: " + std::to_string(avatar));
    // A client given at construction wins. Otherwise one is looked up at each tap, so a client
    // that appears after the panel was built is still found.
    if (!parse) parse = Old::firstParseClient(app);
    if (!parse) {
        app.log("avatar chooser: no back-end client yet; the avatar record is not updated");
        return;
    }
    parse->updateAvatarRecord(recordId, avatar);
}

}  // namespace

QVAvatar::QVAvatar(App& app, Models::Parse* parse) : OldPanel(app) {
    group->name = "QVAvatar";
    auto* g = group.get();
    engine::newImage(g, "images/qv/avatar/avatar-bg.png", 512, 440, 796, 621)->name = "avatarPanel";
    auto grid = Screens::buildAvatarGrid(app, g, "avatarTile");
    std::weak_ptr<engine::ScrollView> view = grid.view;
    const void* owner = this;
    struct Arrow {
        const char* picture;
        double left;
        const char* name;
        double (*page)(double);
    };
    for (Arrow a : {Arrow{"arrow-right", 870, "avatarForward", Screens::forwardPage},
                    Arrow{"arrow-left", 60, "avatarBack", Screens::backPage}}) {
        auto arrow = engine::newImage(g, std::string("images/qv/avatar/") + a.picture + ".png", a.left, 390, 100, 100);
        arrow->anchorX = arrow->anchorY = 0;
        arrow->name = a.name;
        // The view is held weakly: once it is gone, a tap is still reported as handled but moves
        // nothing. The page function is copied because the loop's Arrow ends with its pass.
        arrow->onTap([&app, view, owner, page = a.page](const engine::TouchEvent&) {
            if (auto v = view.lock()) Screens::pageTo(app, *v, page(Screens::contentX(*v)), owner);
            return true;
        });
    }
    Screens::shadowedTitle(g, "Choose Your Avatar!!", 42, 562, 240)->name = "avatarTitle";

    for (size_t i = 0; i < grid.frames.size(); ++i) {
        // Avatar numbers start at 1 and frames at 0, so frames[0] picks avatar 1.
        int n = static_cast<int>(i) + 1;
        // A strong pointer captured here would let the frame's own listener keep the frame alive.
        std::weak_ptr<engine::Image> frame = grid.frames[i];
        // The touch goes on to the scroll view too, so a drag that starts on a tile scrolls.
        grid.frames[i]->onTouch([&app, frame, n](const engine::TouchEvent& e) {
            auto f = frame.lock();
            if (!f) return false;
            switch (e.phase) {
                case engine::TouchPhase::Began:
                    f->tint = engine::Color{0, 0, 0, 150 / 255.f};
                    // The pick is made on touch down, not on release, so a drag that starts on a
                    // tile picks that tile's avatar too.
                    chooseAvatar(app, n);
                    break;
                case engine::TouchPhase::Ended:
                    f->tint.reset();
                    break;
                case engine::TouchPhase::Cancelled:
                    f->tint = engine::Color{0, 0, 0, 1};
                    break;
                case engine::TouchPhase::Moved:
                    break;
            }
            return false;
        });
    }

    auto save = engine::newText(g, "Save Avatar", "MarkerFelt-Wide", 24, 802, 705, engine::Color{1, 1, 1, 1});
    save->name = "saveAvatar";
    if (auto* painter = app.engine().painter()) painter->measure(*save);  // its box takes the tap
    save->onTap([&app, parse](const engine::TouchEvent&) {
        saveAvatar(app, parse);
        return true;
    });
}

}  // namespace QV::Classes
