#pragma once
// Not loaded by the running app; the older top bar's badge: a frame with the active child's avatar and name. It cross-fades
// to the active child on the engine-bus event "changeAvatar" and then saves the family box;
// "leaveQV" takes it away.
#include "QV/Classes/Old/ChildPortrait.h"
#include "QV/Classes/Old/OldPanel.h"

#include <optional>

namespace QV::Classes::Old {

class AvatarDisplay : public OldPanel {
public:
    // (x, y): the frame's top-left corner; (890, 100) where not given.
    AvatarDisplay(App& app, std::optional<double> x = {}, std::optional<double> y = {});
    void changeAvatar();
    ChildPortrait& portrait() { return portrait_; }

private:
    void leaveQV();
    double x_, y_;
    ChildPortrait portrait_;
};

// Saves the family box with its cloud backup off, keeping its secrets out of the file.
void saveFamilyBox(App& app);

}  // namespace QV::Classes::Old
