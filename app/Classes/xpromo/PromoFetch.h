#pragma once
// Not loaded by the running app; fetches the maker's promotion feeds and their pictures into the temporary folder, for the
// cross-promotion and sign-up promotion loaders. A saved feed or picture is replaced only by
// a good one: a 2xx answer, and for a feed JSON of the shape its reader expects.
#include "engine/event/Event.h"
#include "engine/net/Http.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class App;

namespace Classes::xpromo {

// A name that stays inside the folder it is joined to: not empty, no folder separator, no "..".
bool isPlainFileName(const std::string& name);

// Only secure pages and the stores' own links from a feed are opened.
bool isOpenableLink(const std::string& url);

// The cross-promotion feed's entry key for an app number: "app" followed by the number.
std::string appEntryKey(int appID);
// ztSettings.appID as a whole number (1 when it is unset or not a sensible number).
int appIDOf(App& app);
// A cross-promotion feed: a JSON object whose entry for the app is an object.
bool isCrossPromoFeed(const engine::Json& feed, int appID);

class PromoFetch {
public:
    enum class FeedStatus {
        Fetched,     // a good feed arrived and replaced the saved copy
        NotFetched,  // no answer, or an answer other than 2xx
        TooLarge,    // the body is beyond kMaxFeedBytes: not even parsed
        NotJson,     // the body is not JSON
        WrongShape,  // JSON, but not of the shape the reader expects
    };
    struct FeedResult {
        FeedStatus status = FeedStatus::NotFetched;
        engine::Json feed;   // the parsed feed when Fetched
        size_t bytes = 0;    // bytes of the body that came
        long httpStatus = 0;
        std::string error;   // the transport's error, when there was no answer
    };
    using Shape = std::function<bool(const engine::Json&)>;
    // The feeds are a few kilobytes; parsing a body of many megabytes (deeply nested, say)
    // would hold up the event loop for seconds.
    static constexpr size_t kMaxFeedBytes = 1024 * 1024;

    explicit PromoFetch(App& app);
    // Pending downloads are dropped: no callback runs after this.
    ~PromoFetch();
    PromoFetch(const PromoFetch&) = delete;
    PromoFetch& operator=(const PromoFetch&) = delete;

    // GETs the feed site's path. A 2xx answer whose body is JSON that shape accepts is saved
    // as cacheName in the temporary folder (through a temporary file and a rename); anything
    // else leaves the saved copy as it was. done runs once, on the event loop.
    void fetchFeed(const std::string& path, const std::string& cacheName, Shape shape,
                   std::function<void(const FeedResult&)> done);
    // GETs url into name in the temporary folder through a temporary file that replaces the
    // old picture only on a 2xx answer. done(true) once the picture has arrived.
    void downloadPic(const std::string& url, const std::string& name, std::function<void(bool)> done);

    void cancelAll();
    bool busy() const { return !pending_.empty(); }
    // The temporary folder the feeds and pictures are kept in.
    std::filesystem::path folder() const;

private:
    engine::HttpRequestId send(engine::HttpRequest req, std::function<void(const engine::HttpReply&)> onReply);

    App& app_;
    std::vector<engine::HttpRequestId> pending_;
};

}  // namespace Classes::xpromo
