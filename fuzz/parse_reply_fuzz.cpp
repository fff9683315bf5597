// Fuzz target: the back-end controller's handling of Parse replies. The first byte picks the
// request the reply answers (and, by its top bit, an error status); the rest is the body.
// A logged-in parent with one child is in the family box before every input.
#include "QV/Classes/Models/ParseController.h"
#include "QV/Classes/Scores/Scores.h"
#include "ParseFuzzRig.h"

namespace {

using QV::Classes::Models::ParseController;

struct Rig : fuzzsupport::ParseAppRig {
    std::unique_ptr<ParseController> controller;
    std::unique_ptr<QV::Classes::Scores::Scores> scores;

    Rig() {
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
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Rig rig;
    rig.feed<ParseController::Reply, ParseController::Reply::Attach>(
        data, size, [](auto which, const auto& reply) { rig.controller->handleReply(which, reply); });
    return 0;
}
