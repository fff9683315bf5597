#include "QV/Classes/OldPanelText.h"

namespace QV::Classes {

std::shared_ptr<engine::Text> newShadowedText(engine::Group* parent, const std::string& text, const std::string& font,
                                              double size, double x, double y) {
    engine::newText(parent, text, font, size, x + 3, y, engine::Color::rgb(57, 39, 5));
    return engine::newText(parent, text, font, size, x, y, engine::Color{1, 1, 1, 1});
}

}  // namespace QV::Classes
