#pragma once
// Not loaded by the running app; eleven small bursts made with value transitions alone, picked by "particleFx" {type, x, y}
// on the scene bus. Each piece runs two transitions one after the other and then goes; type 10
// confetti falls on the stage and outlasts the scene.
#include "Classes/Component.h"

#include <string>
#include <vector>

namespace Classes::Game {

class ParticleFx : public Component {
public:
    // What one type makes: its picture, own size and tint.
    struct Kind {
        std::string image;  // under "images/particles/"
        double w, h;
        int pieces;
        bool tinted;  // yellow, or the type's own tint
        engine::Color tint;
    };
    static const Kind* kind(int type);

    using Component::Component;
    void onGameState(const engine::Event& e) override;
    void showParticle(int type, double x, double y);
    void leaveScene();

private:
    engine::Point offset(int type, size_t i);
    void twoSteps(const std::shared_ptr<engine::Image>& piece, engine::Props first, engine::TweenOptions a,
                  engine::Props second, engine::TweenOptions b, bool ownedByStage = false);
};

}  // namespace Classes::Game
