#pragma once
// The settings board's "Privacy Policy" button: opens the maker's privacy-policy page.
#include "Classes/Settings/SettingsButton.h"

namespace Classes::Settings {

class PrivacyPolicy : public SettingsButton {
public:
    using SettingsButton::SettingsButton;
    void init(const Params& p) override;
};

}  // namespace Classes::Settings
