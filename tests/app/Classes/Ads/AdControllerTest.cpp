#include "Classes/Ads/AdController.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

namespace {
void startQuestion(App& app) { app.app.dispatch("onGameState", "activityController"); }
}  // namespace

TEST(AdController, SeventeenQuestionsShowInterstitialsOnEveryEighthAndTheBannerAfter) {
    HeadlessApp h;
    auto& ads = h.engine().ads();
    ASSERT_TRUE(ads.initialised());
    EXPECT_EQ(ads.requests()[0].unit, h.app().config().admobIdGplayBanner);
    // The main menu's entry asked once: hide, then the banner at the bottom.
    EXPECT_EQ(ads.count("hide"), 1u);
    EXPECT_EQ(ads.count("show", "banner"), 1u);
    auto banner = std::find_if(ads.requests().begin(), ads.requests().end(), [](auto& r) { return r.kind == "banner"; });
    EXPECT_EQ(banner->y, 768 - 75);
    ads.clear();

    h.app().app.dispatch("onGameState", "gameSceneOpened");
    std::vector<std::string> perQuestion;
    for (int q = 1; q <= 17; ++q) {
        size_t before = ads.requests().size();
        startQuestion(h.app());
        std::string shown = "-";
        for (size_t i = before; i < ads.requests().size(); ++i)
            if (ads.requests()[i].action == "show") shown = ads.requests()[i].kind;
        perQuestion.push_back(shown);
    }
    EXPECT_EQ(perQuestion, (std::vector<std::string>{"-", "-", "-", "-", "-", "-", "-", "interstitial", "banner", "-",
                                                     "-", "-", "-", "-", "-", "interstitial", "banner"}));
    EXPECT_EQ(ads.count("show", "interstitial"), 2u);
    auto inter = std::find_if(ads.requests().begin(), ads.requests().end(), [](auto& r) { return r.kind == "interstitial"; });
    EXPECT_EQ(inter->unit, h.app().config().admobIdGplayInterstitual);
    EXPECT_EQ(h.app().adController()->activityNumber(), 17);
}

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
    EXPECT_EQ(h.engine().log().count("hideAds"), 1u);
}

TEST(AdController, MultiplierOneGivesEveryQuestionAnInterstitial) {
    HeadlessApp h;
    (*h.app().ztSettings)["adsMultiplier"] = 1;
    h.engine().ads().clear();
    for (int q = 0; q < 4; ++q) startQuestion(h.app());
    EXPECT_EQ(h.engine().ads().count("show", "interstitial"), 4u);
    EXPECT_EQ(h.engine().ads().count("show", "banner"), 0u);
}

TEST(AdController, PlatformFollowsTheStoreFlags) {
    AppConfig ios;
    ios.systemName = "iPhone OS";
    HeadlessApp h({.config = ios});
    EXPECT_EQ(h.app().adController()->platform(), "ios");
    EXPECT_EQ(h.engine().ads().requests()[0].unit, ios.admobIdIOSBanner);
}
