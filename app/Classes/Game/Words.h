#pragma once
// The word lists of the grammar activities: the spelling words, lower case, in alphabetical
// order. Built once on first use and never changed.
#include <string>
#include <vector>

namespace Classes::Game {

struct Words {
    // 177 distinct words of 4 to 10 letters a to z; each has a recorded clip of its own.
    std::vector<std::string> spelling;

    static const Words& get();
};

}  // namespace Classes::Game
