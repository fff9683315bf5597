#pragma once
// Not loaded by the running app; host of the level map in the activity scene: the phase "levels" shows it, builds the map
// into the same parent group and clears the scene's title.
#include "Classes/Component.h"
#include "Classes/Rewards/LevelScrollView.h"

#include <memory>

namespace Classes::Rewards {

class LevelProgressScreen : public Component {
public:
    using Component::Component;
    void onGameState(const engine::Event& e) override;
    void startGame();
    void dispose() override;

    LevelScrollView* scrollView() const { return scrollView_.get(); }

private:
    std::unique_ptr<LevelScrollView> scrollView_;
};

}  // namespace Classes::Rewards
