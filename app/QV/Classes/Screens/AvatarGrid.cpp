/*
 * Builds the avatar tiles inside a horizontal scroll view and slides that view page by page.
 * turnPage reads the content's x, lets the function it is given pick the target and hands that to
 * pageTo. This x runs opposite to the view's scroll position: scrolled by 170, the content stands
 * at -170.
 */
#include "QV/Classes/Screens/AvatarGrid.h"

#include "App.h"

#include <algorithm>

namespace QV::Classes::Screens {

namespace {
constexpr double kPage = 170;
constexpr double kTileStep = 168;
const engine::Color kLabelBrown = engine::Color::rgb(92, 51, 23);
const engine::Color kTitleShadow = engine::Color::rgb(57, 39, 5);

std::string limitLine(const std::string& direction) {
    std::string d = direction;
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    // "left" gives "Reached Left Limit".
    if (!d.empty()) d[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(d[0])));
    return "Reached " + d + " Limit";
}
}  // namespace

std::string avatarPicture(int n) { return "images/qv/avatar/avatar-" + std::to_string(n) + ".png"; }

AvatarGrid buildAvatarGrid(App& app, engine::Group* parent, const std::string& tilePrefix) {
    AvatarGrid grid;
    engine::ScrollViewOptions o;
    o.left = 145, o.top = 310, o.width = 732, o.height = 412;
    o.scrollWidth = 1400, o.scrollHeight = 400;
    o.verticalScrollDisabled = true;
    o.maskFile = "images/qv/avatar/avatar-mask2.png";
    o.friction = 0.972;
    grid.view = engine::newScrollView(parent, app.engine().timers(), o);
    grid.view->name = tilePrefix + "ScrollView";
    grid.view->onScroll([&app](const engine::ScrollEvent& e) {
        if (e.limitReached) app.log(limitLine(e.direction));
    });
    auto& content = grid.view->content();
    for (int n = 1; n <= kAvatarCount; ++n) {
        // Tiles 1 to 7 fill the upper row, 8 to 14 the lower. Tile 9 lands at x = 20 + 168 * (9 -
        // 8) = 188, y = 200; frames 153 wide leave gaps of 15.
        double x = n <= 7 ? 20 + kTileStep * (n - 1) : 20 + kTileStep * (n - 8);
        double y = n <= 7 ? 20 : 200;
        auto frame = engine::newImage(&content, "images/qv/avatar/avatar-pic-bg.png", x, y, 153, 168);
        frame->anchorX = frame->anchorY = 0;
        frame->name = tilePrefix + std::to_string(n);
        auto picture = engine::newImage(&content, avatarPicture(n), x + 25, y + 5, 100, 100);
        picture->anchorX = picture->anchorY = 0;
        engine::newText(&content, "Avatar " + std::to_string(n), "MarkerFelt-Wide", 24, x + 90, y + 125, kLabelBrown);
        grid.frames.push_back(frame);
    }
    return grid;
}

// Clamping before the step sets the far end: 0 gives -170, -340 gives -510, and -510 is first
// raised to -340 and so gives -510 again.
double forwardPage(double x) { return std::max(x, -340.0) - kPage; }

double backPage(double x) { return (x > -1 ? -kPage : x) + kPage; }

double contentX(const engine::ScrollView& view) { return -view.scrollPosition().x; }

void pageTo(App& app, engine::ScrollView& view, double x, engine::Owner owner) {
    auto content = view.contentGroup();
    // Ends a slide still under way, so that two quick taps do not leave two transitions pulling at
    // the same content.
    app.transitions().cancelObject(content.get());
    // Held weakly because the view may be dropped during the 600 ms; the completion then only
    // logs.
    std::weak_ptr<engine::DisplayObject> weakView = view.weak_from_this();
    app.transitions().to(content, {.x = x}, {.time = 600, .onComplete = [&app, weakView] {
                                                 // The view's own record of where it rests follows the slide.
                                                 if (auto v = std::static_pointer_cast<engine::ScrollView>(weakView.lock()))
                                                     v->scrollTo(v->scrollPosition().x, v->scrollPosition().y);
                                                 app.log("Completed Scroll");
                                             },
                                             .owner = owner});
}

void turnPage(App& app, engine::ScrollView& view, double (*next)(double), engine::Owner owner) {
    pageTo(app, view, next(contentX(view)), owner);
}

std::shared_ptr<engine::Text> shadowedTitle(engine::Group* parent, const std::string& text, double size, double x,
                                            double y) {
    // Drawn first so that the white text covers it. Only the white text is returned, so a name set
    // by the caller does not reach the shadow.
    engine::newText(parent, text, "MarkerFelt-Wide", size, x + 3, y, kTitleShadow);
    return engine::newText(parent, text, "MarkerFelt-Wide", size, x, y, engine::Color{1, 1, 1, 1});
}

}  // namespace QV::Classes::Screens
