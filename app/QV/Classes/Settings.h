#pragma once
// "QV.Classes.Settings" (global QVSettings, not the family box qvSettings): the older
// settings panel, five button pictures on the panel with a remove-profiles picture last.
// No button acts.
#include "engine/display/Display.h"

namespace QV::Classes {

class QVSettings {
public:
    static engine::GroupPtr create();
};

}  // namespace QV::Classes
