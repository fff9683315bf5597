#pragma once
// Not loaded by the running app; "QV.Classes.Avatar": the older avatar chooser. A tile touch makes that avatar the active
// child's (slot 3 of its entry, kept in memory) and sends `changeAvatar` on the engine bus,
// whose badge saves the box; "Save Avatar" sends the entry's record id and avatar number to
// the REST client. With no active child the chooser draws all the same and writes nothing.
#include "QV/Classes/Old/OldPanel.h"

namespace QV::Classes {

class QVAvatar : public Old::OldPanel {
public:
    // parse: the client that "Save Avatar" calls; null takes the family area's own at the
    // tap (nothing is sent while there is none).
    explicit QVAvatar(App& app, Models::Parse* parse = nullptr);
};

}  // namespace QV::Classes
