#pragma once
// The settings board's "Rate Me" button: asks the rate service for the review page.
#include "Classes/Settings/SettingsButton.h"

namespace Classes::Settings {

class RateBtn : public SettingsButton {
public:
    using SettingsButton::SettingsButton;
    void init(const Params& p) override;
};

}  // namespace Classes::Settings
