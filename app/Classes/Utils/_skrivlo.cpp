/*
 * Keeps printed lines in memory and shows them in an overlay on the running app, from which they
 * can be saved, deleted or mailed. init stores the options, builds the controls and returns the
 * print function that feeds capture; that fills appFile_, which refreshLog reads for the screen
 * and saveLog for the file. The view moves from closed through opening to open, guarded by
 * opening_ and viewOpen_. All of it is compiled only when PEMDOR_DEBUG_TOOLS is defined.
 */
#ifdef PEMDOR_DEBUG_TOOLS
#include "Classes/Utils/_skrivlo.h"

#include "App.h"
#include "engine/display/Painter.h"

#include <unistd.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace Classes::Utils {

namespace {

// Times are in milliseconds. The opening delay is longer than the slide, so the view appears 50 ms
// after the menu has arrived.
constexpr double kSlide = 200, kOpenDelay = 250, kSwipeDistance = 64, kCaptureDistance = 96;
constexpr size_t kShownChars = 40;

engine::Color colour(const _skrivlo::Colour& c) { return engine::Color::rgb(c[0], c[1], c[2], c[3] / 255.f); }

// Falls back channel by channel: a colour that gives only alpha 128, over the default 0, 175, 240,
// 255, becomes 0, 175, 240, 128.
_skrivlo::Colour resolve(const _skrivlo::PartialColour& given, const _skrivlo::Colour& fallback) {
    _skrivlo::Colour out;
    for (size_t i = 0; i < 4; ++i) out[i] = given[i].value_or(fallback[i]);
    return out;
}

const _skrivlo::Colour kDefault{0, 175, 240, 255}, kOver{0, 120, 160, 255}, kLabel{0, 0, 0, 255},
    kText{255, 255, 255, 255};

std::string fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

}  // namespace

_skrivlo::_skrivlo(App& app, PrintFn previous) : app_(app), previous_(std::move(previous)) {
    // Taken once at construction; saveLog stamps its blocks with this time, not with the time of
    // saving.
    loadedAt_ = app_.engine().clock().epochSeconds();
    utsname u{};
    // When uname fails, the three fields are left as they were.
    if (uname(&u) == 0) {
        model_ = u.nodename;
        platformVersion_ = u.release;
        architecture_ = u.machine;
    }
    environment_ = app_.engine().platform().environment();
    platformName_ = app_.engine().platform().systemName();
    maxTexture_ = "unknown";
    group->name = "skrivlo";
    btnMenuGroup_ = std::make_shared<engine::Group>();
    btnMenuGroup_->name = "btnMenuGroup";
    // Until init switches over, print goes to the function handed in.
    current_ = previous_;
}

_skrivlo::~_skrivlo() {
    // The timers and transitions are registered with this object as owner and their callbacks use
    // it, so they must be cancelled before its members go.
    app_.timers().cancelOwner(this);
    app_.transitions().cancelOwner(this);
    group->removeSelf();
}

std::filesystem::path _skrivlo::logFile() const { return app_.documentsDir() / "skrivlo.txt"; }

// Matches on the first three characters only, so "memory" switches on "mem". The feature passed in
// must itself be three characters long, and case counts.
bool _skrivlo::has(const std::string& feature) const {
    return std::any_of(opt_.activate.begin(), opt_.activate.end(),
                       [&](const std::string& a) { return a.size() >= 3 && a.compare(0, 3, feature) == 0; });
}

_skrivlo::PrintFn _skrivlo::init(const Options& options) {
    opt_ = options;
    // The log file goes first, ahead of the attachments the caller listed.
    opt_.attach.insert(opt_.attach.begin(), Attachment{app_.documentsDir().string(), "skrivlo.txt", "text"});
    // Registered before the date check, so a low memory event writes the file even when the tool
    // stays inactive.
    lowMemoryListener_ = app_.engine().system().listen("system", [this](const engine::Event& e) {
        if (e.phase == "applicationLowMemory") lowMemory();
    });
    if (opt_.endDate) {
        std::tm end{};
        // tm counts years from 1900 and months from 0, so month 6 is stored as 5. Noon local time
        // is the cut-off, and -1 lets mktime work out daylight saving.
        end.tm_year = opt_.endDate->year - 1900;
        end.tm_mon = opt_.endDate->month - 1;
        end.tm_mday = opt_.endDate->day;
        end.tm_hour = 12;
        end.tm_isdst = -1;
        // Past the end date nothing is built, active_ isn't set and printing carries on through
        // the earlier function.
        if (app_.engine().clock().epochSeconds() > std::mktime(&end)) return previous_;
    }
    active_ = true;
    build();
    // From here on lines go into the log instead of the earlier function. The returned function
    // holds this object's address, so it must not be called once the object is gone.
    current_ = [this](const Values& v) { capture(v); };
    return current_;
}

void _skrivlo::print(const std::string& line) {
    // Calling an empty std::function throws, hence the test.
    if (current_) current_({line});
}

void _skrivlo::capture(const Values& values) {
    std::string line;
    for (const auto& v : values) {
        // The first missing value ends the line: "a", nothing, "b" is logged as "    a". A call
        // without values adds an empty line.
        if (!v) break;
        line += "    " + *v;
    }
    appFile_.push_back(line);
}

std::shared_ptr<engine::Group> _skrivlo::makeButton(engine::Group* parent, const std::string& label, double w,
                                                    double h, double radius, double fontSize, const ButtonColours& c,
                                                    std::function<void()> onRelease) {
    auto g = engine::newGroup(parent, label);
    auto face = engine::newRect(g.get(), 0, 0, w, h, colour(resolve(c.default_, kDefault)), radius);
    face->name = label + "Face";
    engine::newText(g.get(), label, engine::Alerts::kFont, fontSize, 0, 0, colour(resolve(c.label, kLabel)));
    const auto up = colour(resolve(c.default_, kDefault)), down = colour(resolve(c.over, kOver));
    // The listener keeps a plain pointer to the face, because a shared one held by the face's own
    // listener would keep it alive forever.
    face->onTouch([this, face = face.get(), up, down, onRelease](const engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Began) {
            face->fill = down;
            app_.engine().touches().setFocus(face);
        } else if (e.phase == engine::TouchPhase::Ended || e.phase == engine::TouchPhase::Cancelled) {
            face->fill = up;
            app_.engine().touches().setFocus(nullptr);
            // A cancelled touch restores the colour but doesn't act. The action comes last, after
            // colour and focus are back to normal.
            if (e.phase == engine::TouchPhase::Ended) onRelease();
        }
        return true;
    });
    return g;
}

void _skrivlo::build() {
    const double W = app_.screen.dW, H = app_.screen.dH, X = 0, Y = 0;
    const bool simulator = environment_ == "simulator";
    // The option is in seconds, and zero or less means no timer. The timer also runs while the
    // view is closed; refreshLog then returns at once.
    if (opt_.refresh > 0)
        refreshTimer_ = app_.timers().every(opt_.refresh * 1000, [this] { refreshLog(); }, 0, this);

    backdrop_ = engine::newRect(group.get(), W / 2, H / 2, W - 2 * X, H - 2 * Y, engine::Color{0, 0, 0, 1});
    backdrop_->name = "backdrop";
    backdrop_->alpha = 0;

    if (has("cap")) {
        capScreen_ = engine::newRect(group.get(), X + 32, H / 2, 64, H - 2 * Y, engine::Color::rgb(0, 0, 100, 100 / 255.f));
        capScreen_->name = "capScreen";
        // Outside the simulator the strip has alpha 0, and this keeps it open to touches all the
        // same.
        capScreen_->isHitTestable = true;
        if (!simulator) capScreen_->alpha = 0;
        capScreen_->onTouch([this](const engine::TouchEvent& e) {
            if (viewOpen_) return false;  // the strip stops taking touches while the view is open
            auto& touches = app_.engine().touches();
            if (e.phase == engine::TouchPhase::Began) {
                touches.setFocus(capScreen_.get());
                captureStartY_ = e.y;
            } else if (e.phase == engine::TouchPhase::Moved) {
                // A pull that starts at y 100 takes the picture once it passes 196. gotPic limits
                // it to one picture per pull and is cleared on release.
                if (!gotPic && e.y - captureStartY_ > kCaptureDistance) takeCapture();
            } else {
                // takeCapture hides the button to keep it out of the picture; it comes back here,
                // when the finger lifts.
                if (btnLog_) btnLog_->isVisible = true;
                touches.setFocus(nullptr);
                gotPic = false;
            }
            return true;
        });
    }

    if (opt_.activationMethod == "swipe") {
        swipePad_ = engine::newRect(group.get(), W / 2, Y + opt_.btnY + 32, W - 2 * X, 64,
                                    engine::Color::rgb(100, 0, 0, 100 / 255.f));
        swipePad_->name = "swipePad";
        swipePad_->isHitTestable = true;
        if (!simulator) swipePad_->alpha = 0;
        swipePad_->onTouch([this](const engine::TouchEvent& e) {
            auto& touches = app_.engine().touches();
            if (e.phase == engine::TouchPhase::Began) {
                // The desktop reports one finger at a time; each press counts as one touch.
                swipeTouches_.push_back(int(swipeTouches_.size()));
                touches.setFocus(swipePad_.get());
                if (int(swipeTouches_.size()) == opt_.numTouches) swipeArmY_ = e.yStart;
            } else if (e.phase == engine::TouchPhase::Moved) {
                // Armed at y 20, the log opens once the finger passes 84. Resetting the start
                // height first keeps the rest of the same drag from asking again.
                if (swipeArmY_ && e.y > *swipeArmY_ + kSwipeDistance) {
                    swipeArmY_.reset();
                    openLog();
                }
            } else {
                touches.setFocus(nullptr);
                swipeTouches_.clear();
                swipeArmY_.reset();
            }
            return true;
        });
    } else if (opt_.activationMethod == "button") {
        btnLog_ = makeButton(group.get(), "@", 32, 32, 16, 20, opt_.colorLog, [this] { openLog(); });
        btnLog_->name = "btnLog";
        // Positions are centres, so half the button's 32 is added to put its corner at the given
        // point.
        btnLog_->x = X + opt_.btnX + 16;
        btnLog_->y = Y + opt_.btnY + 16;
    }
    // Shaking has no counterpart on the desktop; that method builds no opener.

    group->insert(btnMenuGroup_);
    std::vector<std::string> names{"Back", "Save", "Delete", "Memory"};
    // Send needs both options, so the mail branch of menuAction can rely on the address being
    // there.
    if (opt_.email && opt_.endDate) names.push_back("Send");
    double total = 0;
    // Each button is 12 wide per letter. The four fixed ones take 48, 48, 72 and 72, in all 240,
    // so on a screen 320 wide the row starts at 40 and Back is centred at 64.
    for (const auto& n : names) total += 12.0 * double(n.size());
    double left = W / 2 - total / 2;
    for (const auto& n : names) {
        const double w = 12.0 * double(n.size());
        auto b = makeButton(btnMenuGroup_.get(), n, w, 32, 4, 16, opt_.colorMenu, [this, n] { menuAction(n); });
        b->x = left + w / 2;
        b->y = 16;
        left += w;
    }
    // The buttons fill y 0 to 32 of their group, so at -40 the row is wholly above the screen;
    // openLog slides it to 8, where it ends at 40, just above the text at 44.
    btnMenuGroup_->y = Y - 40;

    if (has("mem")) {
        memoryBar_ = engine::newText(group.get(), "", engine::Alerts::kFont, 12, W / 2, H - Y - 16,
                                     colour(resolve(opt_.colorText, kText)));
        memoryBar_->name = "memoryBar";
        memoryBar_->anchorY = 0;
        memoryTimer_ = app_.timers().onFrame([this](double) {
            measureMemory();
            memoryBar_->text = "Memory Used - System: " + fixed(usedMem, 0) + "KB, Texture: " + fixed(texMem, 3) + "MB";
            // The log view is added to the group later, so the bar is raised again on each frame
            // to stay on top.
            group->toFront(memoryBar_.get());
        }, this);
    }
    if (has("alw")) {
        raiseTimer_ = app_.timers().onFrame([this](double) {
            // Keeps the tool above whatever the app has added beside it. The group has no parent
            // until the last line of build.
            if (auto* p = group->parent()) p->toFront(group.get());
        }, this);
    }
    if (has("sav")) {
        exitListener_ = app_.engine().system().listen("system", [this](const engine::Event& e) {
            if (e.phase == "applicationExit") saveLog();
        });
    }
    app_.engine().stage().insert(group);
}

void _skrivlo::openLog() {
    // opening_ covers the delay before viewOpen_ is set, so a second request in that time doesn't
    // build a second text box.
    if (!active_ || viewOpen_ || opening_) return;
    opening_ = true;
    if (btnLog_) app_.transitions().to(btnLog_, {.alpha = 0.0}, {.time = kSlide, .owner = this});
    app_.transitions().to(btnMenuGroup_, {.y = 8.0}, {.time = kSlide, .owner = this});
    app_.timers().after(kOpenDelay, [this] {
        opening_ = false;
        viewOpen_ = true;
        backdrop_->alpha = opt_.bgAlpha / 255.0;
        const double W = app_.screen.dW, H = app_.screen.dH;
        textBox_ = engine::newGroup(group.get(), "textBox");
        textBox_->y = 44;
        const bool simulator = environment_ == "simulator";
        if (simulator) {
            auto bg = engine::newRect(textBox_.get(), 0, 0, W, H, engine::Color{1, 1, 1, 1});
            bg->anchorX = bg->anchorY = 0;
        }
        auto t = engine::newText(textBox_.get(), "", engine::Alerts::kFont, 16, 0, 0,
                                 simulator ? engine::Color{0, 0, 0, 1} : colour(resolve(opt_.colorText, kText)));
        t->name = "textBoxText";
        t->anchorX = t->anchorY = 0;
        t->align = engine::Text::Align::Left;
        t->wrapWidth = W;
        // The new text box was added above the menu, so the menu has to be brought forward again.
        group->toFront(btnMenuGroup_.get());
        // Works only because viewOpen_ is already set; refreshLog does nothing for a closed view.
        refreshLog();
    }, this);
}

void _skrivlo::refreshLog() {
    if (!viewOpen_) return;
    // The count is made signed so that subtracting maxDisplay can go below zero instead of
    // wrapping; max then brings it back to 1. An empty log skips the loop.
    const int n = int(appFile_.size());
    std::string text;
    // Runs backwards, so the newest line is at the top.
    for (int i = n; i >= std::max(1, n - opt_.maxDisplay) && i >= 1; --i) {
        const std::string& line = appFile_[size_t(i - 1)];
        // Only the view shortens a line; the stored one stays whole for the file.
        text += "\n" + (line.size() > kShownChars ? line.substr(0, kShownChars) + " ..." : line);
    }
    viewText_ = text;
    if (textBox_)
        if (auto* t = static_cast<engine::Text*>(textBox_->find("textBoxText"))) t->text = text;
}

void _skrivlo::closeLog() {
    if (!viewOpen_) return;
    // Cleared first, so from here the refresh timer leaves the text box alone.
    viewOpen_ = false;
    backdrop_->alpha = 0;
    if (textBox_) textBox_->removeSelf();
    textBox_.reset();
    app_.transitions().to(btnMenuGroup_, {.y = -40.0}, {.time = kSlide, .owner = this});
    if (btnLog_) app_.transitions().to(btnLog_, {.alpha = 1.0}, {.time = kSlide, .owner = this});
}

// The names are the button labels from build, so a label changed there must be changed here too.
void _skrivlo::menuAction(const std::string& name) {
    auto& alerts = app_.engine().alerts();
    auto onYes = [](std::function<void()> fn) {
        return [fn](const engine::AlertEvent& e) {
            // Buttons count from 0 in the order given, so 1 is "Yes"; any other answer does
            // nothing.
            if (e.index == 1) fn();
        };
    };
    if (name == "Back") {
        closeLog();
    } else if (name == "Save") {
        alerts.show("Save", "Save Skrivlo", {"No", "Yes"}, onYes([this] { saveLog(); }));
    } else if (name == "Delete") {
        alerts.show("Delete", "Delete Skrivlo", {"No", "Yes"}, onYes([this] { deleteLog(); }));
    } else if (name == "Memory") {
        // Measured at this moment, since the per-frame measuring runs only with the "mem" feature.
        measureMemory();
        alerts.show("Memory Usage",
                    "FPS: 60\nSystem Memory: " + fixed(usedMem, 0) + "KB\nTexture Memory: " + fixed(texMem, 3) + "MB",
                    {"OK"});
    } else if (name == "Send") {
        if (environment_ == "simulator") {
            alerts.show("eMail", "eMail not supported in simulator", {"Ok"});
            print("** Can't send eMail from simulator. **");
        } else {
            alerts.show("eMail", "eMail Skrivlo", {"No", "Yes"}, onYes([this] {
                saveLog();
                // The desktop mail form takes no attachments.
                app_.engine().platform().showMailForm({.to = *opt_.email, .subject = "skrivlo.txt", .body = "betaTest"});
            }));
        }
    }
}

void _skrivlo::deleteLog() {
    std::error_code ec;
    // A file that doesn't exist isn't an error here. The lines in memory are cleared even if the
    // file could not be removed.
    std::filesystem::remove(logFile(), ec);
    if (ec) app_.log("skrivlo: could not delete the log file: " + ec.message());
    appFile_.clear();
    refreshLog();
}

void _skrivlo::measureMemory() {
    // The process's resident memory, in KB.
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        // The second number in statm is the resident size in pages: 25600 pages of 4096 bytes make
        // 102400 KB. If the file can't be opened or read, the figure is 0.
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    usedMem = double(resident) * double(sysconf(_SC_PAGESIZE)) / 1024.0;
    auto* painter = app_.engine().painter();
    texMem = painter ? double(painter->textureBytes()) / 1048576.0 : 0;
}

void _skrivlo::saveLog() {
    // Opened for appending, and the lines stay in memory, so each save adds a full block that
    // repeats the lines saved before.
    std::ofstream out(logFile(), std::ios::app);
    if (!out) {
        app_.log("skrivlo: could not open " + logFile().string() + " for writing");
        return;
    }
    char when[128] = "";
    std::tm tm{};
    localtime_r(&loadedAt_, &tm);
    std::strftime(when, sizeof when, "%c", &tm);
    const std::string rule(40, '-');
    measureMemory();
    out << "\n" << rule << "\n       " << when << "\n\n" << rule << "\n"
        << "Model:              " << model_ << "\n"
        << "Platform Name:      " << platformName_ << "\n"
        << "Platform Version:   " << platformVersion_ << "\n"
        << "Architecture:       " << architecture_ << "\n"
        << "Max Texture Size:   " << maxTexture_ << "\n"
        << "Used System Memory: " << fixed(usedMem, 0) << "\n"
        << "Used TextureMemory: " << fixed(texMem, 3) << "\n"
        << "Frames Per Second:  60\n"
        << "----------- PRINT STATEMENTS -----------\n";
    for (const auto& line : appFile_) out << line << "\n";
    // Writes are buffered, so flushing first lets the test below notice a failure such as a full
    // disk.
    out.flush();
    if (!out) app_.log("skrivlo: could not write " + logFile().string());
}

void _skrivlo::lowMemory() {
    // Printed before saving, so that while the log is active the saved block contains the mark.
    print("LOW MEMORY");
    saveLog();
}

void _skrivlo::takeCapture() {
    if (btnLog_) btnLog_->isVisible = false;
    // The number comes from a count in memory, not from pictures already in the folder.
    const auto file = app_.documentsDir() / ("Screen Shot " + std::to_string(++captures_) + ".png");
    if (!app_.engine().renderToPNG(file)) app_.log("skrivlo: the screen capture could not be written");
    print("Screen Shot Saved");
    app_.engine().alerts().show("Screen Capture", "Screen Shot Taken", {"OK"});
    gotPic = true;
}

// Ends the listeners and per-frame work but leaves the controls, the stored lines and the refresh
// timer; the destructor removes the group and cancels what still runs.
void _skrivlo::clean() {
    lowMemoryListener_.reset();
    exitListener_.reset();
    app_.timers().cancel(raiseTimer_);
    app_.timers().cancel(memoryTimer_);
    // The strips exist only if their option was chosen.
    if (capScreen_) capScreen_->clearListeners();
    if (swipePad_) swipePad_->clearListeners();
}

}  // namespace Classes::Utils
#endif
