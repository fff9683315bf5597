#pragma once
// Our own advertising layer: it takes the requests an ad plug-in would (set-up, current
// provider, show a banner, an interstitial or a video, hide) and records them. On the desktop
// a shown banner is drawn as a strip by whoever reads bannerVisible(). What a provider answers
// to its set-up reaches the listener given there, by report().
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

struct AdRequest {
    std::string action{};  // "init", "setCurrentProvider", "show", "hide"
    std::string provider{};
    std::string kind{};    // "banner", "interstitial"
    std::string unit{};
    double x = 0, y = 0;
};

// A provider's answer about its set-up or its ads.
struct AdEvent {
    std::string provider{};
    std::string phase{};     // "init", "loaded", ...
    bool isError = false;
    std::string response{};  // the provider's own text
};
using AdListener = std::function<void(const AdEvent&)>;

class AdsLayer {
public:
    // listener hears the provider's answers from now on (it replaces an earlier one).
    void init(const std::string& provider, const std::string& unit, AdListener listener = {});
    void setCurrentProvider(const std::string& provider);
    void show(const std::string& kind, const std::string& unit, double x = 0, double y = 0);
    void hide();
    // Whether the current provider holds an ad of that kind ready to show. The desktop has
    // none unless one is made available.
    bool isAdAvailable(const std::string& kind) const;
    void setAvailable(const std::string& provider, const std::string& kind, bool available);
    // Delivers a provider's answer to the listener its set-up gave; false when there is none.
    bool report(const AdEvent& event);

    const std::vector<AdRequest>& requests() const { return requests_; }
    size_t count(const std::string& action, const std::string& kind = "") const;
    bool bannerVisible() const { return bannerVisible_; }
    bool initialised() const { return initialised_; }
    const std::string& currentProvider() const { return provider_; }
    void clear() { requests_.clear(); }

private:
    std::vector<AdRequest> requests_;
    std::string provider_;
    std::map<std::string, AdListener> listeners_;
    std::set<std::pair<std::string, std::string>> available_;  // (provider, kind)
    bool bannerVisible_ = false;
    bool initialised_ = false;
};

}  // namespace engine
