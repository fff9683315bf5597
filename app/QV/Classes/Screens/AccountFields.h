#pragma once
// The text fields of the log-in or the sign-up panel: a layer of their own over the panel,
// built at every show, that captures what is typed, gives up the focus when a field is done,
// and answers the panel button's press phase on the scene's bus.
#include "QV/Classes/Screens/AccountScreen.h"
#include "engine/ui/TextField.h"

#include <memory>
#include <string>
#include <vector>

namespace QV::Classes::Screens {

class AccountFields : public AccountScreen {
public:
    // Also hears the press phase on the scene's bus.
    void init(const ::Classes::Params& p) override;
    // Takes the focus from a field of ours and drops the fields.
    void cleanUp() override;

    engine::TextInput& textInput() { return input_; }

protected:
    AccountFields(App& app, std::string screenName, std::string pressPhase);
    // A second show while up rebuilds rather than stacking a second set of fields.
    void showOwnScreen() override;

    // Where the screen keeps its fields.
    virtual std::vector<std::shared_ptr<engine::TextField>*> fieldSlots() = 0;
    // Reads the fields' texts into what the press sends.
    virtual void capture() = 0;
    // The panel's button was pressed.
    virtual void pressed() = 0;

    // What the fields of both panels share: 260 x 40 at x 440, 32-point type, no background.
    static engine::TextFieldOptions fieldOptions();
    // A field built from o into the screen's group, named name.
    std::shared_ptr<engine::TextField> addField(const engine::TextFieldOptions& o, const char* name);

    // Every field built captures on input (also while editing when asked) and gives up the
    // focus when it ends or is submitted.
    void watchFields(bool captureWhileEditing);

    engine::TextInput input_;

private:
    std::string pressPhase_;
};

}  // namespace QV::Classes::Screens
