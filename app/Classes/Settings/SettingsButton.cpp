#include "Classes/Settings/SettingsButton.h"

#include "App.h"

namespace Classes::Settings {

SettingsButton::~SettingsButton() {
    // The image and label live in the overlay's middle layer, not in this component's group;
    // their listeners point here, so they go with the component.
    for (auto obj : {std::static_pointer_cast<engine::DisplayObject>(image_),
                     std::static_pointer_cast<engine::DisplayObject>(label_)}) {
        if (!obj) continue;
        obj->clearListeners();
        obj->removeSelf();
    }
}

void SettingsButton::build(const ButtonLook& look) {
    engine::Group* into = look.ownGroup || !app_.midGroup ? group.get() : app_.midGroup;
    const double cx = app_.screen.dW * look.fx, cy = app_.screen.dH * look.fy;
    image_ = engine::newImage(into, "images/settingsscreen/" + look.image, cx, cy, kSize, kSize);
    image_->xScale = image_->yScale = look.scale;
    image_->name = look.name;
    label_ = engine::newText(into, look.label, "Mermaid", 20, cx, cy + kLabelBelow, engine::Color{0, 0, 0, 1});
    label_->name = look.name + "Label";
}

void SettingsButton::onTapDo(std::function<void()> action) {
    image_->onTap([this, action = std::move(action)](const engine::TouchEvent&) {
        app_.app.dispatch("onGameState", "button", {{"button", "play"}});
        action();
        return true;
    });
}

}  // namespace Classes::Settings
