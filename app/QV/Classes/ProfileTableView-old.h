#pragma once
// Not loaded by the running app; the older profile panel's list of the children: one row per child the family box holds when
// the list is built. A press on a child's row makes that child the active one; a press on a
// row that the list no longer has a child for asks for the add-a-child panel.
#include "QV/Classes/Old/OldPanel.h"
#include "engine/ui/TableView.h"

namespace QV::Classes::Old {

class QVProfileTableView : public OldPanel {
public:
    explicit QVProfileTableView(App& app);
    engine::TableView& table() { return *table_; }
    // The press on row n (from 1).
    void pressRow(size_t n);

private:
    void renderRow(engine::TableRow& row);

    std::shared_ptr<engine::TableView> table_;
};

}  // namespace QV::Classes::Old
