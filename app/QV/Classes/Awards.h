#pragma once
// Not loaded by the running app; "QV.Classes.Awards": the older awards panel, the awards screen's pictures, texts and paging
// built at once into a fresh group.
#include "QV/Classes/Old/OldPanel.h"

namespace QV::Classes {

class QVAwards : public Old::OldPanel {
public:
    explicit QVAwards(App& app);
};

}  // namespace QV::Classes
