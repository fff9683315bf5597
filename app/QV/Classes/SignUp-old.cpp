#include "QV/Classes/SignUp-old.h"

#include "App.h"
#include "QV/Classes/Login.h"

namespace QV::Classes::Old {

QVSignUp::QVSignUp(App& app) : OldPanel(app) {
    auto* g = group.get();
    auto button = drawLoginPictures(g, {.dy = -30, .socialY = 440, .boxesY = {220, 285, 350}});
    button->name = "oldSignUpButton";
    button->onTap([this](const engine::TouchEvent&) {
        engineBus(app_).dispatch("signUpPressed", "");
        return true;
    });
    shadowedText(g, "Free Signup!!", "MarkerFelt-Wide", 32, 512, 160)->name = "oldSignUpTitle";
    fields_ = &adopt(std::make_unique<SignUpTextFields>(app));
}

}  // namespace QV::Classes::Old
