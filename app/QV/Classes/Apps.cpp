#include "QV/Classes/Apps.h"

#include <string>

namespace QV::Classes {

namespace {
std::shared_ptr<engine::Image> topLeftImage(engine::Group* g, const std::string& path, double left, double top,
                                            double w, double h) {
    auto img = engine::newImage(g, path, left, top, w, h);
    img->anchorX = img->anchorY = 0;
    return img;
}
std::shared_ptr<engine::Text> topLeftText(engine::Group* g, const std::string& text, double size, double left,
                                          double top) {
    auto t = engine::newText(g, text, "MarkerFelt-Wide", size, left, top, engine::Color{0, 0, 0, 1});
    t->anchorX = t->anchorY = 0;
    t->align = engine::Text::Align::Left;
    return t;
}
}  // namespace

void buildAppsPanel(engine::Group* g) {
    topLeftImage(g, "images/qv/apps/left-bg.png", 0, 150, 334, 579)->name = "appsLeft";
    topLeftImage(g, "images/qv/apps/right-bg.png", 370, 150, 657, 768)->name = "appsRight";
    topLeftImage(g, "images/qv/apps/recommended-apps.png", 10, 160, 315, 120)->name = "appsHeading";
    for (int i = 1; i <= 6; ++i) {
        double cx = 300 + 200.0 * (i <= 3 ? i : i - 3);
        double cy = i <= 3 ? 380 : 635;
        engine::newImage(g, "images/qv/apps/app-bg.png", cx, cy, 175, 243)->name = "appCard" + std::to_string(i);
        double priceLeft = cx - 55, priceTop = cy + 60;
        topLeftImage(g, "images/qv/apps/price-btn.png", priceLeft, priceTop, 110, 39);
        topLeftText(g, "The App", 20, priceLeft + 20, priceTop - 45)->name = "appName" + std::to_string(i);
        topLeftText(g, "$1.99", 24, priceLeft + 30, priceTop - 5)->name = "appPrice" + std::to_string(i);
    }
}

QVApps::QVApps(App& app) : OldPanel(app) {
    group->name = "QVApps";
    buildAppsPanel(group.get());
}

}  // namespace QV::Classes
