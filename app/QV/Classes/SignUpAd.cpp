#include "QV/Classes/SignUpAd.h"

#include "QV/Classes/Screens/SignUpAdScreen.h"

namespace QV::Classes {

QVSignUpAd::QVSignUpAd(App& app) : OldPanel(app) {
    group->name = "QVSignUpAd";
    Screens::buildSignUpAdPanel(group.get());
}

}  // namespace QV::Classes
