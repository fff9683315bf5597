#pragma once
// Not loaded by the running app; the standards screen's backdrop: the menu background.
#include "Classes/Backdrop.h"

namespace Classes::CommonCore {

class Background : public Backdrop {
public:
    explicit Background(App& app) : Backdrop(app, "images/bg.png", "commonCoreBackground") {}
};

}  // namespace Classes::CommonCore
