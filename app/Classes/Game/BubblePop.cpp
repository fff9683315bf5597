/*
 * Turns a pop event into a burst of circles that a shared physics flight moves while tweens shrink
 * and fade them. The circles are children of the stage and not of this group, so this class keeps
 * weak references to them and has to remove them itself, both on dispose and on destruction.
 */
#include "Classes/Game/BubblePop.h"

#include "App.h"

namespace Classes::Game {

BubblePop::BubblePop(App& app, std::shared_ptr<BurstWorld> world)
    : Component(app), world_(world ? std::move(world) : std::make_shared<BurstWorld>()) {}

BubblePop::~BubblePop() { removeBubbles(); }

void BubblePop::init(const Params& p) {
    Component::init(p);
    group->isVisible = false;
}

void BubblePop::onGameState(const engine::Event& e) {
    if (e.phase == "ballonPop") pop(e.num("x"), e.num("y"));
}

void BubblePop::dispose() {
    removeBubbles();
    Component::dispose();
    flight_.reset();
}

void BubblePop::removeBubbles() {
    // The bubbles live on the stage; when the pop goes, so do they and their fades.
    for (auto& w : bubbles_)
        if (auto b = w.lock()) {
            app_.transitions().cancelObject(b.get());
            b->removeSelf();
        }
    bubbles_.clear();
}

size_t BubblePop::bubblesOnStage() const {
    size_t n = 0;
    for (auto& w : bubbles_) {
        auto b = w.lock();
        // A bubble taken off the stage may still be held somewhere, so having a parent is what
        // counts.
        if (b && b->parent()) ++n;
    }
    return n;
}

void BubblePop::pop(double x, double y) {
    if (!group) return;
    group->isVisible = true;
    // The flight and its frame callback are made at the first burst, and later bursts add to them.
    if (!flight_) {
        flight_ = std::make_unique<BurstFlight>(world_);
        flightTimer_ = onFrame([this](double now) { flight_->step(now); });
    }
    // Drops the entries of bubbles already gone, so the list does not grow with every burst.
    std::erase_if(bubbles_, [](const std::weak_ptr<engine::DisplayObject>& w) { return w.expired(); });
    auto& stage = app_.engine().stage();
    for (int i = 0; i < kBubbles; ++i) {
        double r = app_.randomInt(15, 35);
        auto bubble = engine::newCircle(&stage, x + 10, y + 10, r, engine::Color{1, 0, 0, 1});
        bubble->alpha = 0.3;
        bubble->name = "bubble";
        BurstPiece body;
        body.image = bubble;
        body.radius = bubble->width() / 2;
        body.vx = app_.randomInt(-650, 650);
        body.vy = app_.randomInt(-650, 650);
        flight_->add(body);
        bubbles_.push_back(bubble);
        // The weak reference keeps the tween's callback from holding the bubble alive.
        std::weak_ptr<engine::Circle> weak = bubble;
        tween(bubble, {.alpha = 0, .xScale = 0, .yScale = 0, .rotation = 720},
              {.time = kFadeMs, .delay = kFadeDelayMs, .onComplete = [weak] {
                   if (auto b = weak.lock()) b->removeSelf();
               }});
    }
}

}  // namespace Classes::Game
