#pragma once
// Not loaded by the running app; the log-in pictures panel: the log-in panel's pictures and title with the social sign-up
// picture above the boxes; no fields, and nothing reacts to a touch.
#include "QV/Classes/Old/OldPanel.h"

namespace QV::Classes::Old::sceneloginoverlay {

class QVSignUp : public OldPanel {
public:
    explicit QVSignUp(App& app);
};

}  // namespace QV::Classes::Old::sceneloginoverlay
