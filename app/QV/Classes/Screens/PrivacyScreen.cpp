#include "QV/Classes/Screens/PrivacyScreen.h"

#include "App.h"
#include "QV/Classes/Screens/ScreenNames.h"

namespace QV::Classes::Screens {

namespace {
const engine::Color kDarkBrown = engine::Color::rgb(57, 39, 5);
}

PrivacyScreen::PrivacyScreen(App& app) : PanelScreen(app, {kPrivacyScreen}) {}

void PrivacyScreen::startScreen() {
    auto* g = group.get();
    engine::newImage(g, "images/qv/privacy/privacy-bg.png", 512, 440, 884, 654)->name = "privacyPanel";
    // Part of the artwork: it takes no tap.
    engine::newImage(g, "images/qv/login/close-btn.png", 916, 160, 61, 61)->name = "privacyClose";
    double titleY = 440 - 290;
    engine::newText(g, "Privacy Policy", engine::Alerts::kFont, 48, 515, titleY, kDarkBrown);
    engine::newText(g, "Privacy Policy", engine::Alerts::kFont, 48, 512, titleY, engine::Color{1, 1, 1, 1})->name =
        "privacyTitle";

    auto view = engine::newWebView(g, app_.engine(), {.left = 128, .top = 220, .width = 776, .height = 484});
    view->request(app_.engine().options().assetDir / kPrivacyPolicyPage);
    webView_ = view;
    FamilyScreen::startScreen();
}

}  // namespace QV::Classes::Screens
