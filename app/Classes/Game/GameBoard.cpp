/*
 * Draws a board image in its own group at init, placed by screen proportions, and answers two
 * phases that add to the group or empty it.
 */
#include "Classes/Game/GameBoard.h"

#include "App.h"

namespace Classes::Game {

void GameBoard::init(const Params& p) {
    Component::init(p);
    board = engine::newImage(group.get(), "images/gameboard.png", 0.5 * app_.screen._W, 0.45 * app_.screen._H, 850, 700);
    board->name = "gameBoard";
}

void GameBoard::onGameState(const engine::Event& e) {
    if (e.phase == "showBoard") {
        if (!group) return;
        group->isVisible = true;
        app_.log("show board");
        // Earlier images stay in the group while board points only to the newest.
        board = engine::newImage(group.get(), "images/gameboard.png", 512, 350, 1000, 541);
        board->name = "gameBoard";
    } else if (e.phase == "hideBoard") {
        if (group) group->isVisible = false;
        clearGroup();
        board.reset();
    }
}

}  // namespace Classes::Game
