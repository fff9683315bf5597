#include "QV/Classes/SignUpAd.h"

namespace QV::Classes {

void buildSignUpAdPanel(engine::Group* g) {
    engine::newImage(g, "images/qv/signup/signup-ad.png", 512, 440, 979, 667)->name = "signUpAd";
    engine::newImage(g, "images/qv/signup/signup-btn.png", 512, 290, 213, 67)->name = "signUpAdSignUp";
    engine::newImage(g, "images/qv/signup/login-btn.png", 772, 710, 153, 49)->name = "signUpAdLogin";
}

QVSignUpAd::QVSignUpAd(App& app) : OldPanel(app) {
    group->name = "QVSignUpAd";
    buildSignUpAdPanel(group.get());
}

}  // namespace QV::Classes
