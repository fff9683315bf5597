#include "QV/Classes/Old/OverlaySwitch.h"

#include "App.h"

namespace QV::Classes::Old {

namespace {
void run(App& app, int panelNumber, const SwitchOptions& o) {
    auto& scenes = app.scenes();
    if (scenes.overlay())
        scenes.hideOverlay(o.closeAtOnce ? engine::Effect::None : engine::Effect::SlideLeft, o.closeAtOnce ? 0 : 500);
    (*app.qvSettings)["activeScreen"] = panelNumber;
    engine::Json params = engine::Json::object();
    if (!o.panel.empty()) params["panel"] = o.panel;
    scenes.showOverlay(kSignUpOverlay, {.effect = engine::Effect::SlideUp, .time = 500, .params = params});
}
}  // namespace

void overlaySwitch(App& app, int panelNumber, SwitchOptions o) {
    if (o.closeAtOnce) {
        app.engine().post([&app, panelNumber, o] { run(app, panelNumber, o); });
        return;
    }
    run(app, panelNumber, o);
}

}  // namespace QV::Classes::Old
