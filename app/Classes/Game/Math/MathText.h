#pragma once
// The texts the math activities share: embossed question lines in "Mermaid" and the pink
// embossed numbers in "GROBOLD" that bubbles carry.
#include "engine/display/Display.h"

#include <memory>
#include <string>

namespace Classes::Game::Math {

// Black embossed "Mermaid" text with a white highlight, centred at (x, y), named "questionText".
std::shared_ptr<engine::Text> questionText(engine::Group* g, const std::string& text, double size, double x, double y);
// Pink (255, 105, 180) embossed "GROBOLD" text with a white highlight, centred at (x, y).
std::shared_ptr<engine::Text> bubbleLabel(engine::Group* g, const std::string& text, double size, double x, double y);
// Plain black "Mermaid" text centred at (x, y): side labels and question lines without relief.
std::shared_ptr<engine::Text> plainText(engine::Group* g, const std::string& text, double size, double x, double y,
                                        const std::string& name = "");

}  // namespace Classes::Game::Math
