#pragma once
// Not loaded by the running app; "QV.Classes.Stats": the older stats panel, two panel pictures with the placeholder list of
// QVStatsTableView and the title "Stats".
#include "QV/Classes/Old/OldPanel.h"


namespace QV::Classes {

class QVStats : public Old::OldPanel {
public:
    explicit QVStats(App& app);
};

}  // namespace QV::Classes
