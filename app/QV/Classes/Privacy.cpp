/*
 * Assembles the whole privacy panel in its constructor: background, pictures and title in the
 * panel's group, and the text inside a vertical scroll view. No state is kept afterwards, and the
 * one handler set here only logs when scrolling reaches the top or bottom.
 */
#include "QV/Classes/Privacy.h"

#include "App.h"
#include "engine/ui/ScrollView.h"

#include <string>

namespace QV::Classes {

// The header's extern declaration gives this constant external linkage; without that include, a
// const at namespace scope would be visible in this file only. The view points at a string
// literal, which lives as long as the program.
const std::string_view kPrivacyPlaceholder =
    "Lorem ipsum dolor sit amet, consectetur adipiscing elit. Integer nec odio. Praesent libero. "
    "Sed cursus ante dapibus diam. Sed nisi. Nulla quis sem at nibh elementum imperdiet. Duis sagittis ipsum. "
    "Praesent mauris. Fusce nec tellus sed augue semper porta. Mauris massa. Vestibulum lacinia arcu eget nulla. "
    "Class aptent taciti sociosqu ad litora torquent per conubia nostra, per inceptos himenaeos. "
    "Curabitur sodales ligula in libero. Sed dignissim lacinia nunc. Curabitur a tortor.";

QVPrivacy::QVPrivacy(App& app) : OldPanel(app) {
    group->name = "QVPrivacy";
    auto* g = group.get();
    engine::newImage(g, "images/qv/privacy/privacy-bg.png", 512, 440, 884, 654)->name = "privacyPanel";
    engine::newImage(g, "images/qv/login/close-btn.png", 932, 120, 61, 61)->name = "privacyClose";
    engine::newImage(g, "images/qv/privacy/accept-btn.png", 832, 735, 127, 45)->name = "privacyAccept";
    Old::shadowedText(g, "Privacy Policy", "MarkerFelt-Wide", 48, 512, 150)->name = "privacyTitle";

    // The content is as wide as the window, 776, and 1000 high against 484, which leaves 516 units
    // of vertical travel.
    auto view = engine::newScrollView(g, app.engine().timers(), {.left = 128,
                                          .top = 220,
                                          .width = 776,
                                          .height = 484,
                                          .scrollWidth = 776,
                                          .scrollHeight = 1000,
                                          .horizontalScrollDisabled = true,
                                          .maskFile = "images/qv/privacy/privacy-mask.png",
                                          .friction = 0.972});
    view->name = "privacyScroller";
    // Captures the app and not the panel, so the app has to outlive the scroll view.
    view->onScroll([&app](const engine::ScrollEvent& e) {
        if (!e.limitReached) return;
        if (e.direction == "top") app.log("Reached Top Limit");
        else if (e.direction == "bottom") app.log("Reached Bottom Limit");
    });
    auto text = engine::newText(&view->content(), std::string(kPrivacyPlaceholder), "MarkerFelt-Wide", 18, 10, 10,
                                engine::Color::rgb(57, 39, 5));
    // With both anchors at 0, the position (10, 10) is the text's top-left corner inside the
    // scroll content.
    text->anchorX = text->anchorY = 0;
    text->align = engine::Text::Align::Left;
    text->name = "privacyText";
}

}  // namespace QV::Classes
