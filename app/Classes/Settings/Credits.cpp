#include "Classes/Settings/Credits.h"

#include "App.h"
#include "engine/ui/ScrollView.h"

namespace Classes::Settings {

namespace {

constexpr double kBoardW = 700, kBoardH = 600;  // "images/info/board.png" at its own size
constexpr double kCloseSize = 64;               // "images/info/close-btn.png" at its own size
constexpr double kLogoW = 180, kLogoH = 60;     // "images/info/logo.png" at its own size
constexpr double kPanelLeft = 165, kPanelTop = 175, kPanelW = 692, kPanelH = 400, kContentH = 1200;

const engine::Color kTitlePink = engine::Color::rgb(202, 125, 182);
const engine::Color kCreditBlue = engine::Color::rgb(15, 100, 187);
const engine::Color kAddressRed = engine::Color::rgb(255, 0, 0);

// A credit line whose position is its top-left corner.
std::shared_ptr<engine::Text> line(engine::Group& into, const std::string& text, double size, double x, double y,
                                   engine::Color colour) {
    auto t = engine::newText(&into, text, "Mermaid", size, x, y, colour);
    t->anchorX = t->anchorY = 0;
    t->align = engine::Text::Align::Left;
    return t;
}

}  // namespace

void Credits::init(const Params& p) {
    Component::init(p);
    build({.name = "creditsBtn", .image = "credits-btn.png", .label = "Credits", .fx = 0.6, .fy = 0.65});
    onTapDo([this] { openBoard(); });
}

void Credits::openBoard() {
    if (board_) board_->removeSelf();
    closing_ = false;
    const double W = app_.screen._W, H = app_.screen._H;
    board_ = engine::newGroup(group.get(), "creditsBoard");

    auto dim = engine::newRect(board_.get(), 0, 0, 1024, 768, engine::Color{0, 0, 0, 1});
    dim->anchorX = dim->anchorY = 0;
    dim->alpha = 0.5;
    // Every touch and tap on the dimmed stage stops here: nothing beneath the board reacts.
    auto blocker = engine::newRect(board_.get(), 0, 0, W, H, engine::Color{0, 0, 0, 1});
    blocker->anchorX = blocker->anchorY = 0;
    blocker->alpha = 50.0 / 255.0;
    blocker->name = "creditsBlocker";
    blocker->onTouch([](const engine::TouchEvent&) { return true; });
    blocker->onTap([](const engine::TouchEvent&) { return true; });

    engine::newImage(board_.get(), "images/info/board.png", W / 2, H / 2, kBoardW, kBoardH)->name = "creditsBoardImage";

    auto close = engine::newImage(board_.get(), "images/info/close-btn.png", W / 2 + 340, H / 2 - 220, kCloseSize,
                                  kCloseSize);
    close->name = "creditsCloseBtn";
    close->onTouch([this](const engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Ended) closeBoard();
        return true;
    });
    close->onTap([](const engine::TouchEvent&) { return true; });

    auto panel = engine::newScrollView(board_.get(), app_.engine().timers(), {.left = kPanelLeft,
                                                      .top = kPanelTop,
                                                      .width = kPanelW,
                                                      .height = kPanelH,
                                                      .scrollWidth = kPanelW,
                                                      .scrollHeight = kContentH,
                                                      .horizontalScrollDisabled = true,
                                                      .maskFile = "images/info/mask692x400.png",
                                                      .friction = 0.972});
    panel->name = "creditsPanel";
    auto& content = panel->content();
    auto& zt = *app_.ztSettings;
    const AppConfig& cfg = app_.config();
    line(content, zt.getString("appName"), 36, 220, 50, kTitlePink)->name = "creditsAppName";
    engine::newImage(&content, "images/info/logo.png", 350, 150, kLogoW, kLogoH)->name = "creditsLogo";
    auto madeBy = line(content, "Proudly made by Quindarvel", 24, 200, 180, engine::Color{1, 1, 1, 1});
    // A dark edge keeps the white line readable on the light board.
    madeBy->emboss = engine::Color::rgb(40, 70, 120);
    line(content, "Music by " + cfg.musicianName, 24, 250, 250, kCreditBlue)->name = "creditsMusic";
    line(content, "For More Great Apps goto:", 18, 250, 320, kCreditBlue);
    auto address = line(content, cfg.makerWebAddress, 18, 270, 360, kAddressRed);
    address->name = "creditsWebAddress";
    // Not a link: a tap on it ends there, and a drag over it still scrolls the panel.
    address->onTap([](const engine::TouchEvent&) { return true; });
    // The pictures of things are Twemoji graphics, whose licence asks for credit where they show.
    line(content, "Pictures: Twemoji, CC-BY 4.0", 18, 250, 410, kCreditBlue)->name = "creditsPictures";
    line(content, cfg.copyrightNotice, 16, 250, 460, kCreditBlue)->name = "creditsCopyright";
}

void Credits::closeBoard() {
    if (!board_ || closing_) return;
    closing_ = true;
    app_.app.dispatch("onGameState", "button");
    app_.engine().analytics().logEvent("closed info screen");
    // The release that closes the board is followed by its tap; the board, now invisible,
    // still takes that tap so it cannot reach the overlay's close cross beneath, and goes at
    // the next frame.
    board_->alpha = 0;
    board_->isHitTestable = true;
    after(0, [this] {
        if (board_) board_->removeSelf();
        board_.reset();
        closing_ = false;
    });
}

}  // namespace Classes::Settings
