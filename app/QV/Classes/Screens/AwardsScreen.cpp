#include "QV/Classes/Screens/AwardsScreen.h"

#include "App.h"
#include "QV/Classes/Screens/ScreenNames.h"

namespace QV::Classes::Screens {

namespace {
const engine::Color kRed = engine::Color::rgb(255, 0, 0);
}

AvatarGrid buildAwardsPanel(App& app, engine::Group* parent, engine::Owner owner) {
    engine::newImage(parent, "images/qv/awards/trophy-bg.png", 512, 440, 897, 648)->name = "awardsPanel";
    engine::newImage(parent, "images/qv/login/close-btn.png", 942, 210, 61, 61)->name = "awardsClose";
    AvatarGrid grid = buildAvatarGrid(app, parent, "awardsTile");
    std::weak_ptr<engine::ScrollView> view = grid.view;
    struct Dot {
        double left, top;
        const char* name;
        double (*page)(double);
    };
    for (Dot d : {Dot{850, 270, "awardsForward", forwardPage}, Dot{180, 280, "awardsBack", backPage}}) {
        auto dot = engine::newCircle(parent, d.left, d.top, 20, kRed);
        dot->anchorX = dot->anchorY = 0;
        dot->name = d.name;
        dot->onTap([&app, view, owner, page = d.page](const engine::TouchEvent&) {
            if (auto v = view.lock()) turnPage(app, *v, page, owner);
            return true;
        });
    }
    shadowedTitle(parent, "Your Awards!!", 42, 562, 190)->name = "awardsTitle";
    return grid;
}

AwardsScreen::AwardsScreen(App& app) : AvatarGridScreen(app, kAwardsScreen) {}

void AwardsScreen::startScreen() {
    grid_ = buildAwardsPanel(app_, group.get(), this);
    FamilyScreen::startScreen();
}

}  // namespace QV::Classes::Screens
