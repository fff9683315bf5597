/*
 * Runs a chain of requests: the feed first, then one picture after another, each started from the
 * callback of the one before. load() checks the feed and keeps a copy of its first record;
 * nextPicture() walks the fixed picture table against that copy. A feed that fails ends the chain
 * with a log line, but a picture that fails or has no address is passed over.
 */
#include "Classes/qvpromo.h"

#include "App.h"
#include "engine/base/JsonRead.h"

namespace Classes {

namespace {
// Pairs a key of the feed record, which holds the picture's address, with the file name it is
// stored under.
struct Picture {
    const char* key;
    const char* file;
};
constexpr Picture kPictures[] = {{"backgroundUrl", "promo.png"}, {"joinBtn", "join.png"}, {"noBtn", "no.png"}};
}  // namespace

qvpromo::qvpromo(App& app) : app_(app), fetch_(app) {}

void qvpromo::load() {
    // Dropping the old requests first keeps an earlier chain from carrying on beside the new one
    // and sharing record_ with it.
    fetch_.cancelAll();
    // An empty list is a feed with no records; a list with elements but no record is not one.
    auto isFeed = [](const engine::Json& f) { return f.is_array() && (f.empty() || recordsOf(f).first); };
    fetch_.fetchFeed(kFeedPath, kFeedFile, isFeed,
                     [this](const xpromo::PromoFetch::FeedResult& r) {
                         using S = xpromo::PromoFetch::FeedStatus;
                         if (r.status == S::NotFetched) {
                             app_.log("Error - no connection?");
                             return;
                         }
                         if (r.status != S::Fetched) {
                             app_.log(r.status == S::TooLarge ? "sign-up promotion feed is larger than 1 MB; nothing downloaded"
                                      : r.status == S::NotJson ? "sign-up promotion feed is not JSON; nothing downloaded"
                                                               : "sign-up promotion feed is not a list of records; nothing downloaded");
                             return;
                         }
                         // The shape test lets an empty array through, so it is handled here,
                         // before a first record is needed.
                         if (r.feed.empty()) {
                             app_.log("no records found");
                             return;
                         }
                         auto records = recordsOf(r.feed);
                         if (!records.first) return;  // the feed's shape has ruled this out
                         if (records.skipped)
                             app_.log("sign-up promotion feed: " + std::to_string(records.skipped) +
                                      " elements that are not records skipped");
                         app_.log("number of reords:" + std::to_string(records.count));
                         // Copied because records.first points into the feed of this result, while
                         // the picture callbacks need the record later.
                         record_ = *records.first;
                         nextPicture(0);
                     });
}

// For [3, {A}, "x", {B}] this gives count 2, skipped 2 and first pointing at {A}. The pointer is
// good only while the caller's feed lives unchanged. A feed that is not an array gives zero counts
// and null.
qvpromo::Records qvpromo::recordsOf(const engine::Json& feed) {
    Records out;
    if (!feed.is_array()) return out;
    for (const auto& element : feed) {
        if (!element.is_object()) {
            ++out.skipped;
            continue;
        }
        if (!out.first) out.first = &element;
        ++out.count;
    }
    return out;
}

// An empty text is treated like a missing one, so the caller has one case to skip.
std::optional<std::string> qvpromo::addressOf(const engine::Json& record, const char* key) {
    auto url = engine::jsonread::str(record, key);
    if (!url || url->empty()) return std::nullopt;
    return url;
}

void qvpromo::nextPicture(size_t k) {
    // Ends the chain once k has passed the last table entry.
    if (k >= std::size(kPictures)) return;
    const Picture& p = kPictures[k];
    auto url = addressOf(record_, p.key);
    if (!url) {
        app_.log(std::string("sign-up promotion feed: no address for ") + p.key + "; skipped");
        nextPicture(k + 1);
        return;
    }
    app_.log(*url);
    fetch_.downloadPic(*url, p.file, [this, k](bool arrived) {
        app_.log(arrived ? "its downloading" : "Network error - download failed");
        // Goes on whether or not the picture arrived, so one failed download does not hold back
        // the rest.
        nextPicture(k + 1);
    });
}

}  // namespace Classes
