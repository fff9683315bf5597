#pragma once
// Boxes whose last save failed (a full disk, a folder that cannot be written), saved again at
// the next chance: every few seconds while the engine runs, and at the app's suspend and exit.
// The old file stays whole meanwhile, since every save replaces it through a rename.
#include <cstddef>
#include <vector>

namespace engine {

class Box;

class UnsavedBoxes {
public:
    static constexpr double kSaveAgainEveryMs = 5000;

    UnsavedBoxes() = default;
    ~UnsavedBoxes();
    UnsavedBoxes(const UnsavedBoxes&) = delete;
    UnsavedBoxes& operator=(const UnsavedBoxes&) = delete;

    // Follows the box until it goes (its destructor lets go) or this goes first.
    void watch(Box& box);
    void forget(Box& box);
    // Saves each followed box whose last save failed; returns how many still could not be saved.
    size_t saveAgain();
    size_t unsaved() const;

private:
    std::vector<Box*> boxes_;
};

}  // namespace engine
