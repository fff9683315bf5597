#include "Classes/Rewards/LevelProgressScreen.h"

#include "App.h"

namespace Classes::Rewards {

void LevelProgressScreen::onGameState(const engine::Event& e) {
    if (e.phase == "levels") startGame();
}

void LevelProgressScreen::startGame() {
    show();
    // A second "levels" replaces the map rather than stacking another one over it.
    if (scrollView_) scrollView_->dispose();
    scrollView_ = std::make_unique<LevelScrollView>(app_);
    scrollView_->init({.scene = bus_, .disp = disp});
    if (bus_) bus_->dispatch("onGameState", "text", {{"text", ""}});
}

void LevelProgressScreen::dispose() {
    if (scrollView_) scrollView_->dispose();
    scrollView_.reset();
    Component::dispose();
}

}  // namespace Classes::Rewards
