#pragma once
// The add-a-child pop-up's name, day, month and year fields: built with the panel at every
// show, they keep the scratch values of the family box up to date, and on the add button's
// "finishedAddAChild" they check the form and hand the new child to the back-end controller.
#include "QV/Classes/PopUps/ChildFormCheck.h"
#include "QV/Classes/Screens/FamilyScreen.h"
#include "engine/ui/TextField.h"

#include <array>
#include <functional>
#include <memory>

namespace QV::Classes::PopUps {

class AddAChildPopUpTextFields : public Screens::FamilyScreen {
public:
    explicit AddAChildPopUpTextFields(App& app);

    // Also hears "finishedAddAChild" and the backdrop's "backgroundTapped" on the scene's bus.
    void init(const ::Classes::Params& p) override;
    void startScreen() override;
    void cleanUp() override;
    // Checks the texts on screen; sends "addChild" and asks for the profile screen when they
    // are valid, or raises the first failing field's alert. One valid save per opening.
    void saveChild();

    // Writes the family box to its file (the scene hands in the box's own save).
    std::function<void()> saveBox;

    engine::TextInput& textInput() { return input_; }
    engine::TextField* nameField() const { return fields_[0].get(); }
    engine::TextField* dayField() const { return fields_[1].get(); }
    engine::TextField* monthField() const { return fields_[2].get(); }
    engine::TextField* yearField() const { return fields_[3].get(); }

protected:
    // A second show while up rebuilds rather than stacking a second set of fields.
    void showOwnScreen() override;

private:
    void fieldReported(size_t index, const engine::TextFieldEvent& e);
    void dropFocus();
    void alert(const std::string& message);
    // On a family box that holds only the placeholder child, that entry becomes the new child.
    void renamePlaceholder(const std::string& name);
    int currentYear() const;

    engine::TextInput input_;
    std::array<std::shared_ptr<engine::TextField>, 4> fields_;  // name, day, month, year
    bool saved_ = false;
};

}  // namespace QV::Classes::PopUps
