#pragma once
// "settingsScreen": the family settings panel with five buttons. Privacy opens the privacy
// screen; log out clears the account on this device, ends the back end's session and tells
// the family area ("loggedIn" on `app`). About and help only note the tap; terms does nothing.
#include "QV/Classes/Screens/PanelScreen.h"
#include "engine/audio/ClipPlayer.h"

#include <functional>
#include <memory>

namespace QV::Classes::Screens {

class SettingsScreen : public PanelScreen {
public:
    explicit SettingsScreen(App& app);

    void startScreen() override;
    void logOut();

    // Clears the session token (box, key store and client) and ends the server session;
    // the family scene hands in the back-end controller's log-out. It saves the box.
    std::function<void()> endSession;
    // Saves qvSettings with its secrets kept out of the file (used when no session ender).
    std::function<void()> saveBox;

private:
    std::unique_ptr<engine::ClipPlayer> click_;
};

}  // namespace QV::Classes::Screens
