#pragma once
// Not loaded by the running app; the older log-in panel: its pictures, boxes and title, and the fields module. Nothing on it
// acts and nothing is sent.
#include "QV/Classes/LoginTextFields.h"
#include "QV/Classes/Old/OldPanel.h"

namespace QV::Classes::Old {

class QVLogin : public OldPanel {
public:
    explicit QVLogin(App& app);
    std::string createEvent() const override { return "createLoginTextObjects"; }
    LoginTextFields& fields() { return *fields_; }

private:
    LoginTextFields* fields_ = nullptr;
};

// The pictures of the log-in panel, placed for the panels of this generation that share them;
// `dy` moves the panel, its close and sign-up pictures and the register text.
struct LoginPicturesLayout {
    double dy = 0;
    double socialY = 470;
    double boxesY[3] = {250, 315, 380};
};
// Returns the sign-up picture, which the sign-up panel makes its button.
std::shared_ptr<engine::Image> drawLoginPictures(engine::Group* g, const LoginPicturesLayout& l);

}  // namespace QV::Classes::Old
