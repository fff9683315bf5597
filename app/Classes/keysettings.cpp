/*
 * Fills the settings record in layers, where a later write wins over an earlier one. The loaded
 * file comes first, then the platform name, the constants, the defaults for keys still without a
 * value, and last the values reset or derived at each start. Analytics is started between the
 * platform name and the constants, because its key is picked by that name. A damaged file or a
 * failed save is logged and the start goes on.
 */
#include "Classes/keysettings.h"

#include "App.h"

namespace Classes {

namespace {

using engine::Json;

// Written at every start.
Json constants(const AppConfig& c) {
    return {
        {"appName", "Pemdor Grade 3"},
        {"appID", 1},
        {"appItunesAppNumber", c.appItunesAppNumber},
        {"gplayId", c.gplayId},
        {"training", "all"},
        {"font", "GROBOLD"},
        {"numberOfQuestionsNeededForReward", 500},
        {"adsTurnedOn", true},
        {"adsMultiplier", 8},
        {"isAmazonApp", false},
        {"isSamsungApp", false},
        {"admobIdIOSBanner", c.admobIdIOSBanner},
        {"admobIdIOSInterstitual", c.admobIdIOSInterstitual},
        {"admobIdGplayBanner", c.admobIdGplayBanner},
        {"admobIdGplayInterstitual", c.admobIdGplayInterstitual},
        {"GAKey", c.GAKey},
        {"GASKey", c.GASKey},
        {"GAVersion", "1.0"},
        {"rateMeIsOn", false},
        {"rateMeMultiplier", 7},
    };
}

// Written only where the key has no value.
const Json& defaults() {
    static const Json d = {
        {"music", true},       {"soundfx", true}, {"moreGamesShowing", false}, {"fullScreenPopUp", false},
        {"gameplays", 0},      {"rewardsArray", Json::array()},
    };
    return d;
}

// Desktop systems are mapped to a mobile platform: "Win" gives "Gplay" and "Mac OS X" gives "iOS".
// An unknown system gives an empty string, which the caller takes as "no answer".
std::string platformFor(const std::string& systemName) {
    if (systemName == "iPhone OS" || systemName == "Mac OS X") return "iOS";
    if (systemName == "Android" || systemName == "Win") return "Gplay";
    return "";
}

}  // namespace

void keysettings(App& app) {
    // The desktop window has no status bar to hide.
    app.ztSettings = app.openBox("settings");
    auto& zt = *app.ztSettings;
    // Keys of outside services stay in memory: the file never holds them.
    for (const char* secret : {"GAKey", "GASKey", "cleanTimer"}) zt.keepOutOfFile(secret);
    if (zt.loadState() == engine::Box::LoadState::Corrupt)
        app.log("settings file was damaged and has been set aside; starting from the defaults");

    app.PROD_MODE = true;

    std::string platform = platformFor(app.config().systemName);
    // An unknown system leaves the stored name alone, so a name such as "Amazon" from the file can
    // still decide the flags below.
    if (!platform.empty()) zt["platformName"] = platform;
    std::string platformName = zt.getString("platformName");

    auto& analytics = app.engine().analytics();
    if (platformName == "iOS") analytics.init(app.config().analyticsKeyIOS);
    else if (platformName == "Gplay") analytics.init(app.config().analyticsKeyAndroid);
    analytics.logEvent("launch");

    const Json written = constants(app.config());
    // Constants replace whatever the file held, whereas a default gives way to it: a stored
    // "music" of false stays false, but a changed "rateMeMultiplier" goes back to 7.
    for (auto& [k, v] : written.items()) zt[k] = v;
    for (auto& [k, v] : defaults().items())
        if (!zt.has(k)) zt[k] = v;
    zt["numberOfQuestionsRight"] = 0;
    // These flags must follow the constants, which have just set "isAmazonApp" to false; written
    // earlier, the derived value would be lost.
    zt["isiOSApp"] = platformName == "iOS";
    zt["isGplayApp"] = platformName == "Gplay" || platformName == "Varomart";
    zt["isAmazonApp"] = platformName == "Amazon";
    zt["isSamsungApp"] = false;

    zt.setSync(false);
    if (!zt.save()) app.log("settings could not be saved: " + zt.lastError());

    app.screen = {engine::Engine::kStageWidth, engine::Engine::kStageHeight, engine::Engine::kStageWidth,
                  engine::Engine::kStageHeight};
    // Not saved here; it reaches the file with the next save.
    zt["lastMenu"] = "";
}

}  // namespace Classes
