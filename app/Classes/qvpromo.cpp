#include "Classes/qvpromo.h"

#include "App.h"

namespace Classes {

namespace {
struct Picture {
    const char* key;
    const char* file;
};
constexpr Picture kPictures[] = {{"backgroundUrl", "promo.png"}, {"joinBtn", "join.png"}, {"noBtn", "no.png"}};
}  // namespace

qvpromo::qvpromo(App& app) : app_(app), fetch_(app) {}

void qvpromo::load() {
    fetch_.cancelAll();
    fetch_.fetchFeed(kFeedPath, kFeedFile, [](const engine::Json& f) { return f.is_array(); },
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
                         if (r.feed.empty()) {
                             app_.log("no records found");
                             return;
                         }
                         app_.log("number of reords:" + std::to_string(r.feed.size()));
                         record_ = r.feed.front();
                         if (!record_.is_object()) {
                             app_.log("sign-up promotion feed: the first record is not an object; nothing downloaded");
                             return;
                         }
                         nextPicture(0);
                     });
}

void qvpromo::nextPicture(size_t k) {
    if (k >= std::size(kPictures)) return;
    const Picture& p = kPictures[k];
    auto it = record_.find(p.key);
    if (it == record_.end() || !it->is_string() || it->get<std::string>().empty()) {
        app_.log(std::string("sign-up promotion feed: no address for ") + p.key + "; skipped");
        nextPicture(k + 1);
        return;
    }
    const std::string url = it->get<std::string>();
    app_.log(url);
    fetch_.downloadPic(url, p.file, [this, k](bool arrived) {
        app_.log(arrived ? "its downloading" : "Network error - download failed");
        nextPicture(k + 1);
    });
}

}  // namespace Classes
