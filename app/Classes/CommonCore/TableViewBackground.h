#pragma once
// Not loaded by the running app; the pink panel behind the standards list, with its title.
#include "Classes/Component.h"

namespace Classes::CommonCore {

class TableViewBackground : public Component {
public:
    using Component::Component;
    void init(const Params& p) override;
    engine::DisplayPtr tableViewbackground;
};

}  // namespace Classes::CommonCore
