#pragma once
// Star bursts at the place of a right answer: "particles" (full size), "particlesTwo" (half
// size) and "particlesThree" (half size, the event's colour). 76 tinted stars fly out from the
// point on the stage itself, above every layer, and each is gone after one second; a burst
// sent as the scene is left plays on over the next scene.
#include "Classes/Component.h"

#include <memory>
#include <vector>

namespace Classes::Game {

// The light physics of the bursts: a gravity shared by the bursts of one activity scene,
// velocities, and no collisions (the pieces' filter matches no body).
struct BurstWorld {
    static constexpr double kUnitsPerMetre = 30;
    double gravityX = 0, gravityY = 9.8 * kUnitsPerMetre;  // units per second squared
};

// One flying piece: its picture and its body.
struct BurstPiece {
    std::weak_ptr<engine::DisplayObject> image;
    double vx = 0, vy = 0;  // units per second
    double radius = 0;      // of its circle body, from its full width
    double density = 1, friction = 0.3, bounce = 0.2;
    int category = 4, mask = 8;
};

// Moves the pieces of bursts under the world's gravity, one step per frame; pieces that
// were removed drop out.
class BurstFlight {
public:
    explicit BurstFlight(std::shared_ptr<BurstWorld> world) : world_(std::move(world)) {}
    void add(BurstPiece piece) { pieces_.push_back(std::move(piece)); }
    void step(double nowMs);
    size_t flying() const;
    const std::vector<BurstPiece>& pieces() const { return pieces_; }

private:
    std::shared_ptr<BurstWorld> world_;
    std::vector<BurstPiece> pieces_;
    double lastMs_ = -1;
};

class Particles : public Component {
public:
    static constexpr int kPieces = 76;

    explicit Particles(App& app, std::shared_ptr<BurstWorld> world = nullptr);
    void onGameState(const engine::Event& e) override;

    void createGush(double x, double y);
    void createGushTwo(double x, double y);
    void createGushThree(double x, double y, double r, double g, double b);

    const std::shared_ptr<BurstWorld>& world() const { return world_; }

private:
    enum class Colour { Random, Given };
    void burst(double x, double y, double scale, Colour colour, engine::Color given);

    std::shared_ptr<BurstWorld> world_;
};

}  // namespace Classes::Game
