#pragma once
// Not loaded by the running app; fetches the cross-promotion feed and logs the feed's lastNetworkUpdate: a check that the
// maker's site is reachable and what it last published. It draws nothing.
#include "Classes/Component.h"
#include "Classes/xpromo/PromoFetch.h"

namespace Classes::Ads {

class NetworkChecker : public Component {
public:
    explicit NetworkChecker(App& app);
    // Makes the (empty) group in params.disp and starts the download of the feed.
    void init(const Params& p) override;
    // Only makes the group visible.
    void downloadJSON();
    bool busy() const { return fetch_.busy(); }

private:
    xpromo::PromoFetch fetch_;
};

}  // namespace Classes::Ads
