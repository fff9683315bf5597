#pragma once
// "QV.Classes.Awards": the older awards panel, the same pictures, texts and paging as the
// awards screen of the family scene, built at once into a fresh group.
#include "engine/display/Display.h"

class App;

namespace QV::Classes {

// The awards layout into parent: trophy panel, the close picture (which reacts to nothing),
// the tile scroller without reactions, two red page circles and the title.
void buildAwardsPanel(App& app, engine::Group* parent);

class QVAwards {
public:
    static engine::GroupPtr create(App& app);
};

}  // namespace QV::Classes
