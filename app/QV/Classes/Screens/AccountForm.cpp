/*
 * Stacks the panel from back to front: board, action button, plain tap areas, link artwork, tick,
 * field boxes and title. The caller's actions are copied into the tap handlers, and the tick
 * picture is handed back so that the caller can show or hide it.
 */
#include "QV/Classes/Screens/AccountForm.h"

namespace QV::Classes::Screens {

namespace {
const engine::Color kPanelTan = engine::Color::rgb(218, 180, 122);
const engine::Color kTitleShadow = engine::Color::rgb(92, 51, 23);
}  // namespace

std::shared_ptr<engine::Image> buildAccountForm(engine::Group* g, double h, const AccountFormLayout& layout,
                                                AccountFormActions actions) {
    engine::newImage(g, "images/qv/login/login-bg.png", 512, layout.panelY, 528, 568)->name = layout.name + "Panel";
    auto button = engine::newImage(g, "images/qv/login/" + layout.buttonPicture, 673, layout.buttonY, 230, 60);
    button->name = layout.name + "Button";
    // The handler holds its own copy, since actions is gone once this function returns. An empty
    // function is skipped because calling one would throw.
    button->onTap([press = actions.press](const engine::TouchEvent&) {
        if (press) press();
        return true;
    });

    auto toPrivacy = [show = actions.showPrivacy](const engine::TouchEvent&) {
        if (show) show();
        return true;
    };
    // The tap areas follow the stage height while their pictures follow layout.artY, so the two
    // have to be moved together. For h = 768 this one sits at y 414.
    auto radio = engine::newRect(g, 350, h / 2 + 30, 50, 60, kPanelTan);
    radio->name = "radio";
    radio->onTap([toggle = actions.toggleTick](const engine::TouchEvent&) {
        if (toggle) toggle();
        return true;
    });
    auto tos = engine::newRect(g, 460, h / 2 + 65, 130, 50, kPanelTan);
    tos->name = "tos";
    tos->onTap(toPrivacy);
    auto privacy = engine::newRect(g, 660, h / 2 + 45, 130, 50, kPanelTan);
    privacy->name = "privacy";
    privacy->onTap(toPrivacy);

    // The artwork lets taps through to the areas under it.
    for (const char* art : {"white-text-btn", "tos-btn", "privacy-btn", "radio-btn"})
        engine::newImage(g, std::string("images/qv/login/") + art + ".png", 522, layout.artY, 394, 90);
    // Same centre and size as the link pictures, so the tick lines up on top of them.
    auto tick = engine::newImage(g, "images/qv/login/tick.png", 522, layout.artY, 394, 90);
    tick->name = layout.name + "Tick";

    for (const auto& [picture, y] : layout.boxes) engine::newImage(g, "images/qv/login/" + picture, 512, y, 395, 59);
    engine::newText(g, layout.title, "MarkerFelt-Wide", 32, 515, layout.titleY, kTitleShadow);
    engine::newText(g, layout.title, "MarkerFelt-Wide", 32, 512, layout.titleY, engine::Color{1, 1, 1, 1})->name =
        layout.name + "Title";
    return tick;
}

}  // namespace QV::Classes::Screens
