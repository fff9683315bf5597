#pragma once
// Not loaded by the running app; the older children's profile panel: its panels and leaves, the list of the children, the
// active child's info and the add-a-child button, which asks for the add-a-child panel.
#include "QV/Classes/Old/OldPanel.h"
#include "QV/Classes/ProfileInfo-old.h"
#include "QV/Classes/ProfileTableView-old.h"

namespace QV::Classes::Old {

class QVProfile : public OldPanel {
public:
    explicit QVProfile(App& app);
    bool removesFunctions() const override { return true; }

    QVProfileTableView& list() { return *list_; }
    ProfileInfo& info() { return *info_; }

private:
    // The add-a-child button's tap.
    void addChildListener();

    std::unique_ptr<engine::ClipPlayer> click_;
    QVProfileTableView* list_ = nullptr;
    ProfileInfo* info_ = nullptr;
};

}  // namespace QV::Classes::Old
