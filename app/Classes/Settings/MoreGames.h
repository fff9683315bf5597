#pragma once
// The settings board's "More Games" button: opens the maker's developer page in the app store
// of the device (platformName), and nothing on any other store.
#include "Classes/Settings/SettingsButton.h"

#include <string>

namespace Classes::Settings {

class MoreGames : public SettingsButton {
public:
    using SettingsButton::SettingsButton;
    void init(const Params& p) override;
    // Empty when platformName names neither store.
    std::string developerPage() const;
};

}  // namespace Classes::Settings
