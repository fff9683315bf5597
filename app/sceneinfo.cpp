/*
 * Draws an about board as an overlay and closes it again. create() stacks a dimming backdrop, the
 * board, the cross and a scrolling panel, in that order, so that later items lie on top. The cross
 * leads to close(), which acts once and then asks the scene manager to slide the overlay away.
 */
#include "sceneinfo.h"

#include "App.h"

namespace {

// Offsets in create() rely on this size: the cross centre, 340 right of and 220 above the middle,
// lies 10 inside the board's right edge and 80 below its top.
constexpr double kBoardW = 700, kBoardH = 600;  // "images/info/board.png" at its own size
constexpr double kCloseSize = 64;               // "images/info/close-btn.png" at its own size
constexpr double kLogoW = 180, kLogoH = 60;     // "images/info/logo.png" at its own size
const char* const kFont = "MarkerFelt-Wide";

const engine::Color kPink{0.792157f, 0.490196f, 0.713726f, 1};
const engine::Color kBlue{0.058824f, 0.392157f, 0.733333f, 1};
const engine::Color kRed{1, 0, 0, 1};

// Adds a line whose x and y give its top left corner, so texts of differing length start at the
// same left edge.
std::shared_ptr<engine::Text> line(engine::Group& into, const std::string& text, double size, double x, double y,
                                   engine::Color colour, const std::string& name) {
    auto t = engine::newText(&into, text, kFont, size, x, y, colour);
    t->anchorX = t->anchorY = 0;
    t->align = engine::Text::Align::Left;
    t->name = name;
    return t;
}

// Returning true marks the event as handled, which stops it from going further.
bool swallow(const engine::TouchEvent&) { return true; }

}  // namespace

void SceneInfo::create(const engine::Json&) {
    const double W = app_.screen._W, H = app_.screen._H;
    auto* v = view.get();

    auto backdrop = engine::newRect(v, 0, 0, W, H, engine::Color{0, 0, 0, 1});
    backdrop->anchorX = backdrop->anchorY = 0;
    // Turns the opaque black into a dim of about 20 percent, so the scene beneath stays visible.
    backdrop->alpha = 0.196078;
    backdrop->name = "infoBackdrop";
    // The overlay is not modal: the backdrop keeps every touch from the scene beneath.
    backdrop->onTouch(swallow);
    // Taps are delivered apart from touches, so they need a handler of their own.
    backdrop->onTap(swallow);

    engine::newImage(v, "images/info/board.png", W / 2, H / 2, kBoardW, kBoardH)->name = "infoBoard";

    auto cross = engine::newImage(v, "images/info/close-btn.png", W / 2 + 340, H / 2 - 220, kCloseSize, kCloseSize);
    cross->name = "infoCloseBtn";
    // Closes when the finger lifts, not when it lands; the other phases are claimed without
    // effect.
    cross->onTouch([this](const engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Ended) close();
        return true;
    });
    cross->onTap(swallow);

    // The content is 1200 high in a window of 400, so it can travel 800 units. The mask picture is
    // made for 692 by 400, so width and height should change together with it.
    panel_ = engine::newScrollView(v, app_.engine().timers(), {.left = 165,
                                       .top = 175,
                                       .width = 692,
                                       .height = 400,
                                       .scrollWidth = 692,
                                       .scrollHeight = 1200,
                                       .horizontalScrollDisabled = true,
                                       .maskFile = "images/info/mask692x400.png",
                                       .friction = 0.972});
    panel_->name = "infoPanel";
    // Scrolling is only logged here; the direction matters just when a limit is reached.
    panel_->onScroll([this](const engine::ScrollEvent& e) {
        app_.log(e.phase);
        if (!e.limitReached) return;
        if (e.direction == "top") app_.log("Reached Top Limit");
        else if (e.direction == "bottom") app_.log("Reached Bottom Limit");
        else if (e.direction == "left") app_.log("Reached Left Limit");
        else if (e.direction == "right") app_.log("Reached Right Limit");
    });

    auto& content = panel_->content();
    const AppConfig& cfg = app_.config();
    line(content, app_.ztSettings->getString("appName"), 36, 220, 50, kPink, "infoAppName");
    engine::newImage(&content, "images/info/logo.png", 350, 150, kLogoW, kLogoH)->name = "infoLogo";
    auto madeBy = line(content, "Proudly made by Quindarvel", 24, 200, 180, engine::Color{1, 1, 1, 1}, "infoMadeBy");
    // A dark edge keeps the white line readable on the light board.
    madeBy->emboss = engine::Color{0.16f, 0.27f, 0.47f, 1};
    line(content, "Music by " + cfg.musicianName, 24, 250, 250, kBlue, "infoMusic");
    line(content, "For More Great Apps goto:", 18, 250, 320, kBlue, "infoMoreApps");
    // Touches are handed on to the panel, so a drag that begins on the address still reaches the
    // scrolling code.
    auto address = line(content, cfg.makerWebAddress, 18, 270, 360, kRed, "infoWebAddress");
    // Not a link: touches and taps end on it.
    address->onTouch([this](const engine::TouchEvent& e) { return panel_->handleTouch(e); });
    address->onTap(swallow);
    // The pictures of things are Twemoji graphics, whose licence asks for credit where they show.
    line(content, "Pictures: Twemoji, CC-BY 4.0", 18, 250, 410, kBlue, "infoPictures");
    line(content, cfg.companyLine, 16, 250, 460, kBlue, "infoCompany");
}

void SceneInfo::close() {
    if (closing_) return;
    // Never reset: a second touch on the cross during the 500 ms slide would otherwise repeat the
    // button event, the log entry and the hide call.
    closing_ = true;
    app_.app.dispatch("onGameState", "button");
    app_.engine().analytics().logEvent("closed info screen");
    app_.scenes().hideOverlay(engine::Effect::FromTop, 500);
}
