/*
 * Builds an app on its own folders, moves it on only when asked, and keeps a copy of what its bus
 * sends. Folders, addresses and seed are settled before the App is made, and the recorder listens
 * before start(), so start-up events are kept too. The lookups then work on those copies or on the
 * live stage.
 */
#include "support/HeadlessApp.h"

HeadlessApp::HeadlessApp(HeadlessOptions opt) {
    if (opt.documentsDir.empty()) {
        ownDocs_ = std::make_unique<TempDir>();
        docs_ = ownDocs_->path();
    } else {
        docs_ = opt.documentsDir;
    }
    AppOptions a;
    a.engine.headless = true;
    a.engine.virtualEpoch = opt.epoch;
    a.engine.windowWidth = opt.windowWidth;
    a.engine.windowHeight = opt.windowHeight;
    a.engine.platform.documentsDir = docs_ / "documents";
    a.engine.platform.cachesDir = docs_ / "caches";
    a.engine.platform.tempDir = docs_ / "tmp";
    a.engine.platform.systemName = opt.config.systemName;
    a.config = opt.config;
    // A test never reaches the real services: addresses left at their defaults point at a
    // loopback port where nothing listens.
    const AppConfig defaults;
    // An address that a test has changed differs from its default and is kept. The replacement
    // ends in a slash only where the default does, so paths are joined to it in the same way.
    for (auto [field, def] : {std::pair{&AppConfig::parseControllerBase, &defaults.parseControllerBase},
                              std::pair{&AppConfig::parseRestBase, &defaults.parseRestBase},
                              std::pair{&AppConfig::qvBackEndBase, &defaults.qvBackEndBase},
                              std::pair{&AppConfig::qvFeedBase, &defaults.qvFeedBase},
                              std::pair{&AppConfig::promoFeedBase, &defaults.promoFeedBase}})
        if (a.config.*field == *def) a.config.*field = std::string("http://127.0.0.1:9") + (def->back() == '/' ? "/" : "");
    a.seed = opt.seed;
    app_ = std::make_unique<App>(std::move(a));
    recorder_ = app_->app.listen("", [this](const engine::Event& e) { appEvents_.push_back(e); });
    // Without start no frame runs here, and the test must start the app itself.
    if (opt.start) {
        app_->start();
        advance(1000.0 / 60.0);  // the first frame delivers the platform's start event
    }
}

// The recorder goes first, so nothing sent while the app shuts down is written to appEvents_. A
// temporary folder outlives the app, being released only with the members.
HeadlessApp::~HeadlessApp() {
    recorder_.reset();
    app_.reset();
}

bool HeadlessApp::tapNamed(const std::string& name) {
    auto* o = find(name);
    if (!o || !o->visibleInTree()) return false;
    double w = o->width(), h = o->height();
    // The offset runs from the anchor to the centre: for a width of 100, an anchorX of 0 gives 50,
    // 0.5 gives 0 and 1 gives -50.
    auto p = o->localToContent((0.5 - o->anchorX) * w, (0.5 - o->anchorY) * h);
    tap(p.x, p.y);
    return true;
}

std::vector<std::string> HeadlessApp::phases(const std::string& eventName) const {
    std::vector<std::string> out;
    for (auto& e : appEvents_)
        if (e.name == eventName) out.push_back(e.phase);
    return out;
}

std::vector<std::string> HeadlessApp::alertMessages() {
    std::vector<std::string> out;
    auto& alerts = engine().alerts();
    while (auto* a = alerts.current()) {
        // The text is copied before the press, which must take the alert away for the loop to end.
        out.push_back(a->title + ": " + a->message);
        alerts.press(0);
    }
    return out;
}
