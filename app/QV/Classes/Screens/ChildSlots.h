#pragma once
// Reading and writing the slots of the children's entries in the family box, for the screens
// that show or change the active child. Every function copes with an empty list, an index
// outside it and entries that are not lists: it then finds nothing and writes nothing.
#include "engine/store/Box.h"

#include <cstddef>
#include <optional>

namespace QV::Classes::Screens {

// The active child's position in childrensObjects (from 0), or nothing when there is no such
// entry.
std::optional<size_t> activeChildIndex(const engine::Box& qv);
// The number of entries in childrensObjects (0 when it is not a list).
size_t childCount(const engine::Box& qv);
// Writes 1 into slot 3 of entry `index` when its avatar number is unset; true when written.
bool fillMissingAvatar(engine::Box& qv, size_t index);
// Writes the avatar number into slot 3 of entry `index`; false when there is no such entry.
bool setAvatarNumber(engine::Box& qv, size_t index, int avatar);

}  // namespace QV::Classes::Screens
