// Fuzz target: the back-end controller's handling of Parse replies. The first byte picks the
// request the reply answers (and, by its top bit, an error status); the rest is the body.
// A logged-in parent with one child is in the family box before every input.
#include "App.h"
#include "QV/Classes/Models/KeyStore.h"
#include "QV/Classes/Models/ParseController.h"
#include "QV/Classes/Scores/Scores.h"
#include "QV/QVGlobals.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace {

using QV::Classes::Models::ParseController;

struct Rig {
    std::filesystem::path dir;
    std::unique_ptr<App> app;
    std::unique_ptr<QV::QVGlobals> globals;
    std::unique_ptr<ParseController> controller;
    std::unique_ptr<QV::Classes::Scores::Scores> scores;
    nlohmann::json start;

    Rig() {
        dir = std::filesystem::temp_directory_path() / ("parse-reply-fuzz-" + std::to_string(::getpid()));
        AppOptions a;
        a.engine.headless = true;
        a.engine.platform.documentsDir = dir / "documents";
        a.engine.platform.cachesDir = dir / "caches";
        a.engine.platform.tempDir = dir / "tmp";
        // Follow-up requests go to a loopback port where nothing listens.
        a.config.parseControllerBase = "http://127.0.0.1:9";
        a.config.parseRestBase = "http://127.0.0.1:9";
        a.seed = 1;
        app = std::make_unique<App>(std::move(a));
        app->engine().log().setEcho(false);
        globals = std::make_unique<QV::QVGlobals>(*app, std::make_unique<QV::Classes::Models::MemoryKeyStore>());
        globals->setUp();
        controller = std::make_unique<ParseController>(*app, *globals);
        controller->init({.scene = &app->app, .disp = &app->engine().stage()});
        scores = std::make_unique<QV::Classes::Scores::Scores>(*app);
        scores->init({.scene = &app->app, .disp = &app->engine().stage()});
        auto& qv = *app->qvSettings;
        qv["userName"] = "kim";
        qv["userPassword"] = "pw";
        qv["userObjectId"] = "u1";
        qv["isLoggedIn"] = true;
        qv["childrensObjects"] = nlohmann::json::array({nlohmann::json::array({"Ann", 3, 2, "c1", "girl"})});
        qv["activeChild"] = 1;
        start = qv.data();
    }
    ~Rig() {
        scores.reset();
        controller.reset();
        globals.reset();
        app.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Rig rig;
    if (size < 1) return 0;
    constexpr int kReplies = static_cast<int>(ParseController::Reply::Attach) + 1;
    auto which = static_cast<ParseController::Reply>((data[0] & 0x7f) % kReplies);
    engine::HttpReply reply;
    reply.status = (data[0] & 0x80) ? 400 : 200;
    reply.body.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
    rig.app->qvSettings->data() = rig.start;
    rig.controller->handleReply(which, reply);
    rig.app->engine().http().cancelAll();
    rig.app->engine().log().clear();
    return 0;
}
