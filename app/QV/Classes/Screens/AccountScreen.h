#pragma once
// A family screen of the log-in and sign-up pair (the panels and their fields): it leaves as
// soon as the parent is logged in.
#include "QV/Classes/Screens/FamilyScreen.h"

namespace QV::Classes::Screens {

class AccountScreen : public FamilyScreen {
public:
    using FamilyScreen::FamilyScreen;

    // "loggedIn" slides the screen out in 300 ms; every other phase is the family screen's.
    void onQVState(const engine::Event& e) override;
};

}  // namespace QV::Classes::Screens
