#pragma once
// "avatarScreen": the avatar chooser. A touch on one of the fourteen tiles gives the active
// child that avatar (the badge follows and saves the box); "Save Avatar" sends the choice to
// the back end.
#include "QV/Classes/Screens/AvatarGrid.h"
#include "QV/Classes/Screens/FamilyScreen.h"

namespace QV::Classes::Models {
class Parse;
}

namespace QV::Classes::Screens {

class AvatarScreen : public FamilyScreen {
public:
    explicit AvatarScreen(App& app);

    // The REST client "Save Avatar" goes through; the family scene hands it over at set-up.
    void useParse(Models::Parse* parse) { parse_ = parse; }

    void startScreen() override;
    void cleanUp() override;
    void onQVState(const engine::Event& e) override;
    // Avatar n for the active child: slot 3, then "changeAvatar" on the app bus.
    void chooseAvatar(int n);
    // Sends the active child's record id and avatar number to the back end.
    void saveAvatar();
    void pageForward();
    void pageBack();

    engine::ScrollView* scrollView() const { return grid_.view.get(); }

protected:
    void showOwnScreen() override;

private:
    Models::Parse* parse_ = nullptr;
    AvatarGrid grid_;
};

}  // namespace QV::Classes::Screens
