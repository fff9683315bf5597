#include "Classes/xpromo/crosspromo.h"

#include "App.h"

namespace Classes::xpromo {

namespace {
std::string key(const char* prefix, int i, const char* suffix) { return prefix + std::to_string(i) + suffix; }
}  // namespace

crosspromo::crosspromo(App& app) : app_(app), fetch_(app) {}

std::string crosspromo::pictureFile(int i) { return "ad-" + std::to_string(i) + ".png"; }

void crosspromo::load() {
    fetch_.cancelAll();
    crossPromo_ = std::make_unique<engine::Box>(app_.documentsDir(), "crosspromo");
    appID_ = appIDOf(app_);
    const int id = appID_;
    fetch_.fetchFeed(kFeedPath, kFeedFile, [id](const engine::Json& f) { return isCrossPromoFeed(f, id); },
                     [this](const PromoFetch::FeedResult& r) {
                         switch (r.status) {
                         case PromoFetch::FeedStatus::Fetched: fill(r.feed[appEntryKey(appID_)]); return;
                         case PromoFetch::FeedStatus::NotFetched: app_.log("Error - no connection?"); return;
                         case PromoFetch::FeedStatus::TooLarge:
                             app_.log("cross-promotion feed is larger than 1 MB; the box is kept as it was");
                             return;
                         case PromoFetch::FeedStatus::NotJson:
                             app_.log("cross-promotion feed is not JSON; the box is kept as it was");
                             return;
                         case PromoFetch::FeedStatus::WrongShape:
                             app_.log("cross-promotion feed has no entry for app " + std::to_string(appID_) +
                                      "; the box is kept as it was");
                             return;
                         }
                     });
}

void crosspromo::fill(const engine::Json& entry) {
    entry_ = entry;
    nextPicture(1);
}

// One picture after the other, in the order of their numbers; a picture that cannot be
// fetched does not hold up the ones after it.
void crosspromo::nextPicture(int i) {
    if (i > kPictures) return;
    auto it = entry_.find(key("image", i, "DownloadURL"));
    if (it == entry_.end() || !it->is_string() || it->get<std::string>().empty()) {
        app_.log("cross-promotion picture " + std::to_string(i) + " has no address; skipped");
        nextPicture(i + 1);
        return;
    }
    fetch_.downloadPic(it->get<std::string>(), pictureFile(i), [this, i](bool arrived) {
        if (arrived) {
            writeKeys(i);
        } else {
            app_.log("Network error - download failed");
        }
        nextPicture(i + 1);
    });
}

// The box names a picture only once it has arrived, so the pop-up never shows a name whose
// file is not there (or is an older picture under a newer name and link).
void crosspromo::writeKeys(int i) {
    auto& box = *crossPromo_;
    box[key("image", i, "")] = pictureFile(i);
    struct Copy {
        std::string from, to;
        bool number;
    };
    const Copy copies[] = {
        {key("image", i, "AppName"), key("image", i, "AppName"), false},
        {key("x", i, "Position"), key("image", i, "X"), true},
        {key("y", i, "Position"), key("image", i, "Y"), true},
        {key("image", i, "LinkURL"), key("image", i, "Url"), false},
    };
    for (const auto& c : copies) {
        auto it = entry_.find(c.from);
        bool fits = it != entry_.end() && (c.number ? it->is_number() : it->is_string());
        if (fits) {
            box[c.to] = *it;
            continue;
        }
        // A missing key leaves its box key without a value; so does one of the wrong type.
        box.erase(c.to);
        if (it != entry_.end() && !it->is_null())
            app_.log("cross-promotion feed: " + c.from + " is not " + (c.number ? "a number" : "a text") + "; left out");
    }
    box.setSync(false);
    if (!box.save()) app_.log("could not save the box crosspromo");
}

}  // namespace Classes::xpromo
