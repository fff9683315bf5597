// The older display panels, by panel number and name: avatar chooser 4, awards 5, stats 8,
// recommended apps 9, settings 10; privacy and the sign-up advert by name.
#include "QV/Classes/Apps.h"
#include "QV/Classes/Avatar.h"
#include "QV/Classes/Awards.h"
#include "QV/Classes/Old/OldPanelTable.h"
#include "QV/Classes/Privacy.h"
#include "QV/Classes/Settings.h"
#include "QV/Classes/SignUpAd.h"
#include "QV/Classes/Stats.h"

namespace QV::Classes::Old {

namespace {
template <class Panel>
std::unique_ptr<OldPanel> make(App& app) {
    return std::make_unique<Panel>(app);
}
}  // namespace

const std::vector<OldPanelRow>& oldDisplayPanels() {
    static const std::vector<OldPanelRow> rows = {
        {4, "avatar", make<QVAvatar>},        {5, "awards", make<QVAwards>},   {8, "stats", make<QVStats>},
        {9, "apps", make<QVApps>},            {10, "settings", make<QVSettings>}, {0, "privacy", make<QVPrivacy>},
        {0, "signUpAd", make<QVSignUpAd>},
    };
    return rows;
}

}  // namespace QV::Classes::Old
