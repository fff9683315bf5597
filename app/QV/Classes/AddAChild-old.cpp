/*
 * Draws the panel and handles its two kinds of button, while the text fields live in an adopted
 * AddAChildTextFields. The two halves talk through events and qvSettings: the add button sends
 * "finishedAddAChild", and the gender buttons leave their choice under "sex" for the check that
 * follows.
 */
#include "QV/Classes/AddAChild-old.h"

#include "App.h"

namespace QV::Classes::Old {

QVAddAChild::QVAddAChild(App& app) : OldPanel(app), click_(makeClickPlayer(app)) {
    // Forgets the choice of an earlier showing; both buttons start bright, and a kept value would
    // pass the check without a press.
    app_.qvSettings->erase("sex");
    auto* g = group.get();
    qvPicture(g, "addchild/add-child-bg.png", 512, 380, 711, 538)->name = "oldAddChildPanel";
    qvPicture(g, "addchild/name-box.png", 532, 250, 313, 59);
    qvPicture(g, "addchild/birth-box.png", 432, 350, 100, 49);
    qvPicture(g, "addchild/birth-box.png", 552, 350, 110, 49);
    qvPicture(g, "addchild/birth-box.png", 672, 350, 110, 49);

    auto add = qvPicture(g, "addchild/add-avatar-btn.png", 732, 600, 305, 80);
    add->name = "oldAddChildButton";
    // Acts when the touch begins, so one press sends the event once; the later phases are only
    // taken.
    add->onTouch([this](const engine::TouchEvent& e) {
        if (e.phase != engine::TouchPhase::Began) return true;
        engineBus(app_).dispatch("finishedAddAChild", "");
        click_->play("popbutton");
        return true;
    });

    auto boy = qvPicture(g, "addchild/boy-btn-unselected.png", 462, 410, 142, 49);
    boy->name = "oldBoyButton";
    auto girl = qvPicture(g, "addchild/girl-btn-unselected.png", 612, 410, 142, 49);
    girl->name = "oldGirlButton";
    engine::Image *b = boy.get(), *gl = girl.get();
    boy->onTouch([this, b, gl](const engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Began) pressGender(*b, *gl, "boy");
        return true;
    });
    girl->onTouch([this, b, gl](const engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Began) pressGender(*gl, *b, "girl");
        return true;
    });

    const char* font = "GROBOLD";
    const ShadowOptions tl{.topLeft = true};
    shadowedText(g, "Add a Child", font, 52, 362, 130, tl)->name = "oldAddChildTitle";
    shadowedText(g, "Name", font, 36, 212, 230, tl);
    shadowedText(g, "Birth Date", font, 36, 192, 330, tl);
    shadowedText(g, "Day", font, 28, 412, 290, tl);
    shadowedText(g, "Month", font, 28, 502, 290, tl);
    shadowedText(g, "Year", font, 28, 632, 290, tl);

    // adopt takes ownership and fields_ merely points at the adopted object. The fields themselves
    // appear only with the event that createEvent names.
    fields_ = &adopt(std::make_unique<AddAChildTextFields>(app));
}

// Pressing boy on a fresh panel sets boy to 0.5 and girl to 1; pressing girl then swaps them.
// Pressing girl again leaves both at 1 while "sex" stays "girl", so the setting, not the look of
// the buttons, is what counts.
void QVAddAChild::pressGender(engine::Image& pressed, engine::Image& other, const std::string& id) {
    // The chosen button is the dimmed one; pressing it again brightens it and keeps the choice.
    if (pressed.alpha < 0.9) {
        pressed.alpha = 1;
    } else if (pressed.alpha >= 1) {
        pressed.alpha = 0.5;
        other.alpha = 1;
    }
    (*app_.qvSettings)["sex"] = id;
}

}  // namespace QV::Classes::Old
