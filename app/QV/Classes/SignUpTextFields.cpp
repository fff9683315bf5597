#include "QV/Classes/SignUpTextFields.h"

#include "App.h"
#include "QV/Classes/LoginTextFields.h"
#include "QV/Classes/Screens/SignUpTextFields.h"

namespace QV::Classes::Old {

SignUpTextFields::SignUpTextFields(App& app) : OldPanel(app), input_(app.engine().system()) {
    listen("createSignUpTextObjects", [this] { createFields(); });
    listen("removeTextObjects", [this] { removeFields(); });
    listen("backgroundTapped", [this] { input_.setFocus(nullptr); });
    listen("signUpPressed", [this] { signUpPressed(); });
}

SignUpTextFields::~SignUpTextFields() { removeFields(); }

void SignUpTextFields::createFields() {
    if (name_) return;
    auto f = makeAccountFields(group.get(), input_, 200, engine::Color{0, 0, 0, 1},
                               [this](const engine::DisplayPtr& o, double top) { tween(o, {.y = top}, {.time = 300}); });
    name_ = f.name, email_ = f.email, password_ = f.password;
    name_->name = "oldSignUpName";
    email_->name = "oldSignUpEmail";
    password_->name = "oldSignUpPassword";
    for (auto* field : {name_.get(), email_.get(), password_.get()})
        field->onInput([this](const engine::TextFieldEvent& e) {
            using P = engine::TextFieldEvent::Phase;
            if (e.phase != P::Ended && e.phase != P::Submitted) return;
            if (name_) (*app_.qvSettings)["parentName"] = name_->text();
            input_.setFocus(nullptr);
        });
}

void SignUpTextFields::removeFields() {
    for (auto* f : {&name_, &email_, &password_}) {
        if (!*f) continue;
        if (input_.focused() == f->get()) input_.setFocus(nullptr);
        (*f)->removeSelf();
        f->reset();
    }
}

void SignUpTextFields::signUpPressed() {
    if (!name_) return;  // the fields are not up yet
    const std::string& email = email_->text();
    bool valid = Screens::SignUpTextFields::isValidEmail(email);
    app_.log(email + (valid ? " IS formatted properly." : " is NOT formatted properly."));
    if (!valid) return;  // this panel answers a bad address with the log line only
    app_.app.dispatch("onParseState", "signUp",
                      {{"username", name_->text()}, {"password", password_->text()}, {"email", email}});
}

}  // namespace QV::Classes::Old
