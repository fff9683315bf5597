/*
 * Measures a text through the engine's painter, when there is one, and returns the width the text
 * then holds.
 */
#include "Classes/Game/Grammar/TextMetrics.h"

#include "App.h"
#include "engine/display/Painter.h"

namespace Classes::Game::Grammar {

double measure(App& app, const engine::Text& text) {
    if (auto* painter = app.engine().painter()) painter->measure(text);
    return text.width();
}

}  // namespace Classes::Game::Grammar
