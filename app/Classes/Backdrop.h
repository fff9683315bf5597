#pragma once
// A picture that covers the whole stage behind a scene: what every scene's background
// component is, each with its own picture and name.
#include "Classes/Component.h"

#include <string>

namespace Classes {

class Backdrop : public Component {
public:
    Backdrop(App& app, std::string image, std::string name)
        : Component(app), image_(std::move(image)), name_(std::move(name)) {}
    void init(const Params& p) override;
    engine::DisplayPtr background;

private:
    std::string image_, name_;
};

}  // namespace Classes
