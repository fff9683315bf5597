/*
 * Keeps a record of ad requests in call order, along with the state they lead to: current
 * provider, banner visibility and available ads. Answers travel the other way, from report() to
 * the listener that init() stored under the provider's name.
 */
#include "platform/AdsLayer.h"

#include <algorithm>

namespace engine {

void AdsLayer::init(const std::string& provider, const std::string& unit, AdListener listener) {
    provider_ = provider;
    initialised_ = true;
    // Setting up again without a listener removes the earlier one, so report() then returns false.
    if (listener) listeners_[provider] = std::move(listener);
    else listeners_.erase(provider);
    requests_.push_back({"init", provider, "", unit});
}

void AdsLayer::setCurrentProvider(const std::string& provider) {
    provider_ = provider;
    requests_.push_back({"setCurrentProvider", provider});
}

void AdsLayer::show(const std::string& kind, const std::string& unit, double x, double y) {
    requests_.push_back({"show", provider_, kind, unit, x, y});
    // Any other kind, an interstitial say, also marks the banner as gone.
    bannerVisible_ = kind == "banner";
}

void AdsLayer::hide() {
    requests_.push_back({"hide", provider_});
    bannerVisible_ = false;
}

bool AdsLayer::isAdAvailable(const std::string& kind) const { return available_.count({provider_, kind}) > 0; }

void AdsLayer::setAvailable(const std::string& provider, const std::string& kind, bool available) {
    if (available) available_.insert({provider, kind});
    else available_.erase({provider, kind});
}

bool AdsLayer::report(const AdEvent& event) {
    auto it = listeners_.find(event.provider);
    if (it == listeners_.end()) return false;
    // A copy: the listener may set the provider up again, which replaces the stored one.
    AdListener listener = it->second;
    listener(event);
    return true;
}

size_t AdsLayer::count(const std::string& action, const std::string& kind) const {
    return std::count_if(requests_.begin(), requests_.end(), [&](const AdRequest& r) {
        // An empty kind matches all: after two banners and one interstitial, count("show") is 3
        // and count("show", "banner") is 2.
        return r.action == action && (kind.empty() || r.kind == kind);
    });
}

}  // namespace engine
