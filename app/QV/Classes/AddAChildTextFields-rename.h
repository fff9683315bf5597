#pragma once
// Not loaded by the running app; the older add-a-child panel's fields: the name and the three birth-date fields, made when
// the host says the panel is up. On the add button it checks what the fields hold at that
// moment and, when the form is valid, registers the child with the back end and asks for
// the avatar chooser.
#include "QV/Classes/Old/OldPanel.h"
#include "engine/ui/TextField.h"

#include <memory>
#include <optional>
#include <string>

namespace QV::Classes::Old {

class AddAChildTextFields : public OldPanel {
public:
    explicit AddAChildTextFields(App& app);
    ~AddAChildTextFields() override;

    // The check and the save of the add button.
    void finishedAddAChild();

    engine::TextInput& textInput() { return input_; }
    engine::TextField* nameField() const { return name_.get(); }
    engine::TextField* dayField() const { return day_.get(); }
    engine::TextField* monthField() const { return month_.get(); }
    engine::TextField* yearField() const { return year_.get(); }

private:
    void createFields();
    void removeFields();
    // The field's text now, else what it stored when editing last ended.
    std::string nameNow() const;
    std::string dateNow(int slot, const engine::TextField* field) const;

    engine::TextInput input_;
    std::shared_ptr<engine::TextField> name_, day_, month_, year_;
};

}  // namespace QV::Classes::Old
