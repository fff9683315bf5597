/*
 * Draws the older log-in panel in one go from its constructor: the shared pictures, the title,
 * then the adopted fields module.
 */
#include "QV/Classes/Login.h"

#include "App.h"

namespace QV::Classes::Old {

std::shared_ptr<engine::Image> drawLoginPictures(engine::Group* g, const LoginPicturesLayout& l) {
    // dy leaves the boxes and the social picture alone: they take absolute heights, so a caller
    // that moves the panel sets boxesY and socialY as well.
    qvPicture(g, "login/login-bg.png", 512, 440 + l.dy, 528, 568);
    qvPicture(g, "login/close-btn.png", 762, 170 + l.dy, 61, 61);
    auto signUp = qvPicture(g, "login/signup-btn.png", 673, 660 + l.dy, 230, 60);
    qvPicture(g, "login/text-register.png", 522, 560 + l.dy, 410, 68);
    qvPicture(g, "login/name-box.png", 512, l.boxesY[0], 395, 59);
    qvPicture(g, "login/email-box.png", 512, l.boxesY[1], 395, 59);
    qvPicture(g, "login/password-box.png", 512, l.boxesY[2], 395, 59);
    qvPicture(g, "login/signup-fb-btn.png", 512, l.socialY, 376, 72);
    return signUp;
}

QVLogin::QVLogin(App& app) : OldPanel(app) {
    auto* g = group.get();
    drawLoginPictures(g, {});
    shadowedText(g, "Login", "MarkerFelt-Wide", 32, 512, 190)->name = "oldLoginTitle";
    fields_ = &adopt(std::make_unique<LoginTextFields>(app));
}

}  // namespace QV::Classes::Old
