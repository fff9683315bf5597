#pragma once
// The reacting character: the mermaid in a round badge at the top right, blinking while the
// child thinks, nodding at a right answer and shaking her head at a wrong one. Listens on the
// app bus; a reaction starts only when none started in the last 1300 ms.
#include "Classes/Component.h"
#include "engine/display/Sprite.h"

#include <memory>

namespace Classes::Game {

class CharacterAnims2 : public Component {
public:
    static constexpr double kBusyMs = 1300;

    using Component::Component;
    // Builds the badge and the sprite in p.disp and starts the blink. The character listens
    // on the app bus whatever bus p names.
    void staticInit(const Params& p);
    void init(const Params& p) override { staticInit(p); }
    void onGameState(const engine::Event& e) override;

    void yes();
    void no();
    void standing();

    bool busy() const { return busy_; }
    std::shared_ptr<engine::Sprite> sprite;
    std::shared_ptr<engine::Container> badge;

    // The image sheet "images/ng-sprites/NG-sprites-01.png" and the four sequences.
    static std::shared_ptr<const engine::ImageSheet> sheet();
    static std::vector<engine::SpriteSequence> sequences();
    // Sheet frame number of a frame name ("blink1", "no10", ...); 0 when there is none.
    static int frameNumber(const std::string& name);

private:
    void react(const std::string& sequence);
    bool busy_ = false;
};

}  // namespace Classes::Game
