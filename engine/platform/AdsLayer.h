#pragma once
// Our own advertising layer: it takes the requests an ad plug-in would (set-up, current
// provider, show a banner or an interstitial, hide) and records them. On the desktop a shown
// banner is drawn as a strip by whoever reads bannerVisible().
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

class AdsLayer {
public:
    void init(const std::string& provider, const std::string& unit);
    void setCurrentProvider(const std::string& provider);
    void show(const std::string& kind, const std::string& unit, double x = 0, double y = 0);
    void hide();

    const std::vector<AdRequest>& requests() const { return requests_; }
    size_t count(const std::string& action, const std::string& kind = "") const;
    bool bannerVisible() const { return bannerVisible_; }
    bool initialised() const { return initialised_; }
    void clear() { requests_.clear(); }

private:
    std::vector<AdRequest> requests_;
    std::string provider_;
    bool bannerVisible_ = false;
    bool initialised_ = false;
};

}  // namespace engine
