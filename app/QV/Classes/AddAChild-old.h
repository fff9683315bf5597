#pragma once
// Not loaded by the running app; the older add-a-child panel: the child's name, birth date and boy or girl on a smaller
// panel without avatars. Its add button asks the fields module to check and save; a valid
// save goes on to the avatar chooser.
#include "QV/Classes/AddAChildTextFields-rename.h"
#include "QV/Classes/Old/OldPanel.h"

namespace QV::Classes::Old {

class QVAddAChild : public OldPanel {
public:
    explicit QVAddAChild(App& app);
    std::string createEvent() const override { return "createAddChildObjects"; }
    AddAChildTextFields& fields() { return *fields_; }

private:
    void pressGender(engine::Image& pressed, engine::Image& other, const std::string& id);

    std::unique_ptr<engine::ClipPlayer> click_;
    AddAChildTextFields* fields_ = nullptr;
};

}  // namespace QV::Classes::Old
