#pragma once
// Not loaded by the running app; "QV.Classes.Settings" (global QVSettings, not the family box qvSettings): the older
// settings panel, five button pictures on the panel with a remove-profiles picture last.
// No button acts.
#include "QV/Classes/Old/OldPanel.h"

namespace QV::Classes {

class QVSettings : public Old::OldPanel {
public:
    explicit QVSettings(App& app);
};

}  // namespace QV::Classes
