/*
 * Builds the four frame sequences of a character and puts its sprite straight into the component's
 * group, already blinking. Sequences are written as frame names, turned into sheet numbers by
 * frameNumber and kept within the sheet. The reactions themselves run in the base class, which
 * plays "yes" or "no" on the sprite made here.
 */
#include "Classes/Game/CharacterAnims.h"

#include "App.h"

#include <algorithm>
#include <cmath>

namespace Classes::Game {

namespace {

// n frames of a family ("yes", "no") that has `have` pictures, spread evenly over them.
std::vector<std::string> spread(const std::string& prefix, int n, int have) {
    std::vector<std::string> out;
    // Rounding up makes the last frame land exactly on the last picture. With n 19 and have 14, i
    // = 1, 2, 3, 4 give pictures 1, 2, 3, 3, and i = 19 gives 14.
    for (int i = 1; i <= n; ++i)
        out.push_back(prefix + std::to_string(std::max(1, static_cast<int>(std::ceil(i * double(have) / n)))));
    return out;
}

}  // namespace

std::vector<engine::SpriteSequence> CharacterAnims::sequences(const engine::ImageSheet& sheet) {
    std::vector<std::string> blink;
    for (int i = 1; i <= 7; ++i) blink.push_back("blink" + std::to_string(i));
    blink.insert(blink.end(), 21, "blink7");
    bool clamped = false;
    auto numbers = [&](const std::vector<std::string>& names) {
        std::vector<int> out;
        for (auto& n : names) {
            int f = frameNumber(n);
            // An unknown name comes back as 0 and is raised to 1. The inner max keeps the clamp's
            // bounds in order for a sheet without frames.
            if (f < 1 || f > sheet.frameCount()) {
                clamped = true;
                f = std::clamp(f, 1, std::max(1, sheet.frameCount()));
            }
            out.push_back(f);
        }
        return out;
    };
    std::vector<engine::SpriteSequence> seqs = {
        {"blinking", numbers(blink), 1250, 0},
        {"yes", numbers(spread("yes", 19, 14)), 1350, 1},
        {"no", numbers(spread("no", 15, 14)), 1150, 1},
        {"standing", numbers({"blink1"}), 0, 1},
    };
    // The lambda sets clamped by reference, so one line covers all four lists and must come after
    // them.
    if (clamped) app_.log("character: frames past the sheet's " + std::to_string(sheet.frameCount()) + " were kept within it");
    return seqs;
}

CharacterAnims::CharacterAnims(App& app) : Character(app, app.moduleState<Busy>().busy) {}

void CharacterAnims::staticInit(const Params& p) {
    // The app bus is used instead of p.scene, because the verdict phases are dispatched there.
    Component::init({.scene = &app_.app, .disp = p.disp, .view = p.view});
    group->name = "character";
    auto sheet = Character::sheet();
    sprite = engine::newSprite(group.get(), app_.timers(), sheet, sequences(*sheet), kCellW, kCellH);
    sprite->name = "characterSprite";
    sprite->x = 130;
    sprite->y = 570;
    sprite->xScale = sprite->yScale = 1.2;
    sprite->setSequence("blinking");
    sprite->play();
}

}  // namespace Classes::Game
