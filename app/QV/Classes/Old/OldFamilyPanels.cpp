// The older panels that take input or list the children, by panel number and name.
#include "QV/Classes/Old/OldPanelTable.h"

namespace QV::Classes::Old {

const std::vector<OldPanelRow>& oldFamilyPanels() {
    static const std::vector<OldPanelRow> rows = {};
    return rows;
}

}  // namespace QV::Classes::Old
