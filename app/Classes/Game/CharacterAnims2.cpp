/*
 * Builds a cream badge with the character's sprite inside it and the sequences the sprite can
 * play. The base class starts "yes" and "no" on app-bus verdicts, while standing is called from
 * outside. Moving or scaling the badge carries the circle and the sprite along.
 */
#include "Classes/Game/CharacterAnims2.h"

#include "App.h"

namespace Classes::Game {

namespace {

std::vector<int> framesNamed(const std::vector<std::string>& names) {
    std::vector<int> out;
    // Order and repeats are kept. Names must exist in the sheet, as an unknown one would go in as
    // 0.
    for (auto& n : names) out.push_back(Character::frameNumber(n));
    return out;
}

}  // namespace

std::vector<engine::SpriteSequence> CharacterAnims2::sequences() {
    std::vector<std::string> blink = {"blink1", "blink2", "blink2", "blink3", "blink3", "blink4",
                                      "blink4", "blink5", "blink5", "blink6", "blink6"};
    blink.insert(blink.end(), 49, "blink7");
    std::vector<std::string> yes, no;
    for (int i = 1; i <= 14; ++i) {
        // Going by name keeps the pictures in counting order although the sheet is numbered in
        // text order: no1 is frame 8, no10 is 9 and no2 is 14.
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

CharacterAnims2::CharacterAnims2(App& app) : Character(app, app.moduleState<Busy>().busy) {}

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
    // The badge's 0.7 multiplies this, so the sprite shows at 0.56 of its cell size.
    sprite->xScale = sprite->yScale = 0.8;
    // The flag outlives a single character, so one built during another's reaction window starts
    // no blink here.
    if (!busy_) {
        sprite->setSequence("blinking");
        sprite->play();
    }
}

void CharacterAnims2::standing() {
    if (!sprite) return;
    sprite->setSequence("standing");
    sprite->play();
}

}  // namespace Classes::Game
