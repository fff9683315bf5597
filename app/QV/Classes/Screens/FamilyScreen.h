#pragma once
// The shape of every screen of the family area: a layer group in the screens layer that is
// built on demand, slides up from below the stage to show and down to leave, and answers
// the "showScreen" switch on the scene's bus (and on `app` where the screen says so).
#include "Classes/Component.h"

#include <string>
#include <vector>

namespace QV::Classes::Screens {

class FamilyScreen : public ::Classes::Component {
public:
    FamilyScreen(App& app, std::vector<std::string> screenNames, bool listensOnApp);

    // Makes the empty, visible group in disp and listens for onQVState; builds nothing.
    void init(const ::Classes::Params& p) override;
    // Builds the content and puts the group just below the stage.
    virtual void startScreen();
    // Shows, then slides to y 0 in `time` ms (500 by default).
    void animIn(const engine::Json& params = {}) override;
    // Slides to below the stage in `time` ms (300 by default), then hides and cleans up.
    void animOut(const engine::Json& params = {}) override;
    // Drops the group and its content for a fresh, empty, visible one.
    virtual void cleanUp();
    virtual void onQVState(const engine::Event& e);

    bool answersTo(const std::string& screen) const;
    engine::Bus* sceneBus() const { return sceneBus_; }

protected:
    // What a "showScreen" naming this screen does.
    virtual void showOwnScreen();

    std::vector<std::string> names_;
    bool listensOnApp_;
    engine::Bus* sceneBus_ = nullptr;
};

}  // namespace QV::Classes::Screens
