/*
 * Shows the active child's portrait beside two fixed labels and redraws it when
 * "changeProfileInfo" arrives. The event carries no child number: the handler reads "activeChild"
 * from qvSettings, so a sender must store the new number before it dispatches.
 */
#include "QV/Classes/ProfileInfo-old.h"

#include "App.h"

namespace QV::Classes::Old {

namespace {
PortraitLayout infoLayout() {
    return {.pictureLeft = 465, .pictureTop = 150, .pictureSize = 120, .makeName = [](engine::Group* g, const std::string& name) {
                auto t = engine::newText(g, name, "GROBOLD", 72, 150, 200, engine::Color::rgb(252, 177, 105));
                t->anchorX = t->anchorY = 0;
                t->align = engine::Text::Align::Left;
                t->name = "oldProfileInfoName";
                return t;
            }};
}
// Children are numbered from 1. A missing setting means child 1, and anything below 1 gives 0,
// which is no child's number. The test comes before the cast because converting a negative double
// to size_t is undefined.
size_t activeIndex(const engine::Box& qv) {
    double i = qv.getNumber("activeChild", 1);
    return i >= 1 ? static_cast<size_t>(i) : 0;
}
}  // namespace

ProfileInfo::ProfileInfo(App& app) : OldPanel(app), portrait_(app, group.get(), this, infoLayout()) {
    auto* g = group.get();
    for (auto [text, y] : {std::pair{"Last Score:", 290.0}, std::pair{"Achievements:", 365.0}}) {
        auto t = engine::newText(g, text, "GROBOLD", 24, 135, y, engine::Color{1, 1, 1, 1});
        t->anchorX = t->anchorY = 0;
        t->align = engine::Text::Align::Left;
    }
    qvPictureTopLeft(g, "profile/avatar-pic-bg.png", 460, 145, 140, 140);
    // Runs before the drawing so that the portrait finds an avatar already filled in;
    // changeProfileInfo keeps the same order.
    fillUnsetAvatar(app_.qvSettings->data(), activeIndex(*app_.qvSettings));
    portrait_.draw();
    listen("changeProfileInfo", [this] { changeProfileInfo(); });
    listen("removeFunctions", [this] { removeFunctions(); });
}

void ProfileInfo::changeProfileInfo() {
    fillUnsetAvatar(app_.qvSettings->data(), activeIndex(*app_.qvSettings));
    portrait_.change();
}

void ProfileInfo::removeFunctions() {
    retire();
    group->removeSelf();
}

}  // namespace QV::Classes::Old
