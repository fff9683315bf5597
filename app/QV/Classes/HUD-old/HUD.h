#pragma once
// Not loaded by the running app; the older top bar: the bar picture alone. Its buttons and badge are made by the host with
// their own constructors and placed on it.
#include "QV/Classes/Old/OldPanel.h"

namespace QV::Classes::Old {

class QVHUD : public OldPanel {
public:
    explicit QVHUD(App& app);
};

}  // namespace QV::Classes::Old
