#pragma once
// "addAChildScreen": the pop-up panel on which a parent adds a child, with its labels, the
// boy and girl buttons and the add button. Its fields are AddAChildPopUpTextFields, set up
// once with the panel; the avatar scroller is a screen of its own.
#include "QV/Classes/PopUps/AddAChildPopUpTextFields.h"
#include "QV/Classes/Screens/FamilyScreen.h"
#include "engine/audio/ClipPlayer.h"

#include <memory>

namespace QV::Classes::PopUps {

class AddAChildPopUp : public Screens::FamilyScreen {
public:
    explicit AddAChildPopUp(App& app);

    void init(const ::Classes::Params& p) override;
    void startScreen() override;

    AddAChildPopUpTextFields& fields() { return fields_; }

protected:
    // A second show while up rebuilds rather than stacking a second panel.
    void showOwnScreen() override;

private:
    // The chosen button is the dimmed one; a second press on it brightens it again.
    void genderPressed(engine::Image& pressed, engine::Image& other, const char* sex);

    AddAChildPopUpTextFields fields_;
    std::unique_ptr<engine::ClipPlayer> click_;
};

}  // namespace QV::Classes::PopUps
