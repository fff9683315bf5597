#pragma once
// The child badge of the top bar: a frame with the active child's avatar and name. On
// "changeAvatar" it cross-fades to the active child as the box now holds it, and saves the box.
#include "Classes/Component.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace QV::Classes::HUD {

class AvatarDisplay : public ::Classes::Component {
public:
    using Component::Component;
    // extra may carry "x" and "y" (the frame's top-left corner); defaults 890 and 100.
    void init(const ::Classes::Params& p) override;
    void changeAvatar();
    bool changing() const { return changing_; }
    // How the badge saves the box after a change (the family box's own save).
    std::function<void()> saveBox;

private:
    // The picture and name of the active child; none when the list has no such child.
    void drawChild(double pictureDx, double alpha);
    // Ends a change; draws once more when the active child moved on while it ran.
    void finishChange();

    double x_ = 890, y_ = 100;
    bool changing_ = false;
    std::shared_ptr<engine::Image> picture_;
    std::shared_ptr<engine::Text> name_;
    std::shared_ptr<engine::Container> nameClip_;  // holds name_
    // The avatar number and name drawn last; none when the frame is empty.
    std::optional<std::pair<int, std::string>> shown_;
};

}  // namespace QV::Classes::HUD
