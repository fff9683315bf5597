#pragma once
// The question loop of the activity scene: sets up every activity, starts one question at a
// time from the chosen subject, and asks for a reward step once a run passes its threshold.
#include "Classes/Game/GameActivity.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Classes::Game {

class Controller : public Component {
public:
    using Component::Component;
    void init(const Params& p) override;
    void onGameState(const engine::Event& e) override;
    void chooseActivity();
    void chooseActivity2();
    // The start phase the subject table draws for a subject (built activities only).
    std::string drawStartPhase(const std::string& training);
    // One draw of the subject table, whether or not that activity is built.
    std::string subjectDraw(const std::string& training);

    const std::vector<std::unique_ptr<GameActivity>>& activities() const { return activities_; }

private:
    std::vector<std::unique_ptr<GameActivity>> activities_;
    std::set<std::string> built_;
};

}  // namespace Classes::Game
