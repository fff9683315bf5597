/*
 * Makes and removes the older panel's three text fields in answer to events. One event builds them
 * through makeAccountFields(), another or the destructor removes them, and a background tap only
 * drops the focus. The three pointers are set and cleared together, so name_ alone tells whether
 * the fields exist.
 */
#include "QV/Classes/LoginTextFields.h"

#include "App.h"

namespace QV::Classes::Old {

AccountFields makeAccountFields(engine::Group* g, engine::TextInput& input, double nameTop, engine::Color nameColor,
                                const std::function<void(const engine::DisplayPtr&, double top)>& rise) {
    AccountFields f;
    engine::TextFieldOptions o;
    // One options object serves all three fields, so the order matters: a value that is not set
    // again, such as the width or the black text, carries over.
    o.width = 260, o.height = 40, o.fontSize = 32, o.hasBackground = false;
    o.left = 440, o.top = nameTop;
    o.textColor = nameColor;
    o.maxLength = engine::textlimit::name;
    f.name = engine::newTextField(g, input, o);
    o.textColor = engine::Color{0, 0, 0, 1};
    // Rows are 65 apart: a nameTop of 230 puts the e-mail at 295 and the password at 360.
    o.top = nameTop + 65, o.keyboard = engine::TextFieldOptions::Keyboard::Email;
    o.maxLength = engine::textlimit::email;
    f.email = engine::newTextField(g, input, o);
    o.top = nameTop + 130, o.keyboard = engine::TextFieldOptions::Keyboard::Default, o.isSecure = true;
    o.maxLength = engine::textlimit::password;
    f.password = engine::newTextField(g, input, o);
    f.name->y = 1000;
    rise(f.name, nameTop);
    return f;
}

LoginTextFields::LoginTextFields(App& app) : OldPanel(app), input_(app.engine().system()) {
    listen("createLoginTextObjects", [this] { createFields(); });
    listen("removeTextObjects", [this] { removeFields(); });
    listen("backgroundTapped", [this] { input_.setFocus(nullptr); });
}

LoginTextFields::~LoginTextFields() { removeFields(); }

void LoginTextFields::createFields() {
    // A repeated event must not build a second set over the first.
    if (name_) return;
    auto f = makeAccountFields(group.get(), input_, 230, engine::Color{1, 1, 1, 1},
                               [this](const engine::DisplayPtr& o, double top) { tween(o, {.y = top}, {.time = 300}); });
    name_ = f.name, email_ = f.email, password_ = f.password;
    name_->name = "oldLoginName";
    email_->name = "oldLoginEmail";
    password_->name = "oldLoginPassword";
}

void LoginTextFields::removeFields() {
    for (auto* f : {&name_, &email_, &password_}) {
        if (!*f) continue;
        // The focus is given up first, so that input_ does not keep pointing at a removed field.
        if (input_.focused() == f->get()) input_.setFocus(nullptr);
        (*f)->removeSelf();
        f->reset();
    }
}

}  // namespace QV::Classes::Old
