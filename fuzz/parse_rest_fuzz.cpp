// Fuzz target: the REST client's handling of Parse replies. The first byte picks the request
// the reply answers (and, by its top bit, an error status); the rest is the body. A parent
// with one child is in the family box before every input; follow-up requests (the e-mail after
// a sign-up, the record after an upload) go nowhere.
#include "QV/Classes/Models/Parse.h"
#include "ParseFuzzRig.h"

namespace {

using QV::Classes::Models::Parse;

struct Rig : fuzzsupport::ParseAppRig {
    std::unique_ptr<Parse> rest;

    Rig() {
        rest = std::make_unique<Parse>(*app, globals.get());
        auto& qv = *app->qvSettings;
        qv["userId"] = "u7";
        qv["childrensObjects"] = nlohmann::json::array({nlohmann::json::array({"Ann", nullptr, 2, "c1", "girl"})});
        qv["activeChild"] = 1;
        start = qv.data();
    }
    ~Rig() { rest.reset(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Rig rig;
    rig.feed<Parse::Reply, Parse::Reply::StoredFile>(
        data, size, [](auto which, const auto& reply) { rig.rest->handleReply(which, reply); });
    return 0;
}
