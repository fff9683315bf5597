#pragma once
// Not loaded by the running app; the older sign-up panel: the log-in panel's pictures 30 units higher under the title
// "Free Signup!!"; its sign-up button asks the fields module to check and send.
#include "QV/Classes/Old/OldPanel.h"
#include "QV/Classes/SignUpTextFields.h"

namespace QV::Classes::Old {

class QVSignUp : public OldPanel {
public:
    explicit QVSignUp(App& app);
    std::string createEvent() const override { return "createSignUpTextObjects"; }
    SignUpTextFields& fields() { return *fields_; }

private:
    SignUpTextFields* fields_ = nullptr;
};

}  // namespace QV::Classes::Old
