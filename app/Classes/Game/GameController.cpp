/*
 * Initialises as a plain component and only logs game-state events, choosing nothing on them.
 */
#include "Classes/Game/GameController.h"

#include "App.h"

namespace Classes::Game {

void GameController::init(const Params& p) { Component::init(p); }

void GameController::onGameState(const engine::Event&) { app_.log("onGameState gamecontroller fired"); }

}  // namespace Classes::Game
