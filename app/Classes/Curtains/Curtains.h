#pragma once
// The red stage curtains of the main menu: drawn closed, they open at once and then hide.
#include "Classes/Component.h"

namespace Classes::Curtains {

class Curtains : public Component {
public:
    using Component::Component;
    // extra "state" = "closed" draws and opens them; any other state draws nothing.
    void init(const Params& p) override;
};

}  // namespace Classes::Curtains
