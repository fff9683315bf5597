#pragma once
// Hands every verdict to the game-analytics layer as design events.
#include "Classes/Component.h"

namespace Classes::Utils {

class GameAnalytics : public Component {
public:
    using Component::Component;
    void init(const Params& p) override;
    void onGameState(const engine::Event& e) override;
    void questionRight();
    void questionWrong();

private:
    void design(const std::string& eventId);
};

}  // namespace Classes::Utils
