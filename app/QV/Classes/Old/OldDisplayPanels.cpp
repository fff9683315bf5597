// The older display panels, by panel number and name: avatar chooser 4, awards 5, stats 8,
// recommended apps 9, settings 10; privacy and the sign-up advert by name.
#include "QV/Classes/Old/OldPanelTable.h"

namespace QV::Classes::Old {

const std::vector<OldPanelRow>& oldDisplayPanels() {
    static const std::vector<OldPanelRow> rows = {};
    return rows;
}

}  // namespace QV::Classes::Old
