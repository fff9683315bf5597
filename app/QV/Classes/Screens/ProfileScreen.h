#pragma once
// "profileScreen", its frame: the two panels, the title "Your Kids" and the add-a-child
// button. The list of children and the active child's panel are ProfileTableView and
// ProfileInfo, which answer the same screen name.
#include "QV/Classes/Screens/FamilyScreen.h"
#include "engine/audio/ClipPlayer.h"

#include <memory>

namespace QV::Classes::Screens {

class ProfileScreen : public FamilyScreen {
public:
    explicit ProfileScreen(App& app);

    void startScreen() override;
    // The add-a-child button: click, activeScreen 10, then the add-a-child pop-up is asked for.
    void addChildListener();

protected:
    void showOwnScreen() override;

private:
    std::unique_ptr<engine::ClipPlayer> click_;
};

}  // namespace QV::Classes::Screens
