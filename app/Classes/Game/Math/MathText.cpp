/*
 * Creates question lines and bubble numbers through engine::newText in the group passed in, and
 * returns each text so that the caller can go on changing it.
 */
#include "Classes/Game/Math/MathText.h"

namespace Classes::Game::Math {

std::shared_ptr<engine::Text> questionText(engine::Group* g, const std::string& text, double size, double x, double y) {
    auto t = engine::newText(g, text, "Mermaid", size, x, y, engine::Color{0, 0, 0, 1});
    t->emboss = engine::Color{1, 1, 1, 1};
    // The name is fixed here, while plainText takes it from the caller, so a plain question line
    // has it only when it is passed.
    t->name = "questionText";
    return t;
}

std::shared_ptr<engine::Text> bubbleLabel(engine::Group* g, const std::string& text, double size, double x, double y) {
    auto t = engine::newText(g, text, "GROBOLD", size, x, y, engine::Color{1, 0.4118f, 0.7059f, 1});
    t->emboss = engine::Color{1, 1, 1, 1};
    return t;
}

std::shared_ptr<engine::Text> plainText(engine::Group* g, const std::string& text, double size, double x, double y,
                                        const std::string& name) {
    auto t = engine::newText(g, text, "Mermaid", size, x, y, engine::Color{0, 0, 0, 1});
    t->name = name;
    return t;
}

}  // namespace Classes::Game::Math
