/*
 * Builds the add-a-child panel's pictures, shadowed labels and buttons in the screen's group and
 * turns presses into shared settings and events. A press on a gender button dims it and writes
 * "sex" into qvSettings, while the add button only dispatches "finishedAddAChild" on the scene
 * bus. The form itself is checked and saved by fields_, which hears that event and reads "sex"
 * back from the settings. init therefore has to run before the add button can have any effect.
 */
#include "QV/Classes/PopUps/AddAChildPopUp.h"

#include "App.h"
#include "QV/Classes/Screens/ScreenNames.h"

namespace QV::Classes::PopUps {

namespace {
const engine::Color kTextWhite{1, 1, 1, 1};
const engine::Color kTextShadow = engine::Color::rgb(92, 51, 23);
constexpr double kShadowOffset = 4;

// A white text with its dark-brown copy just right of and below it; top-left at (x, y).
std::shared_ptr<engine::Text> shadowedText(engine::Group* g, const std::string& text, double size, double x, double y) {
    // The shadow is made first and the white text second, so the white one lies in front. For the
    // title at (362, 110) the shadow goes to (366, 114). Only the white text is returned, so a
    // name set by the caller lands on that one and the shadow stays unnamed.
    for (int copy = 0; copy < 2; ++copy) {
        double d = copy == 0 ? kShadowOffset : 0;
        auto t = engine::newText(g, text, "GROBOLD", size, x + d, y + d, copy == 0 ? kTextShadow : kTextWhite);
        t->anchorX = t->anchorY = 0;
        t->align = engine::Text::Align::Left;
        if (copy == 1) return t;
    }
    // Not reached, because the second pass of the loop always returns.
    return nullptr;
}
}  // namespace

AddAChildPopUp::AddAChildPopUp(App& app) : FamilyScreen(app, {Screens::kAddAChildScreen}, false), fields_(app) {
    click_ = std::make_unique<engine::ClipPlayer>(app.engine().audio(), std::vector<int>{4, 2, 3, 5, 6}, 0.5);
    click_->add("popbutton", "media/audio/popbutton.mp3");
}

void AddAChildPopUp::init(const ::Classes::Params& p) {
    FamilyScreen::init(p);
    // fields_ is a screen with listeners of its own and needs the same params; without this call
    // nothing would subscribe its saveChild to the add button's event.
    fields_.init(p);
}

void AddAChildPopUp::showOwnScreen() {
    cleanUp();
    FamilyScreen::showOwnScreen();
}

void AddAChildPopUp::startScreen() {
    FamilyScreen::startScreen();
    // Forgets the choice of an earlier opening. saveChild accepts only "boy" or "girl" here, so a
    // stale value would let a form through with no button pressed.
    app_.qvSettings->erase("sex");
    auto* g = group.get();
    engine::newImage(g, "images/qv/addchild/add-child-bg.png", 512, 380, 857, 638)->name = "addChildPanel";
    engine::newImage(g, "images/qv/addchild/name-box.png", 532, 210, 313, 59)->name = "addChildNameBox";
    engine::newImage(g, "images/qv/addchild/birth-box.png", 432, 300, 100, 49)->name = "addChildDayBox";
    engine::newImage(g, "images/qv/addchild/birth-box.png", 552, 300, 110, 49)->name = "addChildMonthBox";
    engine::newImage(g, "images/qv/addchild/birth-box.png", 672, 300, 110, 49)->name = "addChildYearBox";

    auto boy = engine::newImage(g, "images/qv/addchild/boy-btn-unselected.png", 462, 360, 142, 49);
    boy->name = "boy";
    auto girl = engine::newImage(g, "images/qv/addchild/girl-btn-unselected.png", 612, 360, 142, 49);
    girl->name = "girl";
    // The buttons belong to the group, which outlives every touch on them.
    engine::Image *b = boy.get(), *gl = girl.get();
    boy->onTouch([this, b, gl](const engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Began) genderPressed(*b, *gl, "boy");
        return true;
    });
    girl->onTouch([this, b, gl](const engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Began) genderPressed(*gl, *b, "girl");
        return true;
    });

    auto add = engine::newImage(g, "images/qv/addchild/add-avatar-btn.png", 802, 640, 305, 80);
    add->name = "addChildButton";
    add->onTouch([this](const engine::TouchEvent& e) {
        if (e.phase != engine::TouchPhase::Began) return true;
        // The click sounds whether or not the form turns out to be valid, since the outcome isn't
        // reported back here.
        if (sceneBus()) sceneBus()->dispatch("onQVState", "finishedAddAChild");
        click_->play("popbutton");
        return true;
    });

    shadowedText(g, "Add a Child", 52, 362, 110)->name = "addChildTitle";
    shadowedText(g, "Name", 36, 212, 180)->name = "addChildNameLabel";
    shadowedText(g, "Birth Date", 36, 192, 270)->name = "addChildDateLabel";
    shadowedText(g, "Day", 28, 412, 240)->name = "addChildDayLabel";
    shadowedText(g, "Month", 28, 502, 240)->name = "addChildMonthLabel";
    shadowedText(g, "Year", 28, 632, 240)->name = "addChildYearLabel";
}

void AddAChildPopUp::genderPressed(engine::Image& pressed, engine::Image& other, const char* sex) {
    if (pressed.alpha < 0.9) {
        pressed.alpha = 1;
    } else if (pressed.alpha >= 1) {
        // Dimming one button restores the other, so the two are not dimmed together: with boy at
        // 0.5 and girl at 1, a press on girl leaves girl at 0.5 and boy at 1.
        pressed.alpha = 0.5;
        other.alpha = 1;
    }
    (*app_.qvSettings)["sex"] = sex;
}

}  // namespace QV::Classes::PopUps
