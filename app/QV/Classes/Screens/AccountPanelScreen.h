#pragma once
// The panel of the log-in or the sign-up screen: the account form built at every show, whose
// button sends its press phase on the scene's bus, whose tick turns the screen's own tick on
// and off, and whose links click and show the privacy screen.
#include "QV/Classes/Screens/AccountForm.h"
#include "QV/Classes/Screens/AccountScreen.h"
#include "engine/audio/ClipPlayer.h"

#include <memory>
#include <string>

namespace QV::Classes::Screens {

class AccountPanelScreen : public AccountScreen {
public:
    // Builds the form; the tick starts on at every show.
    void startScreen() override;

protected:
    AccountPanelScreen(App& app, std::string screenName, AccountFormLayout layout, std::string pressPhase);
    // The screen's tick, under the name the screen gives it.
    virtual bool& tick() = 0;

private:
    void toggleTick();

    AccountFormLayout layout_;
    std::string pressPhase_;
    std::unique_ptr<engine::ClipPlayer> click_;
    std::shared_ptr<engine::Image> tick_;
};

}  // namespace QV::Classes::Screens
