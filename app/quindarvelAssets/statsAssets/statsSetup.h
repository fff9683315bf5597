#pragma once
// Not loaded by the running app; the learning areas the Learning Info tab lists, in display order.
#include <array>

namespace quindarvelAssets::statsSetup {

struct Area {
    const char* icon;
    const char* name;
    const char* id;
};

inline constexpr std::array<Area, 4> areas{{
    {"colors.png", "Colors", "colors_id"},
    {"letters.png", "Letters", "letters_id"},
    {"phonics.png", "Phonics", "phonics_id"},
    {"shapes.png", "Shapes", "shapes_id"},
}};

}  // namespace quindarvelAssets::statsSetup
