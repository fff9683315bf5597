#include "Classes/Game/CharacterAnims2.h"

#include "App.h"

#include <algorithm>
#include <map>

namespace Classes::Game {

namespace {

constexpr int kCellW = 256, kCellH = 353, kColumns = 4;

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

std::vector<int> framesNamed(const std::vector<std::string>& names) {
    std::vector<int> out;
    for (auto& n : names) out.push_back(CharacterAnims2::frameNumber(n));
    return out;
}

}  // namespace

int CharacterAnims2::frameNumber(const std::string& name) {
    static const std::map<std::string, int> numbers = [] {
        std::map<std::string, int> m;
        auto frames = frameCells();
        for (size_t i = 0; i < frames.size(); ++i) m[frames[i].first] = static_cast<int>(i) + 1;
        return m;
    }();
    auto it = numbers.find(name);
    return it == numbers.end() ? 0 : it->second;
}

std::shared_ptr<const engine::ImageSheet> CharacterAnims2::sheet() {
    static const auto s = [] {
        auto sheet = std::make_shared<engine::ImageSheet>();
        sheet->path = "images/ng-sprites/NG-sprites-01.png";
        for (auto& [name, cell] : frameCells())
            sheet->frames.push_back({(cell % kColumns) * kCellW, (cell / kColumns) * kCellH, kCellW, kCellH});
        return std::shared_ptr<const engine::ImageSheet>(sheet);
    }();
    return s;
}

std::vector<engine::SpriteSequence> CharacterAnims2::sequences() {
    std::vector<std::string> blink = {"blink1", "blink2", "blink2", "blink3", "blink3", "blink4",
                                      "blink4", "blink5", "blink5", "blink6", "blink6"};
    blink.insert(blink.end(), 49, "blink7");
    std::vector<std::string> yes, no;
    for (int i = 1; i <= 14; ++i) {
        yes.push_back("yes" + std::to_string(i));
        no.push_back("no" + std::to_string(i));
    }
    return {
        {"blinking", framesNamed(blink), 1500, 0},
        {"yes", framesNamed(yes), 1550, 1},
        {"no", framesNamed(no), 1100, 1},
        {"standing", framesNamed({"blink1"}), 0, 1},
    };
}

void CharacterAnims2::staticInit(const Params& p) {
    Component::init({.scene = &app_.app, .disp = p.disp, .view = p.view, .extra = p.extra});
    group->name = "character";
    badge = std::make_shared<engine::Container>(230, 230);
    badge->name = "characterBadge";
    badge->x = 930;
    badge->y = 100;
    badge->xScale = badge->yScale = 0.7;
    group->insert(badge);
    engine::newCircle(badge.get(), 0, 0, 115, engine::Color::rgb(254, 250, 215));
    sprite = engine::newSprite(badge.get(), app_.timers(), sheet(), sequences(), kCellW, kCellH);
    sprite->name = "characterSprite";
    sprite->x = 0;
    sprite->y = 50;
    sprite->xScale = sprite->yScale = 0.8;
    if (!busy_) {
        sprite->setSequence("blinking");
        sprite->play();
    }
}

void CharacterAnims2::onGameState(const engine::Event& e) {
    if (e.phase == "onCorrectAnswer") yes();
    else if (e.phase == "onWrongAnswer") no();
}

void CharacterAnims2::yes() { react("yes"); }
void CharacterAnims2::no() { react("no"); }

void CharacterAnims2::standing() {
    if (!sprite) return;
    sprite->setSequence("standing");
    sprite->play();
}

void CharacterAnims2::react(const std::string& sequence) {
    if (busy_ || !sprite) return;
    busy_ = true;
    sprite->setSequence(sequence);
    sprite->play();
    after(kBusyMs, [this] { busy_ = false; });
}

}  // namespace Classes::Game
