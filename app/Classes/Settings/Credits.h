#pragma once
// The settings board's "Credits" button and the credits board it opens: the app's name, the
// maker's logo and the credit lines in a clipped panel that scrolls up and down.
#include "Classes/Settings/SettingsButton.h"

namespace Classes::Settings {

class Credits : public SettingsButton {
public:
    using SettingsButton::SettingsButton;
    void init(const Params& p) override;
    // Builds a fresh board over everything else in the overlay.
    void openBoard();
    bool boardOpen() const { return board_ != nullptr; }

private:
    void closeBoard();

    engine::GroupPtr board_;
    bool closing_ = false;
};

}  // namespace Classes::Settings
