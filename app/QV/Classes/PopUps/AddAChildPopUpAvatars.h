#pragma once
// The add-a-child pop-up's avatar scroller: fourteen tiles in one sideways row that the
// finger drags or the two arrows page through, 170 units a press. A tapped tile becomes the
// new child's avatar.
#include "QV/Classes/Screens/FamilyScreen.h"
#include "engine/ui/ScrollView.h"

#include <memory>

namespace QV::Classes::PopUps {

class AddAChildPopUpAvatars : public Screens::FamilyScreen {
public:
    static constexpr int kAvatars = 14;
    static constexpr double kPage = 170;
    // Furthest the right arrow starts a page from; its page then ends at -1650.
    static constexpr double kRightmostStart = -1480;

    explicit AddAChildPopUpAvatars(App& app);

    void startScreen() override;
    void cleanUp() override;

    engine::ScrollView* scrollView() const { return scroll_.get(); }
    // The content's horizontal position: 0 at the start, negative when scrolled on.
    double contentX() const;
    void rightArrowTapped();
    void leftArrowTapped();

protected:
    // A second show while up rebuilds rather than stacking a second scroller.
    void showOwnScreen() override;

private:
    void scrollContentTo(double x);
    void tileTapped(int avatar);

    std::shared_ptr<engine::ScrollView> scroll_;
};

}  // namespace QV::Classes::PopUps
