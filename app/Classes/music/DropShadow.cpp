/*
 * Builds a two-layer label as one group, so that the caller can move or remove both texts
 * together.
 */
#include "Classes/music/DropShadow.h"

namespace Classes::music {

std::shared_ptr<engine::Group> dropShadow(engine::Group* parent, const std::string& text, const std::string& font,
                                          double size, double x, double y, double offset, double alpha) {
    auto g = engine::newGroup(parent);
    // Added first, so it lies beneath; x 100 with offset 2 puts it at 102.
    auto shadow = engine::newText(g.get(), text, font, size, x + offset, y + offset, engine::Color{1, 1, 1, 1});
    shadow->alpha = alpha;
    engine::newText(g.get(), text, font, size, x, y, engine::Color{0.792157f, 0.490196f, 0.713726f, 1});
    return g;
}

}  // namespace Classes::music
