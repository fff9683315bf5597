#pragma once
// "awardsScreen": the fourteen avatar pictures under the title "Your Awards!!", paged by two
// red dots. It offers no action.
#include "QV/Classes/Screens/AvatarGrid.h"
#include "QV/Classes/Screens/FamilyScreen.h"

namespace QV::Classes::Screens {

class AwardsScreen : public FamilyScreen {
public:
    explicit AwardsScreen(App& app);

    void startScreen() override;
    void cleanUp() override;
    void onQVState(const engine::Event& e) override;
    void pageForward();
    void pageBack();

    engine::ScrollView* scrollView() const { return grid_.view.get(); }

protected:
    void showOwnScreen() override;

private:
    AvatarGrid grid_;
};

// Builds the awards panel's pictures, tiles, dots and title into parent; the dots page the
// returned grid. Owner holds the paging slides.
AvatarGrid buildAwardsPanel(App& app, engine::Group* parent, engine::Owner owner);

}  // namespace QV::Classes::Screens
