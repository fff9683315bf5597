// The settings overlay over the main menu: its board of buttons, what each button sends and
// opens, the music switch and its saved choice, and its opening and closing.
#include "support/SettingsRun.h"
#include "support/TempDir.h"

#include <cmath>

namespace {

const std::string kPlayStore = "https://play.google.com/store/apps/details?id=com.pemdor.grade3";

// Events are cleared just before opening, so the phases checked below can only come from the
// opening itself.
TEST(SettingsOverlay, OpensModallyOverTheMenuWithItsSevenButtons) {
    SettingsRun run;
    run.h.clearEvents();
    run.openSettings();
    auto& scenes = run.h.app().scenes();
    EXPECT_EQ(scenes.currentName(), "scenemenu") << "the main menu stays underneath";
    EXPECT_TRUE(scenes.modalOverlay());
    // The whole list is compared, so a repeated "musicPlay" or "menuSceneOpened" from the menu
    // underneath would fail here too.
    EXPECT_EQ(run.h.phases(), (std::vector<std::string>{"button"})) << "opening the overlay is no menu entry";
    // The overlay's layers are the current ones, and its buttons draw into its middle layer.
    auto* view = scenes.overlay()->view.get();
    // Stops the test on null, because the next line reads the group's parent.
    ASSERT_NE(run.h.app().midGroup, nullptr);
    EXPECT_EQ(run.h.app().midGroup->parent(), view);

    struct Button {
        std::string name, label;
        double x, y, scale;
    };
    // The positions are fractions of the 1024 x 768 screen: x 307.2 is 0.3 of the width, and y
    // 499.2 is 0.65 of the height.
    const Button buttons[] = {
        {"rateBtn", "Rate Me", 307.2, 230.4, 1},      {"contactBtn", "Contact Us", 512, 230.4, 1},
        {"fbBtn", "Like Us", 307.2, 384, 1},          {"musicBtn", "ON", 512, 384, 1},
        {"privacyBtn", "Privacy Policy", 716.8, 384, 1}, {"moreGamesBtn", "More Games", 409.6, 499.2, 0.9},
        {"creditsBtn", "Credits", 614.4, 499.2, 1},
    };
    for (auto& b : buttons) {
        SCOPED_TRACE(b.name);
        // The cast gives null both for a missing object and for one that is no image, so the one
        // assertion below covers both.
        auto* img = dynamic_cast<engine::Image*>(run.h.find(b.name));
        ASSERT_NE(img, nullptr);
        auto centre = run.centreOf(b.name);
        EXPECT_NEAR(centre.x, b.x, 1e-9);
        EXPECT_NEAR(centre.y, b.y, 1e-9);
        // The width stays 80 for the more-games button too; its smaller size is held in xScale
        // alone, which makes it 72 wide as drawn.
        EXPECT_EQ(img->w, 80);
        EXPECT_EQ(img->xScale, b.scale);
        // rfind with position 0 can match at the start only, so this asks whether the path begins
        // with the settings folder.
        EXPECT_EQ(img->path.rfind("images/settingsscreen/", 0), 0u);
        auto* label = dynamic_cast<engine::Text*>(run.h.find(b.name + "Label"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text, b.label);
        EXPECT_EQ(label->font, "Mermaid");
        EXPECT_EQ(label->size, 20);
        // Each label is centred 60 below its button, whatever the button's scale: "Rate Me" stands
        // at 230.4 + 60 = 290.4.
        EXPECT_NEAR(run.centreOf(b.name + "Label").y, b.y + 60, 1e-9);
        // Two truth values are compared, so the more-games button fails if it does sit directly in
        // the middle layer, and every other button fails if it does not.
        EXPECT_EQ(img->parent() == run.h.app().midGroup, b.name != "moreGamesBtn")
            << "only the more-games button draws into its own group";
    }
    auto cross = run.centreOf("settingsCloseBtn");
    EXPECT_NEAR(cross.x, 827, 1e-9);
    EXPECT_NEAR(cross.y, 140, 1e-9);
    EXPECT_NEAR(run.h.find("settingsDim")->alpha, 0.5, 1e-9);
}

// One row of the button tables: the button to tap and all that the tap may cause. The phases are
// matched exactly, in order.
struct TapCase {
    std::string button;
    std::vector<std::string> phases;  // sent on `app` by the tap
    std::string opened;               // the address handed on, empty for none
};

// Runs all the cases one after another on a single open overlay, under the given system name. A
// case therefore relies on the one before having left the overlay open, which the end of the loop
// asserts.
void checkButtons(const std::string& systemName, const std::vector<TapCase>& cases) {
    SettingsRun run({.config = {.systemName = systemName}});
    run.openSettings();
    for (auto& c : cases) {
        SCOPED_TRACE(systemName + " " + c.button);
        // Without this the phases of earlier cases would pile up and the exact comparison would
        // fail from the second case on.
        run.h.clearEvents();
        // Opened addresses are judged by how far the list grows, so a case need not know what the
        // earlier ones opened.
        size_t openedBefore = run.opened().size();
        ASSERT_TRUE(run.h.tapNamed(c.button));
        run.h.advance(100);
        EXPECT_EQ(run.h.phases(), c.phases);
        // Guards the [0] on the next line. Every button here must send "button" with the value
        // "play", even one that opens nothing.
        ASSERT_FALSE(run.events("button").empty());
        EXPECT_EQ(run.events("button")[0].str("button"), "play");
        if (c.opened.empty()) {
            EXPECT_EQ(run.opened().size(), openedBefore);
        } else {
            // Exactly one new address: this catches a double opening and also makes back() valid.
            ASSERT_EQ(run.opened().size(), openedBefore + 1);
            EXPECT_EQ(run.opened().back(), c.opened);
        }
        EXPECT_EQ(run.h.app().scenes().currentName(), "scenemenu");
        ASSERT_NE(run.h.app().scenes().overlay(), nullptr) << "the overlay stays open";
    }
}

TEST(SettingsOverlay, EachButtonSendsItsPhaseAndOpensItsAddressOnAnAndroidDevice) {
    checkButtons("Android",
                 {
                     {"rateBtn", {"button", "rateApp"}, kPlayStore},
                     {"contactBtn",
                      {"button", "sendEmail"},
                      "mailto:support@quindarvel.com?subject=Constructive%20Feedback%20Pemdor%20Grade%203%20Gplay&body=%20%20"},
                     {"fbBtn", {"button"}, "https://www.facebook.com/Quindarvel"},
                     {"privacyBtn", {"button"}, "https://www.quindarvel.com/privacy-policy"},
                     {"moreGamesBtn", {"button"}, "https://play.google.com/store/apps/developer?id=Quindarvel"},
                     {"creditsBtn", {"button"}, ""},
                 });
}

TEST(SettingsOverlay, EachButtonOnAnIOSDevice) {
    // The review page goes through the store's own link scheme, which this desktop build does
    // not hand on (the rate service's tests check the address itself).
    checkButtons("iPhone OS", {
                                  {"rateBtn", {"button", "rateApp"}, ""},
                                  {"moreGamesBtn", {"button"}, "https://apps.apple.com/developer/quindarvel/id1098765400"},
                                  {"fbBtn", {"button"}, "https://www.facebook.com/Quindarvel"},
                              });
}

// The rate button still sends "rateApp" here although no address follows. The privacy button is in
// the table to show that plain web addresses are opened under this system name as well.
TEST(SettingsOverlay, OnAnyOtherStoreMoreGamesAndRateOpenNothing) {
    checkButtons("Linux", {
                              {"moreGamesBtn", {"button"}, ""},
                              {"rateBtn", {"button", "rateApp"}, ""},
                              {"privacyBtn", {"button"}, "https://www.quindarvel.com/privacy-policy"},
                          });
}

TEST(SettingsOverlay, TheCloseCrossHidesItUpwardsAndTheNextOpeningBuildsItAgain) {
    SettingsRun run;
    // Remembered before opening, because midGroup points to the overlay's own layer while the
    // overlay is up. The closing must bring this same pointer back.
    auto* menuMid = run.h.app().midGroup;
    run.openSettings();
    run.h.clearEvents();
    ASSERT_TRUE(run.h.tapNamed("settingsCloseBtn"));
    ASSERT_EQ(run.events("button").size(), 1u);
    EXPECT_EQ(run.events("button")[0].str("button"), "close");
    // Valid only while the overlay slides away; once the view is discarded further down, this
    // pointer must not be used again.
    auto* leaving = run.h.app().scenes().get("scenesettings");
    ASSERT_NE(leaving, nullptr);
    // Stops part of the way through the closing, when the view has already moved but still exists.
    run.h.advance(250);
    EXPECT_LT(leaving->view->y, -100) << "it moves up and away";
    EXPECT_NEAR(leaving->view->x, 0, 1e-9);
    // The tap must still find the cross, yet the count of "button" events below stays at 1, so a
    // closing overlay ignores it.
    ASSERT_TRUE(run.h.tapNamed("settingsCloseBtn"));  // a second tap while it leaves
    // Brings the time since the first tap to 550 ms, by which the overlay must be gone.
    run.h.advance(300);
    EXPECT_EQ(run.events("button").size(), 1u);
    EXPECT_EQ(run.h.app().scenes().overlay(), nullptr);
    EXPECT_EQ(run.h.app().scenes().get("scenesettings"), nullptr) << "its view is discarded";
    EXPECT_EQ(run.h.find("rateBtn"), nullptr);
    EXPECT_EQ(run.h.app().scenes().currentName(), "scenemenu");
    EXPECT_EQ(run.h.app().midGroup, menuMid) << "the menu's layers are the current ones again";
    EXPECT_TRUE(run.events("menuSceneOpened").empty()) << "closing the overlay is no menu entry";

    run.openSettings();
    EXPECT_NE(run.h.find("rateBtn"), nullptr);
}

TEST(SettingsOverlay, TheMenuBeneathTakesNoTouches) {
    SettingsRun run;
    run.openSettings();
    run.h.clearEvents();
    // The family button and the settings button stand outside the board, under the dimming.
    run.h.tap(946, 445);
    run.h.tap(964, 50);
    // A horizontal drag of 40 to the left, starting on the menu's own button, so that drags are
    // covered as well as taps.
    auto qv = run.centreOf("qvBtn");
    run.h.engine().drag(qv.x, qv.y, qv.x - 40, qv.y);
    // Leaves time for a delayed reaction of the menu to show up before the phases are checked.
    run.h.advance(1500);
    EXPECT_TRUE(run.h.phases().empty());
    EXPECT_EQ(run.h.app().scenes().currentName(), "scenemenu");
    EXPECT_EQ(run.h.app().scenes().overlay()->name(), "scenesettings");
}

TEST(SettingsOverlay, ASecondTapOnTheSettingsButtonWhileItOpensOpensNoSecondOverlay) {
    SettingsRun run;
    run.h.clearEvents();
    ASSERT_TRUE(run.h.tapNamed("settingsBtn"));
    auto* first = run.h.app().scenes().overlay();
    // The waits add up, so the extra taps fall 50, 250 and 400 ms after the first one. Each must
    // find the button, but none may send a second "button".
    for (double wait : {50.0, 200.0, 150.0}) {
        run.h.advance(wait);
        ASSERT_TRUE(run.h.tapNamed("settingsBtn"));
    }
    run.h.advance(600);
    EXPECT_EQ(run.h.phases(), (std::vector<std::string>{"button"}));
    // The same pointer shows that the first overlay was kept. The child count and the search for
    // "rateBtn" then rule out a second one lying beside it.
    EXPECT_EQ(run.h.app().scenes().overlay(), first);
    EXPECT_EQ(run.h.app().scenes().overlayLayer().numChildren(), 1u);
    EXPECT_EQ(run.h.engine().stage().findAll("rateBtn").size(), 1u);
    // The repeated taps must not leave the opening half done: the overlay ends fully opaque.
    EXPECT_NEAR(first->view->alpha, 1, 1e-9);
}

TEST(SettingsOverlay, TheMusicSwitchFlipsOnTheTouchAndIsSavedAcrossARestart) {
    // Declared outside the inner block because both runs must use the same documents folder.
    TempDir root;
    {
        // The block ends the first run completely before the second is built, which is what makes
        // this a restart.
        SettingsRun run({.documentsDir = root.path()});
        run.openSettings();
        EXPECT_EQ(run.textOf("musicBtnLabel"), "ON");
        run.h.clearEvents();
        // The first contact switches, before any tap; the switch sends no click.
        auto p = run.centreOf("musicBtn");
        run.h.engine().touchBegan(p.x, p.y);
        EXPECT_EQ(run.textOf("musicBtnLabel"), "OFF");
        EXPECT_EQ(run.h.phases(), (std::vector<std::string>{"musicOff"}));
        // Read while the finger is still down, so the saving cannot depend on the release.
        EXPECT_EQ(run.savedSettings()["music"], false);
        run.h.engine().touchEnded(p.x, p.y);
        // The release adds no phase; otherwise one tap would switch the music twice.
        EXPECT_EQ(run.h.phases(), (std::vector<std::string>{"musicOff"}));

        run.touch("musicBtn");
        EXPECT_EQ(run.textOf("musicBtnLabel"), "ON");
        EXPECT_EQ(run.savedSettings()["music"], true);
        ASSERT_TRUE(run.h.tapNamed("musicBtn"));
        // Events have not been cleared since the first touch, so the list holds all three flips in
        // order: off, on, off.
        EXPECT_EQ(run.h.phases(), (std::vector<std::string>{"musicOff", "musicPlay", "musicOff"}));
        EXPECT_EQ(run.savedSettings()["music"], false);
        // The setting in memory must agree with the saved one.
        EXPECT_FALSE(run.h.app().ztSettings->getBool("music"));
    }
    SettingsRun again({.documentsDir = root.path()});
    // With music on, the start sends "musicPlay" before "menuSceneOpened"; its absence shows that
    // the saved "off" was read before the menu opened.
    EXPECT_EQ(again.h.phases(), (std::vector<std::string>{"menuSceneOpened"})) << "the menu plays no music";
    again.openSettings();
    EXPECT_EQ(again.textOf("musicBtnLabel"), "OFF");
    again.h.clearEvents();
    again.touch("musicBtn");
    EXPECT_EQ(again.h.phases(), (std::vector<std::string>{"musicPlay"}));
    EXPECT_EQ(again.textOf("musicBtnLabel"), "ON");
    // Closed and opened again, the overlay shows the saved choice.
    ASSERT_TRUE(again.h.tapNamed("settingsCloseBtn"));
    // Waits out the closing slide, so that the next opening builds the overlay afresh instead of
    // meeting the old one.
    again.h.advance(600);
    again.openSettings();
    EXPECT_EQ(again.textOf("musicBtnLabel"), "ON");
}

}  // namespace
