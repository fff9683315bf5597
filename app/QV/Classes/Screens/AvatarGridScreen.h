#pragma once
// A family screen around the fourteen avatar tiles (the avatar chooser and the awards panel):
// it holds the grid while up, pages it with its arrows, builds afresh when asked for again
// and hides on "reset" and "exit".
#include "QV/Classes/Screens/AvatarGrid.h"
#include "QV/Classes/Screens/FamilyScreen.h"

#include <string>

namespace QV::Classes::Screens {

class AvatarGridScreen : public FamilyScreen {
public:
    void cleanUp() override;
    void onQVState(const engine::Event& e) override;
    void pageForward();
    void pageBack();

    engine::ScrollView* scrollView() const { return grid_.view.get(); }

protected:
    AvatarGridScreen(App& app, std::string screenName);
    void showOwnScreen() override;

    AvatarGrid grid_;
};

}  // namespace QV::Classes::Screens
