#pragma once
// The breathing home button: stops the voice, tells the activities to leave, and goes back to
// the menu the scene came from (ztSettings.lastMenu), or to a scene fixed at its making.
#include "Classes/Component.h"
#include "Classes/Game/Breathing.h"

#include <string>

namespace Classes::Game {

class HomeBtn : public Component {
public:
    explicit HomeBtn(App& app, std::string target = "") : Component(app), target_(std::move(target)) {}
    // Set up again, the button starts afresh: the old one and its pulse go.
    void init(const Params& p) override;
    void tap();

    engine::DisplayPtr homeBtn;

protected:
    Breathing breathing_;

private:
    std::string target_;  // "": the menu the scene came from
};

}  // namespace Classes::Game
