/*
 * Fills the box "crosspromo" from the feed in one chain: load opens the box and asks for the feed,
 * fill keeps this app's entry, and nextPicture downloads the pictures one at a time by number.
 * writeKeys runs after each arrival and saves at once, so a chain that stops midway keeps the
 * pictures already done. crossPromo_ is opened only in load, which therefore has to run before
 * anything uses the box. Feed values go through readPicture, which drops wrong types and reports
 * them.
 */
#include "Classes/xpromo/crosspromo.h"

#include "App.h"
#include "engine/base/JsonRead.h"

namespace Classes::xpromo {

namespace {
// Feed and box keys carry the picture number in the middle: key("x", 3, "Position") is
// "x3Position".
std::string key(const char* prefix, int i, const char* suffix) { return prefix + std::to_string(i) + suffix; }
}  // namespace

crosspromo::crosspromo(App& app) : app_(app), fetch_(app) {}

std::string crosspromo::pictureFile(int i) { return "ad-" + std::to_string(i) + ".png"; }

void crosspromo::load() {
    // Must come first: a callback left from an earlier load would write into the newly opened box
    // and run a second chain beside the new one.
    fetch_.cancelAll();
    crossPromo_ = app_.openBox("crosspromo");
    appID_ = appIDOf(app_);
    const int id = appID_;
    fetch_.fetchFeed(kFeedPath, kFeedFile, [id](const engine::Json& f) { return isCrossPromoFeed(f, id); },
                     [this](const PromoFetch::FeedResult& r) {
                         switch (r.status) {
                         case PromoFetch::FeedStatus::Fetched:
                             if (const auto* entry = entryOf(r.feed, appID_)) fill(*entry);
                             return;
                         // The failure branches return without calling fill, so the box keeps what
                         // load read into it.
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
    // Copied because the result is only lent to the callback, while the downloads read the entry
    // long after it returns.
    entry_ = entry;
    nextPicture(1);
}

const engine::Json* crosspromo::entryOf(const engine::Json& feed, int appID) {
    return engine::jsonread::object(feed, appEntryKey(appID));
}

crosspromo::Picture crosspromo::readPicture(const engine::Json& entry, int i) {
    namespace jr = engine::jsonread;
    Picture p;
    if (auto url = jr::str(entry, key("image", i, "DownloadURL")); url && !url->empty()) p.downloadURL = std::move(url);
    p.keys[key("image", i, "")] = pictureFile(i);
    struct Copy {
        std::string from, to;
        bool number;
    };
    // For picture 3, "x3Position" is copied to "image3X" and "image3LinkURL" to "image3Url"; the
    // app name keeps its key.
    const Copy copies[] = {
        {key("image", i, "AppName"), key("image", i, "AppName"), false},
        {key("x", i, "Position"), key("image", i, "X"), true},
        {key("y", i, "Position"), key("image", i, "Y"), true},
        {key("image", i, "LinkURL"), key("image", i, "Url"), false},
    };
    for (const auto& c : copies) {
        // Indexing creates the key as null even when the entry has no value, which is how
        // writeKeys learns which old box keys to erase.
        auto& to = p.keys[c.to];
        if (c.number) {
            if (auto n = jr::num(entry, c.from)) to = *n;
        } else if (auto t = jr::str(entry, c.from)) {
            to = std::move(*t);
        }
        // Only a value that is present and was turned down counts as a problem; a missing or null
        // one is left out silently.
        const auto* given = jr::member(entry, c.from);
        if (to.is_null() && given && !given->is_null())
            p.problems.push_back("cross-promotion feed: " + c.from + " is not " + (c.number ? "a number" : "a text") +
                                 "; left out");
    }
    return p;
}

// One picture after the other, in the order of their numbers; a picture that cannot be
// fetched does not hold up the ones after it.
void crosspromo::nextPicture(int i) {
    // Picture 14 ends the chain.
    if (i > kPictures) return;
    auto url = readPicture(entry_, i).downloadURL;
    if (!url) {
        app_.log("cross-promotion picture " + std::to_string(i) + " has no address; skipped");
        nextPicture(i + 1);
        return;
    }
    // The next download starts from this callback, so no two pictures are on their way at once.
    fetch_.downloadPic(*url, pictureFile(i), [this, i](bool arrived) {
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
    auto picture = readPicture(entry_, i);
    // A missing key leaves its box key without a value; so does one of the wrong type.
    for (auto& [k, v] : picture.keys.items()) {
        // Erasing matters when an earlier feed had a value: a new picture must not keep the old
        // link or place.
        if (v.is_null())
            box.erase(k);
        else
            box[k] = v;
    }
    for (const auto& line : picture.problems) app_.log(line);
    box.setSync(false);
    if (!box.save()) app_.log("could not save the box crosspromo");
}

}  // namespace Classes::xpromo
