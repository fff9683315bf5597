/*
 * Turns burst events into flying stars and keeps them moving without help from the component.
 * burst() gives each star its random size, tint, velocity and one-second transition, then hands
 * the whole set to flyFree(). That wraps them in a BurstFlight, which a frame timer steps until no
 * star is left. Pieces hold only weak pointers, so a star removed by its transition drops out of
 * the flight by itself. All flights started here share the component's world and so its gravity.
 */
#include "Classes/Game/Particles.h"

#include "App.h"

namespace Classes::Game {

// Counts live pictures rather than list entries, because a piece whose picture has gone stays in
// the list until the next step().
size_t BurstFlight::flying() const {
    size_t n = 0;
    for (auto& p : pieces_)
        if (!p.image.expired()) ++n;
    return n;
}

void BurstFlight::step(double nowMs) {
    // lastMs_ starts at -1, so the first step only records the time. After that, frames at 1000
    // and 1016 ms give 0.016 s, in which a speed of 550 covers 8.8 units.
    double dt = lastMs_ < 0 ? 0 : (nowMs - lastMs_) / 1000.0;
    lastMs_ = nowMs;
    // Must come before the loop, which uses the result of lock() unchecked.
    std::erase_if(pieces_, [](const BurstPiece& p) { return p.image.expired(); });
    for (auto& p : pieces_) {
        auto img = p.image.lock();
        p.vx += world_->gravityX * dt;
        p.vy += world_->gravityY * dt;
        img->x += p.vx * dt;
        img->y += p.vy * dt;
    }
}

namespace {

// A flight that ends itself once its last piece is gone, whatever happens to the component
// that started it: star bursts outlive their scene.
void flyFree(App& app, std::shared_ptr<BurstWorld> world, std::vector<BurstPiece> pieces) {
    auto flight = std::make_shared<BurstFlight>(std::move(world));
    for (auto& p : pieces) flight->add(std::move(p));
    // The callback needs its own handle to cancel itself, but onFrame returns that handle only
    // after the callback is built; the shared slot is filled in afterwards.
    auto handle = std::make_shared<engine::TimerHandle>();
    auto& timers = app.timers();
    *handle = timers.onFrame([flight, handle, &timers](double now) {
        flight->step(now);
        if (flight->flying() == 0) timers.cancel(*handle);
    });
}

}  // namespace

// Without a world passed in, the component makes one of its own, so world_ is never null.
Particles::Particles(App& app, std::shared_ptr<BurstWorld> world)
    : Component(app), world_(world ? std::move(world) : std::make_shared<BurstWorld>()) {}

void Particles::onGameState(const engine::Event& e) {
    if (e.phase == "particles") createGush(e.num("x"), e.num("y"));
    else if (e.phase == "particlesTwo") createGushTwo(e.num("x"), e.num("y"));
    else if (e.phase == "particlesThree") createGushThree(e.num("x"), e.num("y"), e.num("r"), e.num("g"), e.num("b"));
}

void Particles::createGush(double x, double y) { burst(x, y, 1, Colour::Random, {}); }
void Particles::createGushTwo(double x, double y) { burst(x, y, 0.5, Colour::Random, {}); }
void Particles::createGushThree(double x, double y, double r, double g, double b) {
    burst(x, y, 0.5, Colour::Given, engine::Color{static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), 1});
}

void Particles::burst(double x, double y, double scale, Colour colour, engine::Color given) {
    auto& stage = app_.engine().stage();
    std::vector<BurstPiece> pieces;
    pieces.reserve(kPieces);
    for (int i = 0; i < kPieces; ++i) {
        double size = app_.randomInt(20, 65);
        auto star = engine::newImage(&stage, "images/particles/stars.png", x + 10, y + 10, size, size);
        star->name = "star";
        if (colour == Colour::Random) {
            float r = app_.randomInt(1, 255) / 255.f, g = app_.randomInt(1, 255) / 255.f,
                  b = app_.randomInt(1, 255) / 255.f;
            star->tint = engine::Color{r, g, b, 1};
        } else {
            star->tint = given;
            // The star starts at a random opacity between 1/255 and 1, and the transition fades it
            // from there to 0.
            star->alpha = app_.randomInt(1, 255) / 255.0;
        }
        BurstPiece piece;
        piece.image = star;
        piece.radius = size / 2;  // before the half-size scaling
        star->xScale = star->yScale = scale;
        // The world is shared, so this also ends gravity for any other flight using it, from that
        // flight's next step.
        world_->gravityX = world_->gravityY = 0;
        piece.vx = app_.randomInt(-550, 550);
        piece.vy = app_.randomInt(-550, 550);
        pieces.push_back(piece);
        std::weak_ptr<engine::Image> weak = star;
        // Not owned by the component: the star finishes its second after the scene is gone.
        app_.transitions().to(star, {.alpha = 0, .xScale = 0, .yScale = 0, .rotation = 720},
                              {.time = 500, .delay = 500, .onComplete = [weak] {
                                   if (auto s = weak.lock()) s->removeSelf();
                               }});
    }
    flyFree(app_, world_, std::move(pieces));
}

}  // namespace Classes::Game
