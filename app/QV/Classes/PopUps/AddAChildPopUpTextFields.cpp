#include "QV/Classes/PopUps/AddAChildPopUpTextFields.h"

#include "App.h"
#include "QV/Classes/Screens/ScreenNames.h"

namespace QV::Classes::PopUps {

namespace {
constexpr const char* kPlaceholderChild = "Child";

struct FieldPlace {
    const char* name;
    double left, top, width, height;
    bool numbers;
};
constexpr FieldPlace kFields[] = {
    {"addChildName", 380, 185, 300, 50, false},
    {"addChildDay", 380, 278, 100, 45, true},
    {"addChildMonth", 500, 278, 110, 45, true},
    {"addChildYear", 620, 278, 100, 45, true},
};
}  // namespace

AddAChildPopUpTextFields::AddAChildPopUpTextFields(App& app)
    : FamilyScreen(app, {Screens::kAddAChildScreen}, false), input_(app.engine().system()) {}

void AddAChildPopUpTextFields::init(const ::Classes::Params& p) {
    FamilyScreen::init(p);
    if (!sceneBus()) return;
    listen(*sceneBus(), "onQVState", [this](const engine::Event& e) {
        if (e.phase == "finishedAddAChild") saveChild();
    });
    listen(*sceneBus(), "backgroundTapped", [this](const engine::Event&) { dropFocus(); });
}

void AddAChildPopUpTextFields::showOwnScreen() {
    cleanUp();
    FamilyScreen::showOwnScreen();
}

void AddAChildPopUpTextFields::startScreen() {
    FamilyScreen::startScreen();
    saved_ = false;
    for (size_t i = 0; i < fields_.size(); ++i) {
        const auto& place = kFields[i];
        engine::TextFieldOptions o;
        o.left = place.left, o.top = place.top, o.width = place.width, o.height = place.height;
        o.fontSize = 32, o.hasBackground = false;
        o.textColor = engine::Color{0, 0, 0, 1};
        o.maxLength = engine::textlimit::name;
        if (place.numbers) o.keyboard = engine::TextFieldOptions::Keyboard::Number;
        auto field = engine::newTextField(group.get(), input_, o);
        field->name = place.name;
        field->onInput([this, i](const engine::TextFieldEvent& e) { fieldReported(i, e); });
        // The tap that focuses a field stops here rather than reaching the backdrop, whose
        // "backgroundTapped" would take the focus away again.
        field->onTap([](const engine::TouchEvent&) { return true; });
        fields_[i] = field;
    }
    // The name field rises on its own from below its box.
    fields_[0]->y = 1000;
    tween(fields_[0], {.y = kFields[0].top}, {.time = 300});
}

void AddAChildPopUpTextFields::fieldReported(size_t index, const engine::TextFieldEvent& e) {
    using P = engine::TextFieldEvent::Phase;
    auto& qv = *app_.qvSettings;
    bool done = e.phase == P::Ended || e.phase == P::Submitted;
    if (index == 0) {
        if (done) qv["addingChildName"] = e.text;
        if (sceneBus()) sceneBus()->dispatch("onQVState", "changeAvatar", {{"newName", e.text}});
    } else if (done) {
        auto& date = qv["addingChildDate"];
        if (!date.is_array()) date = engine::Json::array();
        while (date.size() < 3) date.push_back("");
        date[index - 1] = e.text;
    }
    // A field that ended has lost the focus already (to another field, or to none).
    if (e.phase == P::Submitted && e.target && input_.focused() == e.target) input_.setFocus(nullptr);
}

void AddAChildPopUpTextFields::dropFocus() {
    auto* f = input_.focused();
    if (!f) return;
    for (const auto& mine : fields_)
        if (mine.get() == f) input_.setFocus(nullptr);
}

void AddAChildPopUpTextFields::cleanUp() {
    dropFocus();
    for (auto& f : fields_) f.reset();
    FamilyScreen::cleanUp();
}

void AddAChildPopUpTextFields::alert(const std::string& message) {
    app_.engine().alerts().show("Error", message, {"OK"});
}

int AddAChildPopUpTextFields::currentYear() const { return localYear(app_.engine().clock().epochSeconds()); }

void AddAChildPopUpTextFields::saveChild() {
    // Only a pop-up that is up saves, and only once: a second quick press of the add button
    // while the pop-up slides away must not add the child twice.
    if (saved_ || !nameField()) return;
    auto check = checkChildForm({nameField()->text(), dayField()->text(), monthField()->text(), yearField()->text()},
                                currentYear());
    if (!check.ok()) return alert(check.error);
    std::string sex = app_.qvSettings->getString("sex");
    if (sex != "boy" && sex != "girl") return alert(kNoGender);

    saved_ = true;
    const auto& child = check.accepted;
    app_.app.dispatch("onParseState", "addChild",
                      {{"childName", child.name}, {"gender", sex}, {"ageDay", child.day}, {"ageMonth", child.month},
                       {"ageYear", child.year}});
    // The profile screen that comes in next shows the renamed child, and the name survives a
    // restart even when the back end is out of reach.
    renamePlaceholder(child.name);
    if (saveBox) {
        saveBox();
    } else {
        app_.qvSettings->setSync(false);
        app_.qvSettings->save();
    }
    if (sceneBus()) sceneBus()->dispatch("onQVState", "showScreen", {{"screen", "profileScreen"}});
}

void AddAChildPopUpTextFields::renamePlaceholder(const std::string& name) {
    auto& qv = *app_.qvSettings;
    if (!qv.has("childrensObjects") || !qv["childrensObjects"].is_array()) return;
    auto& list = qv["childrensObjects"];
    if (list.size() != 1 || !list[0].is_array() || list[0].empty()) return;
    if (!list[0][0].is_string() || list[0][0].get<std::string>() != kPlaceholderChild) return;
    list[0][0] = name;
    qv["activeChild"] = 1;
}

}  // namespace QV::Classes::PopUps
