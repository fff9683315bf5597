#pragma once
// "avatarScreen": the avatar chooser. A touch on one of the fourteen tiles gives the active
// child that avatar (the badge follows and saves the box); "Save Avatar" sends the choice to
// the back end.
#include "QV/Classes/Screens/AvatarGridScreen.h"

namespace QV::Classes::Models {
class Parse;
}

namespace QV::Classes::Screens {

class AvatarScreen : public AvatarGridScreen {
public:
    explicit AvatarScreen(App& app);

    // The REST client "Save Avatar" goes through; the family scene hands it over at set-up.
    void useParse(Models::Parse* parse) { parse_ = parse; }

    void startScreen() override;
    // Avatar n for the active child: slot 3, then "changeAvatar" on the app bus.
    void chooseAvatar(int n);
    // Sends the active child's record id and avatar number to the back end.
    void saveAvatar();

private:
    Models::Parse* parse_ = nullptr;
};

}  // namespace QV::Classes::Screens
