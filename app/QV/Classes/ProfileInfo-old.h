#pragma once
// Not loaded by the running app; the older profile panel's info: the active child's avatar and name, large, with the labels
// "Last Score:" and "Achievements:". It follows "changeProfileInfo" with a cross-fade until
// "removeFunctions" takes it away.
#include "QV/Classes/Old/ChildPortrait.h"
#include "QV/Classes/Old/OldPanel.h"

namespace QV::Classes::Old {

class ProfileInfo : public OldPanel {
public:
    explicit ProfileInfo(App& app);
    void changeProfileInfo();
    ChildPortrait& portrait() { return portrait_; }

private:
    void removeFunctions();
    ChildPortrait portrait_;
};

}  // namespace QV::Classes::Old
