/*
 * Tests two optional parts of the main menu: a pop-up that asks for the overlay scenepopup after 8
 * seconds, and a button that opens another overlay when tapped. PopRig adds the pop-up to the
 * rig's headless app, and setUp ties it to the current scene's bus. Tests change the settings
 * first, then set up, advance the clock and count log lines to see whether the overlay was asked
 * for.
 */
#include "Classes/MainMenu/MoreGames.h"
#include "Classes/MainMenu/QVPopUp.h"
#include "support/ExtrasRig.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

struct PopRig : ExtrasRig {
    using ExtrasRig::ExtrasRig;
    Classes::MainMenu::QVPopUp pop{h.app()};
    // Kept apart from construction because init decides on the timer, so the switch and the
    // signed-in file must be in place before this call.
    void setUp() { pop.init({.scene = &h.app().scenes().current()->bus, .disp = menuView()}); }
    size_t popUpsAsked() { return loggedContaining("scenepopup"); }
    size_t frontEndListeners() { return h.engine().system().listenerCount("system"); }
};

TEST(QVPopUp, CaseTable) {
    struct Case {
        bool fullScreenPopUp;
        bool signedIn;
        bool timer;
    };
    // The timer needs the switch on and nobody signed in, which only the last row has.
    for (auto c : {Case{false, false, false}, Case{false, true, false}, Case{true, true, false}, Case{true, false, true}}) {
        PopRig r;
        if (c.signedIn) std::ofstream(r.h.documents() / "loggedUser.txt") << "parent@example.com\n";
        (*r.h.app().ztSettings)["fullScreenPopUp"] = c.fullScreenPopUp;
        const size_t before = r.frontEndListeners();
        r.setUp();
        EXPECT_EQ(r.pop.timerPending(), c.timer) << c.fullScreenPopUp << c.signedIn;
        // The family front end is loaded only when the switch is on.
        EXPECT_EQ(r.frontEndListeners() > before, c.fullScreenPopUp) << c.fullScreenPopUp << c.signedIn;
        EXPECT_EQ(r.pop.group->numChildren(), 0u);  // it draws nothing
        r.h.advance(8100);
        EXPECT_EQ(r.popUpsAsked() > 0, c.timer);
    }
}

TEST(QVPopUp, MissingOverlayIsLoggedAndSkipped) {
    PopRig r;
    (*r.h.app().ztSettings)["fullScreenPopUp"] = true;
    r.setUp();
    // 7900 ms and then 200 more put one check on each side of the 8000 ms mark.
    r.h.advance(7900);
    EXPECT_EQ(r.popUpsAsked(), 0u);
    r.h.advance(200);
    EXPECT_EQ(r.popUpsAsked(), 1u);
    EXPECT_EQ(r.h.app().scenes().currentName(), "scenemenu");
    EXPECT_EQ(r.h.app().scenes().overlay(), nullptr);
}

TEST(QVPopUp, OneTimerAcrossTwoMenuEntriesAndNoneOverAnotherScene) {
    PopRig r;
    (*r.h.app().ztSettings)["fullScreenPopUp"] = true;
    r.setUp();
    r.setUp();  // set up twice: still one pending timer
    EXPECT_EQ(r.h.engine().timers().activeCount(&r.pop), 1u);
    r.h.advance(3000);
    ASSERT_TRUE(r.h.tapNamed("playBtn"));  // the menu is left before the 8 s are up
    r.h.advance(700);
    ASSERT_EQ(r.h.app().scenes().currentName(), "scenelevelmenu");
    // 3000 + 700 + 6000 is 9700 ms, so a timer that outlived the menu would have fired by now.
    r.h.advance(6000);
    EXPECT_EQ(r.popUpsAsked(), 0u);
    EXPECT_EQ(r.h.app().scenes().overlay(), nullptr);
}

TEST(MoreGames, ShownOnlyWhenSwitchedOn) {
    for (bool on : {false, true}) {
        PopRig r;
        (*r.h.app().ztSettings)["moreGamesShowing"] = on;
        Classes::MainMenu::MoreGames more(r.h.app());
        more.init({.scene = &r.h.app().scenes().current()->bus, .disp = r.menuView()});
        EXPECT_EQ(more.moreGames != nullptr, on);
        if (!on) {
            EXPECT_EQ(more.group->numChildren(), 0u);
            // moreGames is null when switched off, so the checks below must not be reached.
            continue;
        }
        EXPECT_DOUBLE_EQ(more.moreGames->x, 20);
        EXPECT_DOUBLE_EQ(more.moreGames->y, 680);
        EXPECT_DOUBLE_EQ(more.moreGames->xScale, 0.9);
        ASSERT_TRUE(r.h.tapNamed("moreGames"));
        EXPECT_EQ(r.logged("more-games"), 1u);
        auto* overlay = r.h.app().scenes().overlay();
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->name(), "classes.xpromo.popup");
        EXPECT_EQ(r.h.app().scenes().currentName(), "scenemenu");
    }
}

}  // namespace
