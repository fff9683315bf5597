#include "scenegame.h"

#include "App.h"
#include "Classes/Game/Background.h"
#include "Classes/Game/CharacterAnims2.h"
#include "Classes/Game/Controller.h"
#include "Classes/Game/HUD/HUDBar.h"
#include "Classes/Game/HUD/HUDText.h"
#include "Classes/Game/HomeBtn.h"
#include "Classes/Game/Particles.h"
#include "Classes/Game/Particles2.h"
#include "Classes/Rewards/RewardsPopUp.h"

void SceneGame::create(const engine::Json&) {
    makeLayers();  // back, middle, front
    auto add = [&](std::unique_ptr<Classes::Component> c, engine::Group* layer) {
        c->init({.scene = &bus, .disp = layer, .view = view.get()});
        components_.push_back(std::move(c));
    };
    add(std::make_unique<Classes::Game::Background>(app_), backGroup.get());
    add(std::make_unique<Classes::Game::HUD::HUDBar>(app_), overlayGroup.get());
    add(std::make_unique<Classes::Game::HUD::HUDText>(app_), overlayGroup.get());
    add(std::make_unique<Classes::Game::HomeBtn>(app_), overlayGroup.get());
    {
        auto character = std::make_unique<Classes::Game::CharacterAnims2>(app_);
        character->staticInit({.scene = &bus, .disp = overlayGroup.get(), .view = view.get()});
        components_.push_back(std::move(character));
    }
    // One physics world for the scene's bursts: the star bursts switch its gravity off.
    auto burstWorld = std::make_shared<Classes::Game::BurstWorld>();
    add(std::make_unique<Classes::Game::Particles>(app_, burstWorld), overlayGroup.get());
    add(std::make_unique<Classes::Game::Particles2>(app_, burstWorld), overlayGroup.get());
    // Answers the controller's reward request, so a long run goes on after its sticker.
    add(std::make_unique<Classes::Rewards::RewardsPopUp>(app_), overlayGroup.get());
    auto controller = std::make_unique<Classes::Game::Controller>(app_);
    controller_ = controller.get();
    add(std::move(controller), midGroup.get());
}

void SceneGame::show(engine::ScenePhase phase, const engine::Json&) {
    // The home button may be tapped while the scene is still sliding in: it leads back to the
    // subject menu from the moment the scene is on its way.
    (*app_.ztSettings)["lastMenu"] = "scenelevelmenu";
    if (phase != engine::ScenePhase::Did) return;
    if (app_.ztSettings->getBool("music")) app_.app.dispatch("onGameState", "setMusicVolume", {{"volume", 0.2}});
    app_.app.dispatch("onGameState", "gameSceneOpened");
}

void SceneGame::hide(engine::ScenePhase phase) {
    if (phase != engine::ScenePhase::Did) return;
    // An activity may have closed the shared touch gate for its success sequence and been
    // left before it opened it again; the next scene starts with it open.
    (*app_.ztSettings)["piecesTouchable"] = true;
    removeSelf();
}

void SceneGame::destroy() {
    controller_ = nullptr;
    components_.clear();
}
