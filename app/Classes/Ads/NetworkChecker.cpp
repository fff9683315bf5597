/*
 * Downloads the cross-promotion feed once per init() and reports the outcome only through the log.
 * The result passes through a chain of checks, from download to size, format and content, and the
 * first that fails logs its reason and ends the handling.
 */
#include "Classes/Ads/NetworkChecker.h"

#include "App.h"
#include "Classes/xpromo/crosspromo.h"

namespace Classes::Ads {

NetworkChecker::NetworkChecker(App& app) : Component(app), fetch_(app) {}

void NetworkChecker::init(const Params& p) {
    Component::init(p);
    // A repeated init() drops downloads still under way, so an earlier request does not report
    // alongside the new one.
    fetch_.cancelAll();
    const int id = xpromo::appIDOf(app_);
    fetch_.fetchFeed(xpromo::crosspromo::kFeedPath, xpromo::crosspromo::kFeedFile,
                     [id](const engine::Json& f) { return xpromo::isCrossPromoFeed(f, id); },
                     [this](const xpromo::PromoFetch::FeedResult& r) {
                         using S = xpromo::PromoFetch::FeedStatus;
                         if (r.status == S::NotFetched) {
                             app_.log("Network error - download failed");
                             return;
                         }
                         // Logged before the content is judged, so a feed that is then rejected
                         // still shows its size.
                         app_.log("Download complete, total bytes transferred: " + std::to_string(r.bytes));
                         if (r.status != S::Fetched) {
                             app_.log(r.status == S::TooLarge ? "the downloaded feed is larger than 1 MB"
                                      : r.status == S::NotJson ? "the downloaded feed is not JSON"
                                                               : "the downloaded feed is not a cross-promotion feed");
                             return;
                         }
                         auto it = r.feed.find("lastNetworkUpdate");
                         if (it == r.feed.end()) {
                             app_.log("no lastNetworkUpdate in the downloaded file");
                             return;
                         }
                         // A string is taken as it is because dump() would add quotation marks;
                         // any other type, such as a number, is logged as its JSON text.
                         app_.log((it->is_string() ? it->get<std::string>() : it->dump()) + " from the downloaded file");
                     });
}

void NetworkChecker::downloadJSON() {
    // Before init() there is no group, and the call does nothing.
    if (group) group->isVisible = true;
}

}  // namespace Classes::Ads
