#pragma once
// "QV.Classes.Avatar": the older avatar chooser. A tile touch makes that avatar the active
// child's (slot 3 of its entry, kept in memory) and sends `changeAvatar` on the engine bus,
// whose badge saves the box; "Save Avatar" sends the entry's record id and avatar number to
// the REST client. With no active child the chooser draws all the same and writes nothing.
#include "engine/display/Display.h"
#include "engine/event/Bus.h"

class App;

namespace QV::Classes::Models {
class Parse;
}

namespace QV::Classes {

class QVAvatar {
public:
    // Builds the chooser into a fresh group and returns it. parse may be null: "Save Avatar"
    // then sends nothing and logs why.
    static engine::GroupPtr create(App& app, engine::Bus& engineBus, Models::Parse* parse);
};

}  // namespace QV::Classes
