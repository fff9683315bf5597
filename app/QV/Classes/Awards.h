#pragma once
// "QV.Classes.Awards": the older awards panel, the same pictures, texts and paging as the
// awards screen of the family scene, built at once into a fresh group.
#include "QV/Classes/Old/OldPanel.h"

namespace QV::Classes {

// The awards layout into parent: trophy panel, the close picture (which reacts to nothing),
// the tile scroller without reactions, two red page circles and the title.
// Its page transitions belong to owner.
void buildAwardsPanel(App& app, engine::Group* parent, const void* owner);

class QVAwards : public Old::OldPanel {
public:
    explicit QVAwards(App& app);
};

}  // namespace QV::Classes
