#pragma once
// What both reacting characters share: the mermaid's image sheet, and the reaction to the
// child's answers on the app bus, a nod at a right one and a head shake at a wrong one,
// started only when none started in the last 1300 ms by any character of the same kind in the
// run. Each character builds its own picture.
#include "Classes/Component.h"
#include "engine/display/Sprite.h"

#include <memory>
#include <string>

namespace Classes::Game {

class Character : public Component {
public:
    static constexpr double kBusyMs = 1300;

    // busy: the flag that every character of this kind in the run shares.
    Character(App& app, bool& busy) : Component(app), busy_(busy) {}
    void onGameState(const engine::Event& e) override;
    void yes();
    void no();

    bool busy() const { return busy_; }
    std::shared_ptr<engine::Sprite> sprite;

    // The image sheet "images/ng-sprites/NG-sprites-01.png".
    static std::shared_ptr<const engine::ImageSheet> sheet();
    // Sheet frame number of a frame name ("blink1", "no10", ...); 0 when there is none.
    static int frameNumber(const std::string& name);

protected:
    static constexpr int kCellW = 256, kCellH = 353;
    void react(const std::string& sequence);
    // Every character of one kind shares one flag, kept in the app: the records of the module.
    struct BusyFlag {
        bool busy = false;
    };
    bool& busy_;
};

}  // namespace Classes::Game
