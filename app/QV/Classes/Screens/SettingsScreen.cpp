#include "QV/Classes/Screens/SettingsScreen.h"

#include "App.h"
#include "QV/Classes/Screens/ScreenNames.h"

namespace QV::Classes::Screens {

namespace {
struct Button {
    const char* picture;
    const char* name;
    double y;
};
const Button kButtons[] = {
    {"about-btn.png", "settingsAboutBtn", 270},
    {"help-btn.png", "settingsHelpBtn", 360},
    {"privacy-btn.png", "settingsPrivacyBtn", 450},
    {"terms-btn.png", "settingsTermsBtn", 540},
    {"logout-btn.png", "settingsLogoutBtn", 630},
};
}  // namespace

SettingsScreen::SettingsScreen(App& app) : PanelScreen(app, {kSettingsScreen}) {
    click_ = std::make_unique<engine::ClipPlayer>(app.engine().audio(), std::vector<int>{4, 2, 3, 5, 6}, 0.5);
    click_->add("popbutton", "media/audio/popbutton.mp3");
}

void SettingsScreen::startScreen() {
    auto* g = group.get();
    engine::newImage(g, "images/qv/settings/settings-bg.png", 512, 440, 618, 568)->name = "settingsPanel";
    for (const auto& b : kButtons) {
        auto img = engine::newImage(g, std::string("images/qv/settings/") + b.picture, 512, b.y, 352, 78);
        img->name = b.name;
    }
    auto byName = [g](const char* name) { return g->find(name); };
    byName("settingsAboutBtn")->onTap([this](const engine::TouchEvent&) {
        app_.log("settings: about pressed");
        return true;
    });
    byName("settingsHelpBtn")->onTap([this](const engine::TouchEvent&) {
        app_.log("settings: help pressed");
        return true;
    });
    byName("settingsPrivacyBtn")->onTap([this](const engine::TouchEvent&) {
        click_->play("popbutton");
        if (sceneBus()) sceneBus()->dispatch("onQVState", "showScreen", {{"screen", kPrivacyScreen}});
        return true;
    });
    byName("settingsLogoutBtn")->onTap([this](const engine::TouchEvent&) {
        logOut();
        return true;
    });
    FamilyScreen::startScreen();
}

void SettingsScreen::logOut() {
    auto& qv = *app_.qvSettings;
    qv["userName"] = "";
    qv["userPassword"] = "";
    qv["userObjectId"] = "";
    qv["isLoggedIn"] = false;
    qv.setSync(false);
    if (endSession) {
        endSession();
    } else if (saveBox) {
        saveBox();
    } else if (!qv.save()) {
        app_.log("qvSettings could not be saved: " + qv.lastError());
    }
    app_.app.dispatch("onQVState", "loggedIn");
    app_.log("logged out");
}

}  // namespace QV::Classes::Screens
