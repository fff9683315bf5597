#pragma once
// The settings board's "Like Us" button: opens the maker's page on the social network.
#include "Classes/Settings/SettingsButton.h"

namespace Classes::Settings {

class FbBtn : public SettingsButton {
public:
    using SettingsButton::SettingsButton;
    void init(const Params& p) override;
};

}  // namespace Classes::Settings
