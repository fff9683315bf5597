/*
 * Plays short particle effects on request from game-state events. An event's type selects a
 * picture, size, piece count and tint from a table, and offset() gives the pieces their targets.
 * Every piece then runs through twoSteps(): a first tween moves or grows it, a second makes it
 * vanish, and it removes itself. Type 10 is the exception in placement, falling on the stage
 * instead of in the component's group, so leaving the scene does not stop it.
 */
#include "Classes/Game/ParticleFx.h"

#include "App.h"

namespace Classes::Game {

namespace {

const engine::Color kYellow{1, 1, 0, 1};
using P = engine::Point;

// Targets relative to the effect's centre, one for each piece of the type in the name; positive y
// points down the screen.
const std::vector<P> kOffsets2 = {{70, 70}, {-70, -70}, {70, -70}, {-70, 70}, {-80, 0}, {80, 0}, {0, -80}, {0, 80}};
const std::vector<P> kOffsets3 = {{150, 150}, {-150, -150}, {50, -50}, {-50, 50}, {-70, 0}, {70, 0}, {0, -70}, {0, 70}};
const std::vector<P> kOffsets4 = {{50, 30}, {-50, 30}, {50, 100}, {-50, 100}};
const std::vector<P> kOffsets6 = {{50, 30}, {-50, 30}, {60, 100}, {-60, 100}, {80, 60},   {-80, 60},
                                  {80, 60}, {-80, 60}, {90, 130}, {-90, 130}, {110, 90}, {-110, 90}};
const std::vector<P> kOffsets7 = {{50, 50},   {-50, -50}, {50, -50}, {-50, 50}, {-70, 0},   {70, 0},
                                  {0, -70},   {0, 70},    {90, 90},  {-90, -90}, {90, -70}, {-90, 70},
                                  {-120, 0},  {120, 0},   {0, -120}, {0, 120}};
const std::vector<P> kOffsets9 = {{60, 60},    {-60, -60}, {60, -60},   {-60, 60}, {-70, 0},   {70, 0},
                                  {0, -70},    {0, 70},    {100, 60},   {-100, -70}, {70, -100}, {-70, 100},
                                  {-100, 50},  {100, -50}, {-50, -100}, {50, 100}};

}  // namespace

// Types count from 1 in table order, and anything outside 1 to 11 gives null. The table is static,
// so the returned pointer stays valid after the call.
const ParticleFx::Kind* ParticleFx::kind(int type) {
    static const Kind kinds[] = {
        {"poof.png", 100, 100, 1, true, kYellow},
        {"rating_particle.png", 40, 40, 8, true, engine::Color::rgb(104, 178, 255)},
        {"snow.png", 32, 32, 8, true, kYellow},
        {"whiteStar.png", 40, 40, 4, false, {}},
        {"p3_sparlk_wing1.png", 48, 32, 6, false, {}},
        {"p3_sparlk_wing1.png", 48, 32, 12, false, {}},
        {"snow.png", 32, 32, 16, false, {}},
        {"close.png", 24, 24, 100, true, kYellow},
        {"rating_particle.png", 40, 40, 16, true, kYellow},
        {"confeti.png", 48, 48, 16, false, {}},
        {"whiteStar.png", 30, 30, 30, true, kYellow},
    };
    return type >= 1 && type <= 11 ? &kinds[type - 1] : nullptr;
}

void ParticleFx::onGameState(const engine::Event& e) {
    if (e.phase == "particleFx") showParticle(static_cast<int>(e.num("type")), e.num("x"), e.num("y"));
    else if (e.phase == "homeBtn") leaveScene();
}

// The transitions must be cancelled before the group is cleared, because its child list is what
// leads to the pieces.
void ParticleFx::leaveScene() {
    // Pieces in the group go with their transitions; confetti on the stage keeps falling.
    if (group)
        for (auto& c : group->children()) app_.transitions().cancelObject(c.get());
    clearGroup();
}

engine::Point ParticleFx::offset(int type, size_t i) {
    // The index wraps round, so a piece count raised above the list's length reuses offsets
    // instead of reading past the end.
    auto pick = [](const std::vector<P>& v, size_t k) { return v[k % v.size()]; };
    switch (type) {
        case 2: return pick(kOffsets2, i);
        case 3: return pick(kOffsets3, i);
        case 4: return pick(kOffsets4, i);
        case 5: {
            static const int kRanges[3][4] = {{50, 70, 30, 40}, {60, 80, 100, 150}, {80, 90, 60, 80}};
            // Pieces go in pairs through the three rows, each holding an x range and a y range,
            // and odd ones are mirrored to the left. Piece 3 takes row 1: x from -80 to -60, y
            // from 100 to 150.
            const int* r = kRanges[(i / 2) % 3];
            double a = app_.randomInt(r[0], r[1]), b = app_.randomInt(r[2], r[3]);
            return {i % 2 ? -a : a, b};
        }
        case 6: return pick(kOffsets6, i);
        case 7: return pick(kOffsets7, i);
        case 8: {
            // The upper limit is itself drawn first, between 30 and 200, so pieces gather near the
            // centre and far positive offsets are rarer.
            double ox = app_.randomInt(-100, app_.randomInt(30, 200));
            double oy = app_.randomInt(-100, app_.randomInt(30, 200));
            return {ox, oy};
        }
        case 9: return pick(kOffsets9, i);
        case 11: {
            // A drawn upper limit again, here 50 to 150, with the lower end fixed at -150.
            double ox = app_.randomInt(-150, app_.randomInt(50, 150));
            double oy = app_.randomInt(-150, app_.randomInt(50, 150));
            return {ox, oy};
        }
        default: return {0, 0};
    }
}

// Chains two tweens on one piece and removes it after the second. The callbacks hold only a weak
// pointer, so a pending tween's callback does not keep a removed piece alive; if the piece is
// gone, the chain simply ends.
void ParticleFx::twoSteps(const std::shared_ptr<engine::Image>& piece, engine::Props first, engine::TweenOptions a,
                          engine::Props second, engine::TweenOptions b, bool ownedByStage) {
    std::weak_ptr<engine::Image> weak = piece;
    auto& tweens = app_.transitions();
    // Stage pieces are no one's: their fall and fade run on after the component has gone.
    const void* owner = ownedByStage ? nullptr : this;
    // The second step is completed before the first one's callback is made, because that callback
    // copies b; an onComplete set later would be missing from the copy and the piece would never
    // be removed.
    b.owner = owner;
    b.onComplete = [weak] {
        if (auto p = weak.lock()) p->removeSelf();
    };
    a.owner = owner;
    // Nothing here captures this, so a stage piece can begin its fade after the component has
    // gone. The transitions object is held by reference and must outlive the pending tweens.
    a.onComplete = [weak, second, b, &tweens] {
        if (auto p = weak.lock()) tweens.to(p, second, b);
    };
    tweens.to(piece, first, a);
}

void ParticleFx::showParticle(int type, double x, double y) {
    const Kind* k = kind(type);
    // An unknown type or a missing group shows nothing, and that includes type 10, although its
    // pieces go to the stage.
    if (!k || !group) return;
    using namespace engine::easing;
    const std::string path = "images/particles/" + k->image;
    for (int n = 0; n < k->pieces; ++n) {
        const size_t i = static_cast<size_t>(n);
        // The event's x and y are not used here. Pieces start 100 above the screen at a random x
        // at least 200 from either side, which needs a screen at least 400 wide; the random delay
        // spreads out their fall.
        if (type == 10) {
            auto& stage = app_.engine().stage();
            double px = app_.randomInt(200, static_cast<int>(app_.screen.dW) - 200);
            auto piece = engine::newImage(&stage, path, px, -100, k->w, k->h);
            piece->name = "particleFx10";
            double delay = app_.randomInt(500, 2000);
            twoSteps(piece, {.y = app_.screen.dH, .xScale = 1, .yScale = 1}, {.time = 2500, .delay = delay},
                     {.alpha = 0}, {.time = 500, .easing = outExpo}, true);
            continue;
        }
        auto piece = engine::newImage(group.get(), path, x, y, k->w, k->h);
        piece->name = "particleFx" + std::to_string(type);
        if (k->tinted) piece->tint = k->tint;
        // Taken once per piece, since some types draw it at random, and the second step must start
        // from the same target as the first.
        const P o = offset(type, i);
        const double tx = x + o.x, ty = y + o.y;
        switch (type) {
            case 1:
                // Starts at nothing and grows on the spot; tx and ty are not used for this type.
                piece->xScale = piece->yScale = 0;
                twoSteps(piece, {.xScale = 1, .yScale = 1, .rotation = 360}, {.time = 300, .easing = inExpo},
                         {.alpha = 0, .xScale = 0.01, .yScale = 0.01}, {.time = 300, .easing = inExpo});
                break;
            case 2:
                twoSteps(piece, {.x = tx, .y = ty, .xScale = 1.5, .yScale = 1.5, .rotation = 360}, {.time = 500},
                         {.alpha = 0}, {.time = 500, .easing = outExpo});
                break;
            case 3:
                twoSteps(piece, {.x = tx, .y = ty, .xScale = 1, .yScale = 1, .rotation = 360}, {.time = 600},
                         {.alpha = 0}, {.time = 300, .easing = outExpo});
                break;
            case 4:
                twoSteps(piece, {.x = tx, .y = ty, .xScale = 1, .yScale = 1, .rotation = 360}, {.time = 300},
                         {.y = ty + 50, .alpha = 0}, {.time = 300, .easing = outExpo});
                break;
            case 5:
                // These pieces travel without turning and vanish by shrinking as well as fading.
                twoSteps(piece, {.x = tx, .y = ty, .xScale = 1, .yScale = 1, .rotation = 0}, {.time = 300},
                         {.alpha = 0, .xScale = 0.01, .yScale = 0.01}, {.time = 300, .easing = outExpo});
                break;
            case 6:
                twoSteps(piece, {.x = tx, .y = ty, .xScale = 1, .yScale = 1, .rotation = 360}, {.time = 500},
                         {.y = ty + 50, .alpha = 0}, {.time = 500, .easing = outExpo});
                break;
            case 7:
                twoSteps(piece, {.x = tx, .y = ty, .xScale = 1, .yScale = 1, .rotation = 360}, {.time = 300},
                         {.alpha = 0}, {.time = 300, .easing = outExpo});
                break;
            case 8:
                twoSteps(piece, {.x = tx, .y = ty, .xScale = 1, .yScale = 1, .rotation = 360},
                         {.time = 300, .easing = inQuad}, {.y = ty + 50, .alpha = 0}, {.time = 400, .easing = outExpo});
                break;
            case 9:
                twoSteps(piece, {.x = tx, .y = ty, .xScale = 2, .yScale = 2, .rotation = 360},
                         {.time = 500, .easing = inQuad}, {.alpha = 0}, {.time = 500, .easing = outExpo});
                break;
            case 11: {
                piece->xScale = piece->yScale = 0;
                double time = app_.randomInt(380, 1200);
                // The starts are staggered by 10 per piece, from 10 for the first to 300 for the
                // thirtieth, and the random time varies their speed. The second step turns each
                // piece 80 degrees beyond its full turn while it shrinks away.
                twoSteps(piece, {.x = tx, .y = ty, .xScale = 1, .yScale = 1, .rotation = 360},
                         {.time = time, .delay = 10.0 * (n + 1), .easing = inQuad},
                         {.alpha = 0, .xScale = 0.01, .yScale = 0.01, .rotation = 440}, {.time = 1250, .easing = outExpo});
                break;
            }
        }
    }
}

}  // namespace Classes::Game
