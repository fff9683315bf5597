#include "QV/Classes/Avatar.h"

#include "App.h"
#include "QV/Classes/AvatarTiles.h"
#include "QV/Classes/Models/Parse.h"
#include "engine/display/Painter.h"

#include <string>

namespace QV::Classes {

namespace {

// The active child's entry in the box itself, or null when the list has no such child.
nlohmann::json* activeEntry(engine::Box& qv) {
    if (!qv.has("childrensObjects") || !qv["childrensObjects"].is_array()) return nullptr;
    auto& list = qv["childrensObjects"];
    double index = qv.has("activeChild") && qv["activeChild"].is_number() ? qv["activeChild"].get<double>() : 1;
    if (index < 1 || index > static_cast<double>(list.size())) return nullptr;
    auto& entry = list[static_cast<size_t>(index) - 1];
    return entry.is_array() ? &entry : nullptr;
}

void chooseAvatar(App& app, int n) {
    auto* entry = activeEntry(*app.qvSettings);
    if (!entry) {
        app.log("avatar chooser: no active child, avatar " + std::to_string(n) + " is not kept");
        return;
    }
    if (entry->size() < 3) entry->get_ref<nlohmann::json::array_t&>().resize(3);
    (*entry)[2] = n;
    Old::engineBus(app).dispatch("changeAvatar", "");
}

void saveAvatar(App& app, Models::Parse* parse) {
    auto* entry = activeEntry(*app.qvSettings);
    if (!entry) {
        app.log("avatar chooser: no active child, nothing to save");
        return;
    }
    const auto& e = *entry;
    std::string recordId = e.size() > 3 && e[3].is_string() ? e[3].get<std::string>() : "";
    nlohmann::json avatarSlot = e.size() > 2 ? e[2] : nlohmann::json();
    app.log("child record id: " + (e.size() > 3 ? e[3].dump() : std::string("none")) + ", avatar: " + avatarSlot.dump());
    if (recordId.empty()) {
        app.log("avatar chooser: the active child has no record id, nothing to save");
        return;
    }
    int avatar = avatarSlot.is_number() ? static_cast<int>(avatarSlot.get<double>()) : 1;
    if (!parse) parse = Old::firstParseClient(app);
    if (!parse) {
        app.log("avatar chooser: no back-end client, nothing sent");
        return;
    }
    parse->updateAvatarRecord(recordId, avatar);
}

}  // namespace

QVAvatar::QVAvatar(App& app, Models::Parse* parse) : OldPanel(app) {
    group->name = "QVAvatar";
    auto* g = group.get();
    engine::newImage(g, "images/qv/avatar/avatar-bg.png", 512, 440, 796, 621)->name = "avatarPanel";

    auto scroller = newAvatarScroller(app, g);
    std::weak_ptr<engine::ScrollView> view = scroller.view;

    auto forward = engine::newImage(g, "images/qv/avatar/arrow-right.png", 870, 390, 100, 100);
    forward->anchorX = forward->anchorY = 0;
    forward->name = "avatarForward";
    const void* owner = this;
    forward->onTap([&app, view, owner](const engine::TouchEvent&) {
        pageAvatars(app, view, true, owner);
        return true;
    });
    auto back = engine::newImage(g, "images/qv/avatar/arrow-left.png", 60, 390, 100, 100);
    back->anchorX = back->anchorY = 0;
    back->name = "avatarBack";
    back->onTap([&app, view, owner](const engine::TouchEvent&) {
        pageAvatars(app, view, false, owner);
        return true;
    });

    Old::shadowedText(g, "Choose Your Avatar!!", "MarkerFelt-Wide", 42, 562, 240)->name = "avatarTitle";

    for (size_t i = 0; i < scroller.frames.size(); ++i) {
        int n = static_cast<int>(i) + 1;
        std::weak_ptr<engine::Image> frame = scroller.frames[i];
        // The touch goes on to the scroll view too, so a drag that starts on a tile scrolls.
        scroller.frames[i]->onTouch([&app, frame, n](const engine::TouchEvent& e) {
            auto f = frame.lock();
            if (!f) return false;
            switch (e.phase) {
                case engine::TouchPhase::Began:
                    f->tint = engine::Color{0, 0, 0, 150 / 255.f};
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
