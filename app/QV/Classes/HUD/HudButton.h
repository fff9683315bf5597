#pragma once
// The shape of the top bar's buttons: a 100 x 90 picture at (x, y) that pops in when made and
// runs the button's action when tapped. Each button has its own click player.
#include "Classes/Component.h"
#include "engine/audio/ClipPlayer.h"

#include <memory>
#include <string>

namespace QV::Classes::HUD {

class HudButton : public ::Classes::Component {
public:
    HudButton(App& app, std::string picture, std::string name, double defaultX);
    // extra may carry "x" and "y"; the button's defaults apply where they are absent.
    void init(const ::Classes::Params& p) override;
    virtual void action() = 0;
    engine::Image* picture() const { return picture_.get(); }

protected:
    // The button's own "popbutton" click.
    void click();

    engine::Bus* sceneBus_ = nullptr;
    std::unique_ptr<engine::ClipPlayer> sound_;

private:
    std::string path_, name_;
    double defaultX_;
    std::shared_ptr<engine::Image> picture_;
};

}  // namespace QV::Classes::HUD
