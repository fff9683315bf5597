/*
 * Sends game phases to a headless app and reads the list of requests its ad controller made to the
 * recorded ad service. The app already sets up ads and shows a banner while it starts, so tests
 * look at those first requests or clear the list before their own steps. Clearing drops only the
 * records: the controller's question count and its settings carry on.
 */
#include "Classes/Ads/AdController.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

namespace {
// One such phase counts as one question for the controller.
void startQuestion(App& app) { app.app.dispatch("onGameState", "activityController"); }
}  // namespace

TEST(AdController, SeventeenQuestionsShowInterstitialsOnEveryEighthAndTheBannerAfter) {
    // The Android store's units, as the settings give them.
    HeadlessOptions opt;
    // The units must be in the configuration before the app is built, since the ad service is
    // already initialised when the constructor returns.
    opt.config.apply({{"ADMOB_GPLAY_BANNER", "banner-unit-1"}, {"ADMOB_GPLAY_INTERSTITIAL", "full-unit-2"}});
    HeadlessApp h(opt);
    auto& ads = h.engine().ads();
    ASSERT_TRUE(ads.initialised());
    EXPECT_EQ(ads.requests()[0].unit, "banner-unit-1");
    // The main menu's entry asked once: hide, then the banner at the bottom.
    EXPECT_EQ(ads.count("hide"), 1u);
    EXPECT_EQ(ads.count("show", "banner"), 1u);
    auto banner = std::find_if(ads.requests().begin(), ads.requests().end(), [](auto& r) { return r.kind == "banner"; });
    // The stage is 768 high and the banner takes the lowest 75, so its top edge is at 693.
    EXPECT_EQ(banner->y, 768 - 75);
    ads.clear();

    h.app().app.dispatch("onGameState", "gameSceneOpened");
    std::vector<std::string> perQuestion;
    for (int q = 1; q <= 17; ++q) {
        // Remembering the list's length limits the search to what this question added. The last
        // show wins, and "-" stands for a question that showed nothing, even if it made some other
        // request.
        size_t before = ads.requests().size();
        startQuestion(h.app());
        std::string shown = "-";
        for (size_t i = before; i < ads.requests().size(); ++i)
            if (ads.requests()[i].action == "show") shown = ads.requests()[i].kind;
        perQuestion.push_back(shown);
    }
    // Questions 8 and 16 bring the interstitial, and 9 and 17 bring the banner back.
    EXPECT_EQ(perQuestion, (std::vector<std::string>{"-", "-", "-", "-", "-", "-", "-", "interstitial", "banner", "-",
                                                     "-", "-", "-", "-", "-", "interstitial", "banner"}));
    EXPECT_EQ(ads.count("show", "interstitial"), 2u);
    auto inter = std::find_if(ads.requests().begin(), ads.requests().end(), [](auto& r) { return r.kind == "interstitial"; });
    EXPECT_EQ(inter->unit, "full-unit-2");
    EXPECT_EQ(h.app().adController()->activityNumber(), 17);
}

// Five questions before the menu and three after it make eight, so the interstitial is due on the
// third. Going back to the menu must not restart the count.
TEST(AdController, MenuReturnReshowsTheBannerAndTheCountGoesOn) {
    HeadlessApp h;
    for (int q = 0; q < 5; ++q) startQuestion(h.app());
    h.engine().ads().clear();
    h.app().app.dispatch("onGameState", "menuSceneOpened");
    EXPECT_EQ(h.engine().ads().count("hide"), 1u);
    EXPECT_EQ(h.engine().ads().count("show", "banner"), 1u);
    for (int q = 0; q < 3; ++q) startQuestion(h.app());
    EXPECT_EQ(h.engine().ads().count("show", "interstitial"), 1u) << "question 8 of the launch";
}

TEST(AdController, NothingIsAskedWhileAdsAreOff) {
    HeadlessApp h;
    (*h.app().ztSettings)["adsTurnedOn"] = false;
    h.engine().ads().clear();
    for (auto phase : {"activityController", "gameSceneOpened", "menuSceneOpened", "showAd"})
        h.app().app.dispatch("onGameState", phase);
    h.app().app.dispatch("onGameState", "adsHide");
    EXPECT_TRUE(h.engine().ads().requests().empty());
    // Hiding still leaves its line in the log although no request reaches the ad service.
    EXPECT_EQ(h.engine().log().count("hideAds"), 1u);
}

TEST(AdController, MultiplierOneGivesEveryQuestionAnInterstitial) {
    HeadlessApp h;
    (*h.app().ztSettings)["adsMultiplier"] = 1;
    h.engine().ads().clear();
    for (int q = 0; q < 4; ++q) startQuestion(h.app());
    EXPECT_EQ(h.engine().ads().count("show", "interstitial"), 4u);
    // Each question after the first also follows an interstitial, where a banner would otherwise
    // return; the next interstitial takes precedence.
    EXPECT_EQ(h.engine().ads().count("show", "banner"), 0u);
}

TEST(AdController, PlatformFollowsTheStoreFlags) {
    AppConfig ios;
    ios.systemName = "iPhone OS";
    HeadlessApp h({.config = ios});
    EXPECT_EQ(h.app().adController()->platform(), "ios");
    // The configuration sets no unit of its own here, so the default iOS banner unit is expected
    // in the first request.
    EXPECT_EQ(h.engine().ads().requests()[0].unit, ios.admobIdIOSBanner);
}

TEST(AdController, SetUpErrorsAreLoggedWithTheProvidersAnswer) {
    HeadlessApp h;
    auto& ads = h.engine().ads();
    // The total is compared as well as the texts: two reports may add just one line, so a success
    // logged in other words would also fail.
    size_t before = h.engine().log().lines().size();
    EXPECT_TRUE(ads.report({.provider = "admob", .phase = "init", .isError = true, .response = "unit not found 4411"}));
    EXPECT_TRUE(ads.report({.provider = "admob", .phase = "init", .isError = false, .response = "ready 4412"}));
    EXPECT_EQ(h.engine().log().count("unit not found 4411"), 1u);
    EXPECT_EQ(h.engine().log().count("ready 4412"), 0u) << "only errors are logged";
    EXPECT_EQ(h.engine().log().lines().size(), before + 1);

    // Errors of the video provider are checked after its own set-up, which is a separate call from
    // the one made at launch.
    h.app().adController()->setUpVungle();
    EXPECT_TRUE(ads.report({.provider = "vungle", .phase = "init", .isError = true, .response = "no video 4413"}));
    EXPECT_EQ(h.engine().log().count("no video 4413"), 1u);
}

TEST(AdController, VideoProviderIsSetUpWithThePlatformsUnit) {
    const struct {
        const char* system;
        const char* unit;  // nullptr: no set-up
    } cases[] = {
        {"Android", "video-gplay-1"},
        {"iPhone OS", "video-ios-2"},
        {"Linux", nullptr},  // no store flag: no platform
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        AppConfig cfg;
        cfg.systemName = c.system;
        HeadlessApp h({.config = cfg});
        auto& zt = *h.app().ztSettings;
        zt["vungleIdGplay"] = "video-gplay-1";
        zt["admobIdIOS"] = "video-ios-2";
        auto& ads = h.engine().ads();
        // Drops the launch requests, so the single request expected below can come only from the
        // video set-up.
        ads.clear();
        h.app().adController()->setUpVungle();
        // A system without a platform must make no request at all, not one with an empty unit.
        if (!c.unit) {
            EXPECT_TRUE(ads.requests().empty());
            continue;
        }
        ASSERT_EQ(ads.requests().size(), 1u);
        EXPECT_EQ(ads.requests()[0].action, "init");
        EXPECT_EQ(ads.requests()[0].provider, "vungle");
        EXPECT_EQ(ads.requests()[0].unit, c.unit);
    }
}

TEST(AdController, VideoIsShownOnlyWhenTheProviderHasOneReady) {
    HeadlessApp h;
    auto& ads = h.engine().ads();
    auto& ctl = *h.app().adController();
    ads.clear();
    ctl.showVungle();
    ASSERT_EQ(ads.requests().size(), 1u);
    // The provider is selected before availability matters, so this request appears even when
    // there is nothing to show.
    EXPECT_EQ(ads.requests()[0].action, "setCurrentProvider");
    EXPECT_EQ(ads.requests()[0].provider, "vungle");
    EXPECT_EQ(ads.count("show"), 0u) << "nothing ready: nothing shown";

    // Availability is kept per provider, so an interstitial ready at admob must not let the video
    // call through.
    ads.setAvailable("admob", "interstitial", true);
    ctl.showVungle();
    EXPECT_EQ(ads.count("show"), 0u) << "another provider's ad is not the video";

    ads.setAvailable("vungle", "interstitial", true);
    ctl.showVungle();
    ASSERT_EQ(ads.count("show", "interstitial"), 1u);
    EXPECT_EQ(ads.requests().back().provider, "vungle");
    EXPECT_FALSE(ads.bannerVisible());

    ads.clear();
    ctl.cacheAd();
    // Caching makes no request, even with the video provider selected.
    EXPECT_TRUE(ads.requests().empty());
    // No phase leads to the video provider.
    for (auto phase : {"activityController", "showAd", "gameSceneOpened", "menuSceneOpened", "loadAd", "farmSceneOpened"})
        h.app().app.dispatch("onGameState", phase);
    // The video provider was the last one selected and still has an ad marked as ready, so these
    // phases must name their own provider to pass.
    for (const auto& r : ads.requests()) EXPECT_NE(r.provider, "vungle") << r.action;
}
