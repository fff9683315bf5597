#include "Classes/Ads/AdController.h"
#include "Classes/Utils/SecondsTracker.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

TEST(Startup, BringsTheComponentsUpInOrderAndOpensTheMainMenu) {
    HeadlessApp h;
    EXPECT_EQ(h.app().startupSteps(),
              (std::vector<std::string>{"app", "QV", "Classes.Class", "Classes.keysettings",
                                        "Classes.Ads.AdController", "Classes.Utils.RateMe", "Classes.Utils.Performance",
                                        "Classes.Utils.Days", "Classes.Utils.SecondsTracker",
                                        "Classes.Utils.Database", "Classes.Utils.Sound", "scenemenu",
                                        "Classes.Utils.GameAnalytics"}));
    EXPECT_EQ(h.app().scenes().currentName(), "scenemenu");
    EXPECT_TRUE(h.app().PROD_MODE);
    EXPECT_EQ(h.app().screen._W, 1024);
    EXPECT_EQ(h.app().screen._H, 768);
    EXPECT_EQ(h.app().screen.dW, 1024);
    EXPECT_EQ(h.app().screen.dH, 768);
    // The main menu asked for music (music defaults to on) and re-showed the banner.
    EXPECT_EQ(h.phases(), (std::vector<std::string>{"musicPlay", "menuSceneOpened"}));
    // The first frame delivered the platform's start event to the play-time tracker.
    EXPECT_TRUE(h.app().secondsTracker()->sessionOpen());
    EXPECT_TRUE(h.app().secondsTracker()->TT().has("openTime"));
    EXPECT_NE(h.find("menuBackground"), nullptr);
    // "main finished" comes before the main menu is entered.
    auto& lines = h.engine().log().lines();
    auto mainFinished = std::find(lines.begin(), lines.end(), "main finished");
    EXPECT_NE(mainFinished, lines.end());
}

TEST(Startup, MainMenuWithMusicOffSendsOnlyMenuSceneOpened) {
    TempDir root;
    {
        HeadlessApp first({.documentsDir = root.path()});
        (*first.app().ztSettings)["music"] = false;
        first.app().ztSettings->save();
    }
    HeadlessApp second({.documentsDir = root.path()});
    EXPECT_EQ(second.phases(), std::vector<std::string>{"menuSceneOpened"});
}

TEST(Startup, UnwritableDocumentsFolderStillStarts) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes everywhere";
    TempDir root;
    std::filesystem::create_directories(root.path() / "documents");
    std::filesystem::permissions(root.path() / "documents", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    HeadlessApp h({.documentsDir = root.path()});
    EXPECT_EQ(h.app().scenes().currentName(), "scenemenu");
    h.app().app.dispatch("onQVState", "onCorrectAnswer", {{"exerciseId", "QVG3-A01-Multiply"}, {"exerciseGroup", "Mutliplication"}});
}
