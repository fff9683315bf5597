#pragma once
// The settings board's "Contact Us" button: asks the rate service for the feedback e-mail form.
#include "Classes/Settings/SettingsButton.h"

namespace Classes::Settings {

class ContactBtn : public SettingsButton {
public:
    using SettingsButton::SettingsButton;
    void init(const Params& p) override;
};

}  // namespace Classes::Settings
