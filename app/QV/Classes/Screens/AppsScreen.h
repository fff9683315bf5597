#pragma once
// "appsScreen": the recommended-apps panel, six cards with placeholder texts. It has no data
// and takes no tap.
#include "QV/Classes/Screens/PanelScreen.h"

namespace QV::Classes::Screens {

class AppsScreen : public PanelScreen {
public:
    explicit AppsScreen(App& app);
    void startScreen() override;
};

// The panel's pictures and texts, into parent; the older apps panel builds the same.
void buildAppsPanel(engine::Group* parent);

}  // namespace QV::Classes::Screens
