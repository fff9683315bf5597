/*
 * Lays out a fixed panel of six cards in two rows of three, filled with constant texts. The
 * building is a free function that takes a group, so it can be used without an AppsScreen.
 */
#include "QV/Classes/Screens/AppsScreen.h"

#include "App.h"
#include "QV/Classes/Screens/ScreenNames.h"

namespace QV::Classes::Screens {

namespace {
const double kCardX[] = {500, 700, 900};
const double kCardY[] = {380, 635};

// Anchored at the top left, unlike the centred card pictures, so x and y mark where the text
// starts.
std::shared_ptr<engine::Text> textAt(engine::Group* g, const std::string& text, double size, double x, double y) {
    auto t = engine::newText(g, text, "MarkerFelt-Wide", size, x, y, engine::Color{0, 0, 0, 1});
    t->align = engine::Text::Align::Left;
    t->anchorX = t->anchorY = 0;
    return t;
}
}  // namespace

AppsScreen::AppsScreen(App& app) : PanelScreen(app, {kAppsScreen}) {}

void AppsScreen::startScreen() {
    buildAppsPanel(group.get());
    FamilyScreen::startScreen();
}

void buildAppsPanel(engine::Group* g) {
    engine::newImageTopLeft(g, "images/qv/apps/left-bg.png", 0, 150, 334, 579)->name = "appsLeftPanel";
    engine::newImageTopLeft(g, "images/qv/apps/right-bg.png", 370, 150, 657, 768)->name = "appsRightPanel";
    engine::newImageTopLeft(g, "images/qv/apps/recommended-apps.png", 10, 160, 315, 120)->name = "appsHeading";
    int card = 0;
    for (double cy : kCardY)
        for (double cx : kCardX) {
            std::string n = std::to_string(++card);
            engine::newImage(g, "images/qv/apps/app-bg.png", cx, cy, 175, 243)->name = "appCard_" + n;
            // Going left by half the button's width of 110 centres it on the card. Card 5, centred
            // at (700, 635), gets its button at (645, 695), its name at (665, 650) and its price
            // at (675, 690).
            double px = cx - 55, py = cy + 60;
            engine::newImageTopLeft(g, "images/qv/apps/price-btn.png", px, py, 110, 39)->name = "appPriceBtn_" + n;
            textAt(g, "The App", 20, px + 20, py - 45)->name = "appName_" + n;
            textAt(g, std::string("$") + "1.99", 24, px + 30, py - 5)->name = "appPrice_" + n;
        }
}

}  // namespace QV::Classes::Screens
