/*
 * Puts up the name and date fields of the older add-a-child panel, keeps what is typed in
 * qvSettings, and checks and sends it. The work is driven by events: one creates the fields, one
 * removes them, one drops the focus, and "finishedAddAChild" starts the check. Values are read
 * from the live fields while they exist and from qvSettings otherwise, so the check also works
 * once the fields are gone.
 */
#include "QV/Classes/AddAChildTextFields-rename.h"

#include "App.h"
#include "QV/Classes/Models/Parse.h"
#include "QV/Classes/Old/OverlaySwitch.h"
#include "QV/Classes/PopUps/ChildFormCheck.h"

namespace QV::Classes::Old {

namespace {
std::string trimmed(const std::string& s) {
    const char* ws = " \t\r\n\f\v";
    // Text of nothing but white space has no first character to find and gives an empty name. For
    // "  Ann " the first is at 2 and the last at 4, so 3 characters are kept.
    size_t b = s.find_first_not_of(ws);
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}
}  // namespace

AddAChildTextFields::AddAChildTextFields(App& app) : OldPanel(app), input_(app.engine().system()) {
    listen("createAddChildObjects", [this] { createFields(); });
    listen("removeTextObjects", [this] { removeFields(); });
    listen("backgroundTapped", [this] { input_.setFocus(nullptr); });
    listen("finishedAddAChild", [this] { finishedAddAChild(); });
}

// Also gives up the focus, so input_ is not left pointing at a field that is going away.
AddAChildTextFields::~AddAChildTextFields() { removeFields(); }

void AddAChildTextFields::createFields() {
    // A repeated event keeps the fields and the text already typed in them.
    if (name_) return;  // already up
    engine::TextFieldOptions o;
    o.fontSize = 32, o.hasBackground = false;
    o.left = 380, o.top = 225, o.width = 300, o.height = 50;
    o.textColor = engine::Color{0, 0, 0, 1};
    o.maxLength = engine::textlimit::name;
    name_ = engine::newTextField(group.get(), input_, o);
    name_->name = "oldChildName";
    // The options object is reused, so each change carries over to the fields made after it: the
    // number keyboard applies to day, month and year, but not to the name made above.
    o.keyboard = engine::TextFieldOptions::Keyboard::Number;
    o.top = 328, o.height = 45;
    o.left = 380, o.width = 100;
    day_ = engine::newTextField(group.get(), input_, o);
    day_->name = "oldChildDay";
    o.left = 500, o.width = 110;
    month_ = engine::newTextField(group.get(), input_, o);
    month_->name = "oldChildMonth";
    o.left = 620, o.width = 100;
    year_ = engine::newTextField(group.get(), input_, o);
    year_->name = "oldChildYear";

    name_->y = 1000;
    tween(name_, {.y = 225}, {.time = 300});

    auto store = [this](engine::TextField* f, std::function<void(const std::string&)> put) {
        f->onInput([this, put = std::move(put)](const engine::TextFieldEvent& e) {
            using P = engine::TextFieldEvent::Phase;
            // Text is stored only when editing ends or is submitted; until then it exists in the
            // field alone.
            if (e.phase != P::Ended && e.phase != P::Submitted) return;
            put(e.target ? e.target->text() : e.text);
            input_.setFocus(nullptr);
        });
    };
    // The handlers keep this reference, so the settings object must outlive the fields and not be
    // replaced while they are up.
    auto& qv = *app_.qvSettings;
    store(name_.get(), [&qv](const std::string& t) { qv["addingChildName"] = t; });
    // Slots are 0 for day, 1 for month and 2 for year, the order dateNow and the sending rely on.
    // Each handler holds its own copy of the number.
    int slot = 0;
    for (auto* f : {day_.get(), month_.get(), year_.get()}) {
        store(f, [&qv, slot](const std::string& t) {
            auto& date = qv["addingChildDate"];
            // The fields may be filled in any order, so the array is padded up to the slot: a year
            // typed first gives "", "" and the year. A stored value that is no array is replaced.
            if (!date.is_array()) date = nlohmann::json::array();
            while (static_cast<int>(date.size()) <= slot) date.push_back("");
            date[slot] = t;
        });
        ++slot;
    }
}

void AddAChildTextFields::removeFields() {
    // The focus has to go before the fields do, since it refers to one of them. With no fields up,
    // both loops do nothing.
    for (auto* f : {name_.get(), day_.get(), month_.get(), year_.get()})
        if (f && input_.focused() == f) input_.setFocus(nullptr);
    for (auto* f : {&name_, &day_, &month_, &year_}) {
        if (*f) (*f)->removeSelf();
        f->reset();
    }
}

std::string AddAChildTextFields::nameNow() const {
    // The live text comes first because a field still being edited has not been stored yet.
    if (name_) return name_->text();
    const auto& qv = *app_.qvSettings;
    return qv.getString("addingChildName");
}

std::string AddAChildTextFields::dateNow(int slot, const engine::TextField* field) const {
    if (field) return field->text();
    const auto& date = app_.qvSettings->data().value("addingChildDate", nlohmann::json::array());
    // A date never typed, too short or holding something other than text counts as an empty part,
    // which is left to the form check.
    if (!date.is_array() || static_cast<int>(date.size()) <= slot || !date[slot].is_string()) return "";
    return date[slot].get<std::string>();
}

void AddAChildTextFields::finishedAddAChild() {
    auto& qv = *app_.qvSettings;
    std::string name = trimmed(nameNow());
    std::string day = dateNow(0, day_.get()), month = dateNow(1, month_.get()), year = dateNow(2, year_.get());
    std::string sex = qv.getString("sex");
    // The same check as the current add-a-child form: digits only, day 1 to 31, month 1 to
    // 12, a four-digit year from 1995 to this year; the date is sent as its bare digits.
    auto check = PopUps::checkChildForm({name, day, month, year}, PopUps::localYear(app_.engine().clock().epochSeconds()));
    std::string problem = check.error;
    // The gender is looked at only when the form has passed, so a single alert shows one problem
    // at a time.
    if (problem.empty() && sex != "boy" && sex != "girl") problem = PopUps::kNoGender;
    if (!problem.empty()) {
        app_.engine().alerts().show("Error", problem, {"OK"});
        return;
    }
    const auto& ok = check.accepted;
    auto* parse = firstParseClient(app_);
    if (!parse) {
        app_.log("add a child: the family area is not loaded, so there is no back-end client; nothing sent");
        return;
    }
    // Avatar 1 stands in when none has been chosen.
    int avatar = static_cast<int>(qv.getNumber("activeAvatarNumber", 1));
    parse->addAChildToParentAccount("", ok.name, sex, nlohmann::json::array({ok.day, ok.month, ok.year}), avatar);
    // Reached only after the child was handed to the client. Each return above leaves this panel
    // up with its text, so the user can correct it and press add again.
    overlaySwitch(app_, 4);
}

}  // namespace QV::Classes::Old
