#pragma once
// "awardsScreen": the fourteen avatar pictures under the title "Your Awards!!", paged by two
// red dots. It offers no action.
#include "QV/Classes/Screens/AvatarGridScreen.h"

namespace QV::Classes::Screens {

class AwardsScreen : public AvatarGridScreen {
public:
    explicit AwardsScreen(App& app);

    void startScreen() override;
};

// Builds the awards panel's pictures, tiles, dots and title into parent; the dots page the
// returned grid. Owner holds the paging slides.
AvatarGrid buildAwardsPanel(App& app, engine::Group* parent, engine::Owner owner);

}  // namespace QV::Classes::Screens
