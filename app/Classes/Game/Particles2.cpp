/*
 * Answers "particles2" by filling the component's group with confetti and letting a BurstFlight
 * move it. The first burst creates the flight and its frame timer, and later bursts add their
 * pieces to the same flight. A transition shrinks, spins and fades each piece, then removes it.
 */
#include "Classes/Game/Particles2.h"

#include "App.h"

namespace Classes::Game {

const engine::Color Particles2::kColours[12] = {
    engine::Color::rgb(252, 13, 27),  engine::Color::rgb(253, 127, 35), engine::Color::rgb(255, 253, 56),
    engine::Color::rgb(132, 253, 49), engine::Color::rgb(41, 253, 47),  engine::Color::rgb(42, 253, 133),
    engine::Color::rgb(45, 255, 254), engine::Color::rgb(23, 131, 251), engine::Color::rgb(11, 36, 251),
    engine::Color::rgb(127, 37, 251), engine::Color::rgb(252, 40, 252), engine::Color::rgb(252, 22, 128)};

Particles2::Particles2(App& app, std::shared_ptr<BurstWorld> world)
    : Component(app), world_(world ? std::move(world) : std::make_shared<BurstWorld>()) {}

void Particles2::onGameState(const engine::Event& e) {
    if (e.phase == "particles2") createGush(e.num("x"), e.num("y"));
}

// The frame callback dereferences flight_ unchecked, so no frame may run it after this reset.
void Particles2::dispose() {
    Component::dispose();
    flight_.reset();
}

void Particles2::createGush(double x, double y) {
    app_.app.dispatch("onGameState", "onParticleWin");
    // The win event has already gone out by now, so it is sent even when there is no group to draw
    // in.
    if (!group) return;
    if (!flight_) {
        flight_ = std::make_unique<BurstFlight>(world_);
        flightTimer_ = onFrame([this](double now) { flight_->step(now); });
    }
    for (int i = 0; i < kPieces; ++i) {
        double size = app_.randomInt(10, 45);
        auto piece = engine::newImage(group.get(), "images/particles/confeti.png", x + 10, y + 10, size, size);
        piece->name = "confetti";
        // The bounds must match the twelve entries of kColours.
        piece->tint = kColours[app_.randomInt(0, 11)];
        BurstPiece body;
        body.image = piece;
        body.radius = size / 2;
        body.vx = app_.randomInt(-550, 550);
        body.vy = app_.randomInt(-550, 550);
        // Gravity is left as the world has it: 9.8 * 30 = 294 units per second squared by default,
        // or zero once a Particles burst sharing the world has cleared it.
        flight_->add(body);
        std::weak_ptr<engine::Image> weak = piece;
        tween(piece, {.alpha = 0, .xScale = 0, .yScale = 0, .rotation = 720},
              {.time = 500, .delay = 500, .onComplete = [weak] {
                   if (auto p = weak.lock()) p->removeSelf();
               }});
    }
}

}  // namespace Classes::Game
