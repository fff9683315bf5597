#pragma once
// "QV.Classes.Stats": the older stats panel, two panel pictures with the placeholder list of
// QVStatsTableView and the title "Stats".
#include "engine/display/Display.h"

class App;

namespace QV::Classes {

class QVStats {
public:
    static engine::GroupPtr create(App& app);
};

}  // namespace QV::Classes
