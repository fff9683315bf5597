// The rate service: counting main-menu entries across runs, the rate prompt and its three
// buttons, the store review pages and the feedback e-mail form.
#include "Classes/Utils/RateMe.h"
#include "support/SettingsRun.h"
#include "support/TempDir.h"

namespace {

using Classes::Utils::RateMe;

const std::string kPlayStore = "https://play.google.com/store/apps/details?id=com.pemdor.grade3";
// The ten-digit id has to stay at the end: the test of the store ids cuts off the last ten
// characters to put another id there.
const std::string kAppStoreReviews =
    "itms-apps://itunes.apple.com/WebObjects/MZStore.woa/wa/viewContentsUserReviews?type=Purple+Software&id=1098765432";

// Counts whole entries, not parts of them, so "gameplays = 1" does not match a logged "gameplays =
// 14".
size_t countOf(const std::vector<std::string>& v, const std::string& s) { return std::count(v.begin(), v.end(), s); }

// Into the subject menu and back home: one more entry into the main menu.
void playAndComeBack(HeadlessApp& h) {
    // A failed ASSERT here leaves only this helper and the calling test runs on, so callers check
    // the resulting count or prompt themselves. Each 600 ms wait lets the scene change finish
    // before the scene name is read.
    ASSERT_TRUE(h.tapNamed("playBtn"));
    h.advance(600);
    ASSERT_EQ(h.app().scenes().currentName(), "scenelevelmenu");
    ASSERT_TRUE(h.tapNamed("homeBtn"));
    h.advance(600);
    ASSERT_EQ(h.app().scenes().currentName(), "scenemenu");
}

TEST(RateMe, EveryMainMenuEntryCountsAndIsSavedAndLogged) {
    TempDir root;
    {
        // The inner block ends this run before the next one opens the same folder, so the later
        // count of 4 can only come from the saved file: one entry at the start, two returns, and
        // one more at the restart.
        SettingsRun run({.documentsDir = root.path()});
        auto& zt = *run.h.app().ztSettings;
        EXPECT_EQ(zt.getNumber("gameplays"), 1) << "the first entry of a run counts";
        EXPECT_EQ(run.savedSettings()["gameplays"], 1);
        playAndComeBack(run.h);
        playAndComeBack(run.h);
        EXPECT_EQ(zt.getNumber("gameplays"), 3);
        // Opening and closing the settings overlay is no entry.
        run.openSettings();
        ASSERT_TRUE(run.h.tapNamed("settingsCloseBtn"));
        run.h.advance(600);
        EXPECT_EQ(zt.getNumber("gameplays"), 3);
        EXPECT_EQ(run.savedSettings()["gameplays"], 3);
        auto& logged = run.h.engine().analytics().events();
        EXPECT_EQ(countOf(logged, "gameplays = 1"), 1u);
        EXPECT_EQ(countOf(logged, "gameplays = 3"), 1u);
        EXPECT_FALSE(zt.sync()) << "the settings file stays out of cloud backup";
    }
    SettingsRun again({.documentsDir = root.path()});
    EXPECT_EQ(again.h.app().ztSettings->getNumber("gameplays"), 4) << "the count survives a restart";
}

TEST(RateMe, AStoredThirteenBecomesFourteenAtTheNextEntry) {
    TempDir root;
    {
        SettingsRun first({.documentsDir = root.path()});
        (*first.h.app().ztSettings)["gameplays"] = 13;
        // The count was set by hand, so it is saved by hand too; the second run reads it from the
        // folder. Its own opening entry then turns 13 into 14.
        first.h.app().ztSettings->save();
    }
    SettingsRun run({.documentsDir = root.path()});
    EXPECT_EQ(run.h.app().ztSettings->getNumber("gameplays"), 14);
    EXPECT_EQ(countOf(run.h.engine().analytics().events(), "gameplays = 14"), 1u);
    // 14 is a multiple of 7 and would bring the prompt if it were switched on, as the table in the
    // next test shows.
    EXPECT_EQ(run.h.engine().alerts().current(), nullptr) << "the prompt is switched off at every start";
}

TEST(RateMe, APromptComesOnEveryMultipleOnlyWhileSwitchedOnAndNotRatedYet) {
    struct Case {
        std::string what;
        // The count once the second run has started, just before the return to the main menu that
        // is being tested. For 6 the file gets 5, the start makes it 6, and the return makes it 7,
        // which 7 divides.
        int storedBefore;
        bool rateMeIsOn, prodMode, ratedAlready;
        int multiplier;
        // Whether the prompt is expected. It takes the switch, the production build, no earlier
        // rating and a count that the multiplier divides, all together; a multiplier of 0 means no
        // prompt and must not upset the count.
        bool prompt;
    };
    const std::vector<Case> cases = {
        {"seventh entry", 6, true, true, false, 7, true},
        {"fourteenth entry", 13, true, true, false, 7, true},
        {"eighth entry", 7, true, true, false, 7, false},
        {"switched off", 6, false, true, false, 7, false},
        {"not the production build", 6, true, false, false, 7, false},
        {"rated already", 6, true, true, true, 7, false},
        {"every third", 2, true, true, false, 3, true},
        {"no multiplier", 6, true, true, false, 0, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir root;
        {
            SettingsRun first({.documentsDir = root.path()});
            (*first.h.app().ztSettings)["gameplays"] = c.storedBefore - 1;  // this run's entry adds one
            first.h.app().ztSettings->save();
        }
        SettingsRun run({.documentsDir = root.path()});
        auto& zt = *run.h.app().ztSettings;
        ASSERT_EQ(zt.getNumber("gameplays"), c.storedBefore);
        // Set after the start and not through the saved file, because every start switches the
        // prompt off again.
        zt["rateMeIsOn"] = c.rateMeIsOn;
        zt["rateMeMultiplier"] = c.multiplier;
        zt["ratedAlready"] = c.ratedAlready;
        run.h.app().PROD_MODE = c.prodMode;
        // The one entry under test. The count, the file and the log line are checked for every
        // row, so a row without a prompt still proves that the entry was noticed.
        playAndComeBack(run.h);
        EXPECT_EQ(zt.getNumber("gameplays"), c.storedBefore + 1) << "counted, saved and logged in every case";
        EXPECT_EQ(run.savedSettings()["gameplays"], c.storedBefore + 1);
        EXPECT_EQ(countOf(run.h.engine().analytics().events(), "gameplays = " + std::to_string(c.storedBefore + 1)), 1u);
        EXPECT_EQ(run.h.engine().alerts().current() != nullptr, c.prompt);
    }
}

// Brings the rate prompt up at the seventh main-menu entry, with the prompt switched on.
void openPrompt(SettingsRun& run) {
    auto& zt = *run.h.app().ztSettings;
    zt["rateMeIsOn"] = true;
    // Replaces the count the start has already made, so the return below is entry number seven
    // whatever the run began with.
    zt["gameplays"] = 6;
    playAndComeBack(run.h);
    ASSERT_NE(run.h.engine().alerts().current(), nullptr);
}

// Starts each test with the prompt already open. If openPrompt fails an ASSERT inside SetUp,
// GoogleTest skips the test body, so the bodies may use the current alert without checking it
// first.
class RatePrompt : public ::testing::Test {
protected:
    void SetUp() override { openPrompt(run); }
    SettingsRun run;
};

TEST_F(RatePrompt, AsksWithItsTitleMessageAndThreeButtonsInOrder) {
    const engine::Alert* a = run.h.engine().alerts().current();
    EXPECT_EQ(a->title, "Let us know what you think");
    EXPECT_EQ(a->message, "Please take a moment to give us a rating!");
    EXPECT_EQ(a->buttons, (std::vector<std::string>{"Send Love", "Send Feedback", "Not right now."}));
    // The drawn labels are numbered from 0, so label 2 belongs to the third button.
    EXPECT_EQ(dynamic_cast<engine::Text*>(run.h.find("alertButtonLabel2"))->text, "Not right now.");
}

TEST(RateMe, EachPromptButtonDoesItsOwnThing) {
    struct Case {
        // Index of the button, counted from 0 in the order shown: love, feedback, not now. Only
        // the first marks the app as rated; the other two leave the prompt free to come again.
        int button;
        std::vector<std::string> opened;
        bool ratedAlready;
    };
    const std::vector<Case> cases = {
        {0, {kPlayStore}, true},
        {1,
         {"mailto:support@quindarvel.com?subject=Constructive%20Feedback%20Pemdor%20Grade%203%20Gplay&body=%20%20"},
         false},
        {2, {}, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.button);
        SettingsRun fresh;
        auto& zt = *fresh.h.app().ztSettings;
        openPrompt(fresh);
        // Pressed through the drawn panel, as the user would.
        ASSERT_TRUE(fresh.h.tapNamed("alertButton" + std::to_string(c.button)));
        EXPECT_EQ(fresh.h.engine().alerts().current(), nullptr);
        EXPECT_EQ(fresh.opened(), c.opened);
        EXPECT_EQ(zt.getBool("ratedAlready"), c.ratedAlready);
        // The key may be absent from the file when nothing was rated, hence the default of false.
        EXPECT_EQ(fresh.savedSettings().value("ratedAlready", false), c.ratedAlready);
        EXPECT_EQ(fresh.h.app().scenes().currentName(), "scenemenu");
    }
}

TEST_F(RatePrompt, OnlyOnePromptIsEverOpen) {
    auto* rate = run.h.app().rateMe();
    // Seven more entries take the count from 7 to 14, the next multiple, while the first prompt is
    // still open. Neither that entry nor the direct call below may queue a second one.
    for (int i = 0; i < 7; ++i) run.h.app().app.dispatch("onGameState", "menuSceneOpened");
    EXPECT_EQ(run.h.app().ztSettings->getNumber("gameplays"), 14);
    rate->showPrompt();
    EXPECT_EQ(run.h.engine().alerts().waiting(), 0u);
    // Button 2 closes the prompt without marking the app as rated.
    EXPECT_TRUE(run.h.engine().alerts().press(2));
    EXPECT_EQ(run.h.engine().alerts().current(), nullptr);
    EXPECT_FALSE(rate->promptOpen());
    rate->showPrompt();
    EXPECT_NE(run.h.engine().alerts().current(), nullptr) << "closed, it may ask again";
}

TEST_F(RatePrompt, WhileItIsOpenTheMenuBeneathTakesNoTouches) {
    run.h.advance(1000);
    // Drops the events from opening the prompt, so an empty list below speaks for these two taps
    // alone.
    run.h.clearEvents();
    run.h.tap(964, 50);   // the settings button
    run.h.tap(946, 445);  // the family button
    run.h.advance(600);
    EXPECT_TRUE(run.h.phases().empty());
    EXPECT_EQ(run.h.app().scenes().currentName(), "scenemenu");
    EXPECT_EQ(run.h.app().scenes().overlay(), nullptr);
    EXPECT_NE(run.h.engine().alerts().current(), nullptr);
}

TEST(RateMe, TheReviewPageIsTheStoreOfThePlatform) {
    struct Case {
        std::string systemName, url;
        // Whether the platform really opens the address. The address is checked on its own, since
        // the iPhone one is built correctly yet not opened here.
        bool handedOn;
    };
    const std::vector<Case> cases = {
        {"Android", kPlayStore, true},
        {"Win", kPlayStore, true},
        // The store's own link scheme is no web address: this desktop build keeps it back.
        {"iPhone OS", kAppStoreReviews, false},
        {"Linux", "", false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.systemName);
        SettingsRun run({.config = {.systemName = c.systemName}});
        auto* rate = run.h.app().rateMe();
        EXPECT_EQ(rate->reviewURL(), c.url);
        run.h.app().app.dispatch("onGameState", "rateApp");
        auto& platform = run.h.engine().platform();
        EXPECT_EQ(platform.openedURLs(), c.handedOn ? std::vector<std::string>{c.url} : std::vector<std::string>{});
        // Holds for every row, even the ones where no page is opened.
        EXPECT_TRUE(run.h.app().ztSettings->getBool("ratedAlready"));
        EXPECT_EQ(run.savedSettings()["ratedAlready"], true) << "saved before the page opens";
    }
}

TEST(RateMe, TheStoreIdsAreWrittenAsQueryValues) {
    SettingsRun run({.config = {.systemName = "Android", .gplayId = "com.pemdor.grade3&x=1"}});
    // The & and = inside the id become %26 and %3D, so they stay part of the id and do not start
    // another query parameter.
    EXPECT_EQ(run.h.app().rateMe()->reviewURL(), "https://play.google.com/store/apps/details?id=com.pemdor.grade3%26x%3D1");
    SettingsRun ios({.config = {.systemName = "iPhone OS", .appItunesAppNumber = 987654321}});
    EXPECT_EQ(ios.h.app().rateMe()->reviewURL(), kAppStoreReviews.substr(0, kAppStoreReviews.size() - 10) + "987654321");
}

TEST(RateMe, TheFeedbackFormGoesToTheMakerWithTheStoreInItsSubject) {
    struct Case {
        // The subject ends in the store's name: both Apple systems give iOS, Android gives Gplay.
        std::string systemName, subject;
    };
    const std::vector<Case> cases = {
        {"iPhone OS", "Constructive Feedback Pemdor Grade 3 iOS"},
        {"Mac OS X", "Constructive Feedback Pemdor Grade 3 iOS"},
        {"Android", "Constructive Feedback Pemdor Grade 3 Gplay"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.systemName);
        SettingsRun run({.config = {.systemName = c.systemName}});
        run.h.app().app.dispatch("onGameState", "sendEmail");
        auto& forms = run.h.engine().platform().mailForms();
        // One request shows up twice, as a mail form with plain text and as an opened mailto
        // address with its spaces written as %20. Both are checked.
        ASSERT_EQ(forms.size(), 1u);
        EXPECT_EQ(forms[0].to, "support@quindarvel.com");
        EXPECT_EQ(forms[0].subject, c.subject);
        EXPECT_EQ(forms[0].body, "  ");
        ASSERT_EQ(run.opened().size(), 1u);
        EXPECT_EQ(run.opened()[0].rfind("mailto:support@quindarvel.com?subject=Constructive%20Feedback", 0), 0u);
    }
}

// Text in place of the count is taken as 0, and the entry at the start makes it 1. The saved file
// is read, so the damaged value must have been replaced there as well.
TEST(RateMe, ADamagedCountStartsAgainFromOne) {
    TempDir root;
    {
        SettingsRun first({.documentsDir = root.path()});
        (*first.h.app().ztSettings)["gameplays"] = "lots";
        first.h.app().ztSettings->save();
    }
    SettingsRun run({.documentsDir = root.path()});
    EXPECT_EQ(run.savedSettings()["gameplays"], 1);
}

}  // namespace
