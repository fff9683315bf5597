#pragma once
// Sizes a text by the renderer's font metrics at once, so layouts and hit tests of the grammar
// activities can use its width before the first frame is drawn.
#include "engine/display/Display.h"

class App;

namespace Classes::Game::Grammar {

// The text's width in stage units (0 when no renderer can measure it).
double measure(App& app, const engine::Text& text);

}  // namespace Classes::Game::Grammar
