#pragma once
// "profileScreen", its list: one row per child of the family box with the child's avatar and
// name. Pressing a child's row makes that child the active one and tells the badge and the
// info panel.
#include "QV/Classes/Screens/FamilyScreen.h"
#include "engine/ui/TableView.h"

#include <memory>

namespace QV::Classes::Screens {

class ProfileTableView : public FamilyScreen {
public:
    explicit ProfileTableView(App& app);

    void startScreen() override;
    void cleanUp() override;
    // A press on row `index` (from 0): a child's row changes the active child.
    void pressRow(size_t index);

    engine::TableView* list() const { return list_.get(); }

protected:
    void showOwnScreen() override;

private:
    void renderRow(engine::TableRow& row);

    std::shared_ptr<engine::TableView> list_;
};

}  // namespace QV::Classes::Screens
