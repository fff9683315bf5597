#pragma once
// Not loaded by the running app; the main menu's more-games button (lower-left corner), shown while
// ztSettings.moreGamesShowing is on: opens the cross-promotion overlay.
#include "Classes/Component.h"

namespace Classes::MainMenu {

class MoreGames : public Component {
public:
    using Component::Component;
    void init(const Params& p) override;
    engine::DisplayPtr moreGames;
};

}  // namespace Classes::MainMenu
