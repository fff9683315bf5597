/*
 * Runs the life of a set of text fields that a derived screen builds and lists through fieldSlots.
 * Input events lead to capture, the press phase heard on the scene's bus leads to pressed, and
 * cleanUp, also run before each show, empties the slots.
 */
#include "QV/Classes/Screens/AccountFields.h"

#include "App.h"

#include <utility>

namespace QV::Classes::Screens {

AccountFields::AccountFields(App& app, std::string screenName, std::string pressPhase)
    : AccountScreen(app, {std::move(screenName)}, true), input_(app.engine().system()),
      pressPhase_(std::move(pressPhase)) {}

void AccountFields::init(const ::Classes::Params& p) {
    FamilyScreen::init(p);
    if (sceneBus())
        listen(*sceneBus(), "onQVState", [this](const engine::Event& e) {
            if (e.phase == pressPhase_) pressed();
        });
}

void AccountFields::showOwnScreen() {
    cleanUp();
    FamilyScreen::showOwnScreen();
}

engine::TextFieldOptions AccountFields::fieldOptions() {
    engine::TextFieldOptions o;
    o.width = 260, o.height = 40, o.fontSize = 32, o.hasBackground = false;
    o.left = 440;
    return o;
}

std::shared_ptr<engine::TextField> AccountFields::addField(const engine::TextFieldOptions& o, const char* name) {
    auto field = engine::newTextField(group.get(), input_, o);
    field->name = name;
    return field;
}

// Call this once the slots are filled: each one is dereferenced, so an empty slot would crash.
// capture runs before the focus is given up.
void AccountFields::watchFields(bool captureWhileEditing) {
    for (auto* slot : fieldSlots())
        (*slot)->onInput([this, captureWhileEditing](const engine::TextFieldEvent& e) {
            using P = engine::TextFieldEvent::Phase;
            if (e.phase == P::Editing && !captureWhileEditing) return;
            capture();
            if (e.phase == P::Ended || e.phase == P::Submitted) input_.setFocus(nullptr);
        });
}

void AccountFields::cleanUp() {
    // The focus goes first, while the pointers can still be compared; after the reset no slot
    // would match the focused field.
    for (auto* slot : fieldSlots())
        if (input_.focused() && input_.focused() == slot->get()) input_.setFocus(nullptr);
    for (auto* slot : fieldSlots()) slot->reset();
    FamilyScreen::cleanUp();
}

}  // namespace QV::Classes::Screens
