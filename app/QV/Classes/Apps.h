#pragma once
// "QV.Classes.Apps": the older recommended-apps panel, the apps screen's layout of six
// placeholder cards built at once into a fresh group. Nothing reacts to a touch.
#include "QV/Classes/Old/OldPanel.h"

namespace QV::Classes {

// The apps layout into parent: left and right panels, the heading and six cards.
void buildAppsPanel(engine::Group* parent);

class QVApps : public Old::OldPanel {
public:
    explicit QVApps(App& app);
};

}  // namespace QV::Classes
