#include "QV/Classes/Screens/ProfileScreen.h"

#include "App.h"
#include "QV/Classes/Screens/ScreenNames.h"

namespace QV::Classes::Screens {

namespace {
const engine::Color kTitleShadow = engine::Color::rgb(92, 51, 23);

std::shared_ptr<engine::Image> topLeftImage(engine::Group* g, const std::string& path, double x, double y, double w,
                                            double h) {
    auto img = engine::newImage(g, path, x, y, w, h);
    img->anchorX = img->anchorY = 0;
    return img;
}
}  // namespace

ProfileScreen::ProfileScreen(App& app) : FamilyScreen(app, {kProfileScreen}, true) {
    click_ = std::make_unique<engine::ClipPlayer>(app.engine().audio(), std::vector<int>{4, 2, 3, 5, 6}, 0.5);
    click_->add("popbutton", "media/audio/popbutton.mp3");
}

void ProfileScreen::showOwnScreen() {
    cleanUp();
    FamilyScreen::showOwnScreen();
}

void ProfileScreen::startScreen() {
    FamilyScreen::startScreen();
    auto* g = group.get();
    topLeftImage(g, "images/qv/profile/score-bg.png", 30, 140, 587, 293)->name = "profileScorePanel";
    topLeftImage(g, "images/qv/profile/profile-kid-bg.png", 630, 160, 363, 488)->name = "profileKidsPanel";
    engine::newText(g, "Your Kids", "MarkerFelt-Wide", 48, 785, 193, kTitleShadow);
    engine::newText(g, "Your Kids", "MarkerFelt-Wide", 48, 780, 190, engine::Color{1, 1, 1, 1})->name = "profileTitle";
    auto add = topLeftImage(g, "images/qv/profile/add-a-child-yellow-btn.png", 690, 660, 253, 84);
    add->name = "addChildBtn";
    add->onTap([this](const engine::TouchEvent&) {
        addChildListener();
        return true;
    });
}

void ProfileScreen::addChildListener() {
    click_->play("popbutton");
    (*app_.qvSettings)["activeScreen"] = 10;
    if (sceneBus()) sceneBus()->dispatch("onQVState", "showScreen", {{"screen", kAddAChildScreen}});
}

}  // namespace QV::Classes::Screens
