/*
 * Builds the button in a group of its own; each tap looks up the store page for the current
 * platform setting and opens it.
 */
#include "Classes/Settings/MoreGames.h"

#include "App.h"

namespace Classes::Settings {

void MoreGames::init(const Params& p) {
    Component::init(p);
    build({.name = "moreGamesBtn", .image = "more-games-btn.png", .label = "More Games", .fx = 0.4, .fy = 0.65,
           .scale = 0.9, .ownGroup = true});
    onTapDo([this] {
        std::string url = developerPage();
        if (!url.empty()) app_.engine().platform().openURL(url);
    });
}

// The match is exact; any other platform name gives an empty string, and the tap then opens
// nothing.
std::string MoreGames::developerPage() const {
    const std::string platform = app_.ztSettings->getString("platformName");
    if (platform == "iOS") return app_.config().moreGamesIOS;
    if (platform == "Gplay") return app_.config().moreGamesGplay;
    return "";
}

}  // namespace Classes::Settings
