#pragma once
// Not loaded by the running app; "QV.Classes.Apps": the older recommended-apps panel, the apps screen's layout of six
// placeholder cards built at once into a fresh group. Nothing reacts to a touch.
#include "QV/Classes/Old/OldPanel.h"

namespace QV::Classes {

class QVApps : public Old::OldPanel {
public:
    explicit QVApps(App& app);
};

}  // namespace QV::Classes
