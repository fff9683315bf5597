#pragma once
// What the buttons of the settings board share: an 80 x 80 image centred at fractions of the
// stage, its black label 60 units beneath, drawn into the current middle layer, and a tap
// that sends the click before it acts.
#include "Classes/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Classes::Settings {

struct ButtonLook {
    std::string name;   // of the image; the label is named name + "Label"
    std::string image;  // file in "images/settingsscreen/"
    std::string label;
    double fx = 0, fy = 0;  // centre as fractions of the content width and height
    double scale = 1;
    bool ownGroup = false;  // draw into the component's own group instead of the middle layer
};

class SettingsButton : public Component {
public:
    using Component::Component;
    ~SettingsButton() override;

    engine::Image* image() const { return image_.get(); }
    engine::Text* label() const { return label_.get(); }

protected:
    static constexpr double kSize = 80;
    static constexpr double kLabelBelow = 60;

    // Draws the image and its label; call after Component::init.
    void build(const ButtonLook& look);
    // A tap sends "button" with `button` "play" on `app`, then runs action.
    void onTapDo(std::function<void()> action);

    std::shared_ptr<engine::Image> image_;
    std::shared_ptr<engine::Text> label_;
};

}  // namespace Classes::Settings
