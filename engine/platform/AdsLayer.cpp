#include "engine/platform/AdsLayer.h"

#include <algorithm>

namespace engine {

void AdsLayer::init(const std::string& provider, const std::string& unit) {
    provider_ = provider;
    initialised_ = true;
    requests_.push_back({"init", provider, "", unit});
}

void AdsLayer::setCurrentProvider(const std::string& provider) {
    provider_ = provider;
    requests_.push_back({"setCurrentProvider", provider});
}

void AdsLayer::show(const std::string& kind, const std::string& unit, double x, double y) {
    requests_.push_back({"show", provider_, kind, unit, x, y});
    bannerVisible_ = kind == "banner";
}

void AdsLayer::hide() {
    requests_.push_back({"hide", provider_});
    bannerVisible_ = false;
}

size_t AdsLayer::count(const std::string& action, const std::string& kind) const {
    return std::count_if(requests_.begin(), requests_.end(), [&](const AdRequest& r) {
        return r.action == action && (kind.empty() || r.kind == kind);
    });
}

}  // namespace engine
