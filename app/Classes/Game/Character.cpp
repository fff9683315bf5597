#include "Classes/Game/Character.h"

#include "App.h"

#include <algorithm>
#include <map>

namespace Classes::Game {

namespace {

constexpr int kColumns = 4;

// Frame names in the sheet's numbering (names sorted as text), with the cell that holds each
// picture; equal pictures share a cell. The cells are laid out by
// tools/art/make_character_sheet.py: blink1..4, then no1..13, then yes1..13.
std::vector<std::pair<std::string, int>> frameCells() {
    std::vector<std::pair<std::string, int>> frames;
    for (int i = 1; i <= 7; ++i) frames.push_back({"blink" + std::to_string(i), i <= 4 ? i - 1 : 7 - i});
    auto family = [&](const std::string& prefix, int firstCell) {
        std::vector<std::string> names;
        for (int i = 1; i <= 14; ++i) names.push_back(prefix + std::to_string(i));
        std::sort(names.begin(), names.end());
        for (auto& n : names) {
            int i = std::stoi(n.substr(prefix.size()));
            frames.push_back({n, firstCell + (i == 14 ? 0 : i - 1)});
        }
    };
    family("no", 4);
    family("yes", 17);
    return frames;
}

}  // namespace

int Character::frameNumber(const std::string& name) {
    static const std::map<std::string, int> numbers = [] {
        std::map<std::string, int> m;
        auto frames = frameCells();
        for (size_t i = 0; i < frames.size(); ++i) m[frames[i].first] = static_cast<int>(i) + 1;
        return m;
    }();
    auto it = numbers.find(name);
    return it == numbers.end() ? 0 : it->second;
}

std::shared_ptr<const engine::ImageSheet> Character::sheet() {
    static const auto s = [] {
        auto sheet = std::make_shared<engine::ImageSheet>();
        sheet->path = "images/ng-sprites/NG-sprites-01.png";
        for (auto& [name, cell] : frameCells())
            sheet->frames.push_back({(cell % kColumns) * kCellW, (cell / kColumns) * kCellH, kCellW, kCellH});
        return std::shared_ptr<const engine::ImageSheet>(sheet);
    }();
    return s;
}

void Character::onGameState(const engine::Event& e) {
    if (e.phase == "onCorrectAnswer") yes();
    else if (e.phase == "onWrongAnswer") no();
}

void Character::yes() { react("yes"); }
void Character::no() { react("no"); }

void Character::react(const std::string& sequence) {
    if (busy_ || !sprite) return;
    busy_ = true;
    sprite->setSequence(sequence);
    sprite->play();
    // The flag is the module's, not this character's: the window ends even when this
    // character has gone with its scene in the meantime.
    app_.timers().after(kBusyMs, [&busy = busy_] { busy = false; });
}

}  // namespace Classes::Game
