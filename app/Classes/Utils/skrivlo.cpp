/*
 * Feeds the debug console from two sides: the print that init() hands back, and a log sink that
 * passes the app's own log lines to capture(). The sink is set only if the console came up active,
 * while the greeting and the repeating timer print either way.
 */
#ifdef PEMDOR_DEBUG_TOOLS
#include "Classes/Utils/skrivlo.h"

#include "App.h"

namespace Classes::Utils {

namespace {

// The app's plain print: the values joined by tabs into one log line.
_skrivlo::PrintFn plainPrint(App& app) {
    return [&app](const _skrivlo::Values& values) {
        std::string line;
        // An absent value keeps its column: "a", nothing, "b" becomes "a", tab, "nil", tab, "b".
        for (size_t i = 0; i < values.size(); ++i) line += (i ? "\t" : "") + values[i].value_or("nil");
        app.log(line);
    };
}

}  // namespace

_skrivlo::Options skrivlo::settings() {
    _skrivlo::Options o;
    o.btnX = 8;
    o.btnY = 8;
    o.activationMethod = "swipe";
    o.numTouches = 1;
    o.refresh = 3;
    o.maxDisplay = 25;
    o.bgAlpha = 200;
    o.activate = {"alwaysOnTop", "saveOnExit", "memoryBar", "captureScreen"};
    o.endDate = _skrivlo::Date{2013, 3, 1};
    o.email = "betatest@pemdor.example";
    return o;
}

skrivlo::skrivlo(App& app) : app_(app), console_(std::make_unique<_skrivlo>(app, plainPrint(app))) {
    print = console_->init(settings());
    if (console_->active())
        app_.engine().log().setSink([this](const std::string& line) { console_->capture({line}); });
    print({"Hello Skrivlo"});
    print({"Only part of this line is displayed but the entire line is saved."});
    // The count is joined straight onto the text, so the first tick prints "Skrivlo 3.01" and the
    // tenth "Skrivlo 3.010".
    app_.timers().every(3000, [this] { print({"Skrivlo 3.0" + std::to_string(++ticks_)}); }, 0, this);
}

skrivlo::~skrivlo() {
    // Timer and sink both hold this object, so they are taken away before console_ is destroyed.
    app_.timers().cancelOwner(this);
    if (console_->active()) app_.engine().log().setSink(nullptr);
}

}  // namespace Classes::Utils
#endif
