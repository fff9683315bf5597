/*
 * Fetches promotion feeds and pictures over HTTP into the temporary folder, and holds the checks
 * on names, links and app numbers that go with them. Feeds and pictures both go through send(),
 * which records each request in pending_ until its reply arrives, so that cancelAll() and the
 * destructor can stop what is still open. A feed must pass the size, JSON and shape tests, in that
 * order, before it is written to disk and handed on.
 */
#include "Classes/xpromo/PromoFetch.h"

#include "App.h"
#include "engine/base/JsonRead.h"
#include "engine/store/Box.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Classes::xpromo {

namespace fs = std::filesystem;

// Accepts a bare file name only, since the result is appended to a folder path. Any ".." is
// refused, even inside a name such as "a..b.png".
bool isPlainFileName(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos) return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and would
        // count as control characters.
        auto u = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || u < 0x20 || u == 0x7f;
    });
}

bool isOpenableLink(const std::string& url) {
    auto colon = url.find("://");
    if (colon == std::string::npos || colon + 3 >= url.size()) return false;
    if (std::any_of(url.begin(), url.end(), [](char c) {
            auto u = static_cast<unsigned char>(c);
            return u <= 0x20 || u == 0x7f;
        }))
        return false;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme == "https" || scheme == "itms-apps" || scheme == "market";
}

std::string appEntryKey(int appID) { return "app" + std::to_string(appID); }

int appIDOf(App& app) {
    double id = app.ztSettings ? app.ztSettings->getNumber("appID", 1) : 1;
    // Anything that is not a whole number from 0 to 1e9 falls back to 1: 2.5, -3 and NaN all give
    // 1. The upper bound also keeps the cast within the range of int.
    if (!std::isfinite(id) || id < 0 || id > 1e9 || id != std::floor(id)) return 1;
    return static_cast<int>(id);
}

// For app number 7 the feed must hold an object under "app7"; other entries are not looked at.
bool isCrossPromoFeed(const engine::Json& feed, int appID) {
    return engine::jsonread::object(feed, appEntryKey(appID)) != nullptr;
}

PromoFetch::PromoFetch(App& app) : app_(app) {}

PromoFetch::~PromoFetch() { cancelAll(); }

void PromoFetch::cancelAll() {
    for (auto id : pending_) app_.engine().http().cancel(id);
    pending_.clear();
}

fs::path PromoFetch::folder() const { return app_.engine().platform().tempDir(); }

engine::HttpRequestId PromoFetch::send(engine::HttpRequest req,
                                       std::function<void(const engine::HttpReply&)> onReply) {
    // The id is known only once request() returns; replies always come later, on the loop.
    auto id = std::make_shared<engine::HttpRequestId>(0);
    *id = app_.engine().http().request(std::move(req), [this, id, onReply = std::move(onReply)](const engine::HttpReply& r) {
        // Taken off the list before onReply runs, so a callback that starts the next request finds
        // this one already gone.
        pending_.erase(std::remove(pending_.begin(), pending_.end(), *id), pending_.end());
        onReply(r);
    });
    pending_.push_back(*id);
    return *id;
}

void PromoFetch::fetchFeed(const std::string& path, const std::string& cacheName, Shape shape,
                           std::function<void(const FeedResult&)> done) {
    engine::HttpRequest req;
    req.url = app_.config().promoFeedBase + path;
    req.maxReplyBytes = kMaxFeedBytes;
    send(std::move(req), [this, cacheName, shape = std::move(shape), done = std::move(done)](const engine::HttpReply& r) {
        FeedResult result;
        result.httpStatus = r.status;
        result.error = r.error;
        result.bytes = r.body.size();
        // Only the size error gets a status of its own; other failures keep the result's initial
        // status, with the details in httpStatus and error.
        if (!r.ok()) {
            if (r.error == engine::kTooLargeError) result.status = FeedStatus::TooLarge;
            done(result);
            return;
        }
        // The limit is checked again on the body itself, and before parsing, so an oversized text
        // never reaches the parser.
        if (r.body.size() > kMaxFeedBytes) {
            result.status = FeedStatus::TooLarge;
            done(result);
            return;
        }
        auto feed = engine::jsonread::parse(r.body);
        if (!feed) {
            result.status = FeedStatus::NotJson;
            done(result);
            return;
        }
        // The caller decides what a usable feed looks like. The test comes before the write, so a
        // rejected feed does not replace the stored copy.
        if (!shape(*feed)) {
            result.status = FeedStatus::WrongShape;
            done(result);
            return;
        }
        std::error_code ec;
        fs::create_directories(folder(), ec);
        std::string why;
        // The name is tested first, so a bad one writes nothing. A failed write is only logged:
        // the feed is in memory and still counts as fetched.
        if (!isPlainFileName(cacheName) || !engine::writeFileAtomically(folder() / cacheName, r.body, &why))
            app_.log("could not save " + cacheName + " in the temporary folder");
        result.status = FeedStatus::Fetched;
        result.feed = std::move(*feed);
        done(result);
    });
}

void PromoFetch::downloadPic(const std::string& url, const std::string& name, std::function<void(bool)> done) {
    if (!isPlainFileName(name)) {
        app_.log("picture name refused: it would leave the temporary folder");
        // A refused name calls done at once, before this method returns, whereas a sent request
        // reports later from its reply.
        done(false);
        return;
    }
    engine::HttpRequest req;
    req.url = url;
    req.downloadTo = folder() / name;
    req.maxReplyBytes = engine::kPictureLimitBytes;
    send(std::move(req), [done = std::move(done)](const engine::HttpReply& r) { done(r.ok()); });
}

}  // namespace Classes::xpromo
