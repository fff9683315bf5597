// The promotion feed readers over arbitrary reply bodies: the body is parsed the way a fetched
// feed is (refused beyond the feed limit), then read as a cross-promotion feed and as a sign-up
// promotion feed. Nothing may throw or crash, and what the readers hand on has the types the
// box and the downloads expect.
#include "Classes/qvpromo.h"
#include "Classes/xpromo/PromoFetch.h"
#include "Classes/xpromo/crosspromo.h"
#include "engine/base/JsonRead.h"
#include "engine/store/Box.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

void readCrossPromotion(const engine::Json& feed) {
    using Classes::xpromo::crosspromo;
    for (int appID : {1, 2}) {
        const auto* entry = crosspromo::entryOf(feed, appID);
        check((entry != nullptr) == Classes::xpromo::isCrossPromoFeed(feed, appID));
        if (!entry) continue;
        check(entry->is_object());
        engine::Box box("crosspromo");
        for (int i = 1; i <= crosspromo::kPictures; ++i) {
            auto p = crosspromo::readPicture(*entry, i);
            check(!p.downloadURL || !p.downloadURL->empty());
            check(p.keys.is_object() && p.keys.size() == 5);
            for (auto& [k, v] : p.keys.items()) {
                bool number = k.back() == 'X' || k.back() == 'Y';
                check(v.is_null() || (number ? v.is_number() : v.is_string()));
                if (!v.is_null()) box[k] = v;
            }
        }
        box.data().dump();
    }
}

void readSignUpPromotion(const engine::Json& feed) {
    auto records = Classes::qvpromo::recordsOf(feed);
    check(!feed.is_array() || records.count + records.skipped == feed.size());
    check((records.first != nullptr) == (records.count > 0));
    if (!records.first) return;
    check(records.first->is_object());
    for (const char* key : {"backgroundUrl", "joinBtn", "noBtn"}) {
        auto url = Classes::qvpromo::addressOf(*records.first, key);
        check(!url || !url->empty());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > Classes::xpromo::PromoFetch::kMaxFeedBytes) return 0;
    auto feed = engine::jsonread::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!feed) return 0;
    readCrossPromotion(*feed);
    readSignUpPromotion(*feed);
    return 0;
}
