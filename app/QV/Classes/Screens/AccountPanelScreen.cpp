/*
 * Builds the account form at each show and turns its taps into events on the scene's bus. The
 * press is only announced here; AccountFields waits for its own press phase on the same event, so
 * a panel and its fields must be constructed with the same string.
 */
#include "QV/Classes/Screens/AccountPanelScreen.h"

#include "App.h"

#include <utility>

namespace QV::Classes::Screens {

AccountPanelScreen::AccountPanelScreen(App& app, std::string screenName, AccountFormLayout layout,
                                       std::string pressPhase)
    : AccountScreen(app, {std::move(screenName)}, true), layout_(std::move(layout)), pressPhase_(std::move(pressPhase)) {
    click_ = std::make_unique<engine::ClipPlayer>(app.engine().audio(), std::vector<int>{4, 2, 3, 5, 6}, 0.5);
    click_->add("popbutton", "media/audio/popbutton.mp3");
}

void AccountPanelScreen::startScreen() {
    FamilyScreen::startScreen();
    // Set before the build because the form's tick picture starts visible; flag and picture then
    // agree.
    tick() = true;
    tick_ = buildAccountForm(group.get(), app_.screen.dH, layout_,
                             {.press = [this] { if (sceneBus()) sceneBus()->dispatch("onQVState", pressPhase_); },
                              .toggleTick = [this] { toggleTick(); },
                              .showPrivacy = [this] {
                                  click_->play("popbutton");
                                  if (sceneBus()) sceneBus()->dispatch("onQVState", "showScreen", {{"screen", "privacyScreen"}});
                              }});
}

void AccountPanelScreen::toggleTick() {
    tick() = !tick();
    if (tick_) tick_->alpha = tick() ? 1 : 0;
}

}  // namespace QV::Classes::Screens
