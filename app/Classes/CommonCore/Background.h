#pragma once
// Not loaded by the running app; the standards screen's backdrop: the menu background.
#include "Classes/Component.h"

namespace Classes::CommonCore {

class Background : public Component {
public:
    using Component::Component;
    void init(const Params& p) override;
    engine::DisplayPtr background;
};

}  // namespace Classes::CommonCore
