/*
 * Builds a small sum question over a shaded stage and judges the typed answer once. create() runs
 * build(), which draws the numbers, lays out three stacked groups and hooks the number field; the
 * field's Ended event then leads to judge(). From there closed_ blocks a second verdict, and only
 * a pass of the kind "qv" goes on to the family front end.
 */
#include "Classes/ParentGate.h"

#include "App.h"
#include "quindarvelAssets/quindarvel.h"

namespace Classes {

// The constructor only stores its arguments, so group() and field() are null until build() has
// run.
std::shared_ptr<ParentGate> ParentGate::create(App& app, const std::string& kind) {
    auto gate = std::make_shared<ParentGate>(app, kind);
    gate->build();
    return gate;
}

ParentGate::ParentGate(App& app, std::string kind) : app_(app), kind_(std::move(kind)) {}

ParentGate::~ParentGate() {
    if (field_) field_->removeSelf();
}

// Compares text, not numbers: for the sum 23, "23" passes, while "023", " 23" and an empty field
// fail.
bool ParentGate::passes(const std::string& text, int sum) { return text == std::to_string(sum); }

void ParentGate::build() {
    app_.log(kind_);
    // The app's one seeded generator, so a test knows the numbers.
    a_ = app_.randomInt(8, 15);
    b_ = app_.randomInt(8, 15);
    group_ = std::make_shared<engine::Group>();
    group_->name = "parentGate";
    back_ = engine::newGroup(group_.get());
    middle_ = engine::newGroup(group_.get());
    overlay_ = engine::newGroup(group_.get());
    // Must exist before the field, which is built on it.
    input_ = std::make_unique<engine::TextInput>(app_.engine().system());
    // Returning true in every phase keeps touches from what lies beneath the gate; only the first
    // contact drops the focus.
    auto unfocus = [this](const engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Began) input_->setFocus(nullptr);
        return true;
    };
    auto shade = engine::newRect(back_.get(), 512, 384, 1024, 768, engine::Color{0, 0, 0, 0.3f});
    shade->name = "gateBackdrop";
    shade->onTouch(unfocus);
    auto panel = engine::newImage(middle_.get(), "images/parentgate/bg.png", 512, 340, 795, 266);
    panel->name = "gatePanel";
    panel->onTouch(unfocus);
    std::string title = kind_ == "qv" ? "Are You an Adult?" : "Are You an Adult2?";
    const auto brown = engine::Color::rgb(88, 59, 14);
    // The brown copy goes in first, 5 units right of and 3 below the white one, and so reads as
    // its shadow.
    auto shadow = engine::newText(middle_.get(), title, "GROBOLD", 66, 512, 280, brown);
    shadow->onTouch(unfocus);
    auto t = engine::newText(middle_.get(), title, "GROBOLD", 66, 507, 277, engine::Color{1, 1, 1, 1});
    t->name = "gateTitle";
    auto q = engine::newText(middle_.get(), "What is " + std::to_string(a_) + " + " + std::to_string(b_) + "?",
                             "GROBOLD", 48, 342, 360, brown);
    q->name = "gateQuestion";
    engine::TextFieldOptions o;
    o.left = 552, o.top = 340, o.width = 200, o.height = 40;
    o.fontSize = 32;
    o.keyboard = engine::TextFieldOptions::Keyboard::Number;
    o.textColor = brown;
    field_ = engine::newTextField(overlay_.get(), *input_, o);
    field_->name = "gateAnswer";
    field_->onInput([this](const engine::TextFieldEvent& e) {
        using P = engine::TextFieldEvent::Phase;
        // Sums run from 16 to 30, so a fourth character cannot belong to a right answer.
        if (e.phase == P::Editing && e.text.size() > 3) {
            app_.log(" its more than 3 ");
            input_->setFocus(nullptr);
        } else if (e.phase == P::Submitted) {
            app_.log("text submitted is " + e.text);
            input_->setFocus(nullptr);
        } else if (e.phase == P::Ended) {
            judge(e.text);
        }
    });
}

void ParentGate::judge(const std::string& text) {
    if (closed_) return;
    closed_ = true;
    bool ok = passes(text, a_ + b_);
    app_.log(ok ? "correctAnswerRecieved has been fired" : "wrongAnswerRecieved has been fired");
    // This runs inside the field's own listener; the extra reference keeps the field alive until
    // judge() returns.
    auto keep = field_;
    field_->removeSelf();
    back_->removeAll();
    middle_->removeAll();
    app_.engine().analytics().logEvent(ok ? "Parent Gate passed" : "Parent Gate not passed");
    if (!ok) return;
    app_.log(kind_);
    if (kind_ == "qv") app_.quindarvel().init();
}

}  // namespace Classes
