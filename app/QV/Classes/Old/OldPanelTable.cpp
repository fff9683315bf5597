#include "QV/Classes/Old/OldPanelTable.h"

namespace QV::Classes::Old {

const OldPanelRow* findOldPanel(int number, const std::string& name) {
    for (const auto* rows : {&oldFamilyPanels(), &oldDisplayPanels()})
        for (const auto& row : *rows) {
            if (!name.empty() ? row.name == name : (number != 0 && row.number == number)) return &row;
        }
    return nullptr;
}

}  // namespace QV::Classes::Old
