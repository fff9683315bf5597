#pragma once
// The main menu's settings button: opens the settings overlay over the menu.
#include "Classes/Component.h"

namespace Classes::MainMenu {

class SettingsBtn : public Component {
public:
    using Component::Component;
    void init(const Params& p) override;
};

}  // namespace Classes::MainMenu
