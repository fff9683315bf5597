// The family top bar's further buttons: each tap clicks, names its screen on the family
// scene's view and writes its number; the profile and leaderboard buttons stay quiet while
// the profile panel slides in. Also what the older bar loads of them.
#include "QV/Classes/HUD-old/HUD.h"
#include "QV/Classes/HUD/Buttons.h"
#include "app/QV/FamilyRun.h"

#include "support/Picture.h"

#include <gtest/gtest.h>

namespace {

using QV::Classes::HUD::newHudButton;
using QV::Classes::HUD::TableButton;

// Makes the buttons with newHudButton on an open family scene, taps them at stage coordinates, and
// compares three effects: the click sound in the audio records, the screen name sent on the
// scene's bus, and the number left in qvSettings. The rig opens the scene and starts recording
// before a button exists, and its make() returns once the pop-in has ended. The recorded screens
// and activeScreen outlive a tap, so a test clears or overwrites them before the tap it judges.
// The last test taps nothing and looks at the older bar's list of buttons.
struct ButtonRig {
    FamilyRun run;
    std::vector<std::string> screens;  // what "showScreen" carried on the scene's view
    engine::ListenerHandle recorder;

    ButtonRig() {
        run.open();
        recorder = run.scene()->bus.listen("onQVState", [this](const engine::Event& e) {
            if (e.phase == "showScreen") screens.push_back(e.str("screen"));
        });
    }
    // A button made on the family scene's view, placed at (x, y) above everything, popped in.
    std::unique_ptr<TableButton> make(const std::string& module, double x, double y) {
        auto b = newHudButton(run.h.app(), module);
        // An unknown module gives null, which is handed on before init so that the caller can
        // assert on it.
        if (!b) return b;
        b->init({.scene = &run.scene()->bus, .disp = &run.h.engine().stage(), .extra = {{"x", x}, {"y", y}}});
        // The pop-in reaches full size within 1250 ms, as DefaultPlaceAndPopIn steps through it,
        // so 1300 leaves a margin.
        run.h.advance(1300);
        return b;
    }
    size_t clicks() {
        size_t n = 0;
        // The records pile up over the whole run and are not cleared here, so callers compare a
        // count from before the tap with one from after it.
        for (const auto& a : run.h.engine().audio().records())
            if (a.what == "play" && a.file == "media/audio/popbutton.mp3") ++n;
        return n;
    }
    double activeScreen() { return run.h.app().qvSettings->getNumber("activeScreen", -1); }
};

TEST(HudButtons, EachTapClicksAsksForItsScreenAndWritesItsNumber) {
    const struct {
        const char* module;
        const char* picture;
        double defaultX;
        const char* screen;
        int activeScreen;  // -1: left as it was
    } cases[] = {
        {"AppsBtn", "apps-hud.png", 230, "appsScreen", 9},
        {"AvatarBtn", "avatar-hud.png", 340, "avatarScreen", 4},
        {"FriendsBtn", "friends-hud.png", 450, "friendsScreen", 1},
        {"LeaderboardBtn", "leaderboard-hud.png", 560, "leaderboardScreen", 1},
        {"ProfileBtn", "profile-hud.png", 560, "profileScreen", 12},
        {"AwardsBtn", "awards-hud.png", 670, "privacyScreen", -1},
        {"StickersBtn", "stickers-hud.png", 780, "stickersScreen", 1},
        {"VideosBtn", "videos-hud.png", 780, "videoPlayerScreen", 1},
        {"SettingsBtn", "settings-hud.png", 890, "settingsScreen", 10},
        {"LoginBtn", "login-hud.png", 120, "loginScreen", 2},
        {"SignUpBtn", "signup-hud.png", 120, "signUpScreen", 1},
    };
    ButtonRig r;
    // A kind added to the list without a row in this table fails here.
    EXPECT_EQ(QV::Classes::HUD::hudButtonKinds().size(), std::size(cases));
    EXPECT_EQ(newHudButton(r.run.h.app(), "HomeBtn"), nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.module);
        auto b = r.make(c.module, 300, 300);
        ASSERT_NE(b, nullptr);
        // The picture, 100 x 90 with its top-left corner at (x, y), popped in to full size.
        auto* pic = b->picture();
        EXPECT_EQ(pic->path, std::string("images/qv/hud/") + c.picture);
        EXPECT_EQ(pic->name, std::string("qv") + c.module);
        // The picture's x and y are its centre: left edge 300 plus half of 100 is 350, top edge
        // 300 plus half of 90 is 345. The tap below goes to that point.
        EXPECT_DOUBLE_EQ(pic->x - pic->width() / 2, 300);
        EXPECT_DOUBLE_EQ(pic->y - pic->height() / 2, 300);
        EXPECT_DOUBLE_EQ(pic->xScale, 1);

        (*r.run.h.app().qvSettings)["activeScreen"] = 77;
        // The 77 written just above is a number that no row expects, so the row marked -1 can
        // prove that nothing was written.
        r.screens.clear();
        r.run.h.clearEvents();
        size_t before = r.clicks();
        r.run.h.tap(350, 345);
        EXPECT_EQ(r.clicks() - before, 1u) << "its own click";
        EXPECT_TRUE(r.run.h.phases("onGameState").empty()) << "not the app's click";
        EXPECT_EQ(r.screens, std::vector<std::string>{c.screen});
        EXPECT_EQ(r.activeScreen(), c.activeScreen == -1 ? 77 : c.activeScreen);
        // The next row puts its button on the same spot, so this one has to go first or it could
        // take part in the next tap.
        b->dispose();
        r.run.h.advance(1000);  // whatever the screen does, it is done
    }
}

TEST(HudButtons, DefaultPlaceAndPopIn) {
    ButtonRig r;
    auto b = newHudButton(r.run.h.app(), "SettingsBtn");
    // With no x and y in extra the button takes its own place: left 890 and top 5, so the centre
    // is at 940, 50.
    b->init({.scene = &r.run.scene()->bus, .disp = &r.run.h.engine().stage()});
    auto* pic = b->picture();
    EXPECT_DOUBLE_EQ(pic->x, 890 + 50);
    EXPECT_DOUBLE_EQ(pic->y, 5 + 45);
    // The scale starts at 0.01, is about 1 after 800 ms, overshoots to about 1.05 at 1000 ms and
    // rests at exactly 1 by 1250 ms. The moving values get a tolerance, the resting one none.
    EXPECT_NEAR(pic->xScale, 0.01, 1e-9);
    r.run.h.advance(800);
    EXPECT_NEAR(pic->xScale, 1, 0.02);
    r.run.h.advance(200);
    EXPECT_NEAR(pic->xScale, 1.05, 0.02);
    r.run.h.advance(250);
    EXPECT_DOUBLE_EQ(pic->xScale, 1);
}

TEST(HudButtons, ProfileAndLeaderboardIgnoreTapsWhileTheProfilePanelSlidesIn) {
    ButtonRig r;
    auto profile = r.make("ProfileBtn", 200, 300);
    auto leaderboard = r.make("LeaderboardBtn", 400, 300);
    auto apps = r.make("AppsBtn", 600, 300);
    // Sent by hand on the scene's bus, so the rig's recorder notes it too. That is why the list is
    // cleared before the taps.
    r.run.scene()->bus.dispatch("onQVState", "showScreen", {{"screen", "profileScreen"}});
    r.run.h.advance(100);
    ASSERT_TRUE(r.run.h.app().qvSettings->getBool("screenChanging")) << "the panel is sliding in";

    (*r.run.h.app().qvSettings)["activeScreen"] = 77;
    r.screens.clear();
    size_t before = r.clicks();
    // The centres of the profile button (200 + 50) and the leaderboard button (400 + 50).
    r.run.h.tap(250, 345);
    r.run.h.tap(450, 345);
    EXPECT_EQ(r.clicks(), before) << "no click";
    EXPECT_TRUE(r.screens.empty());
    EXPECT_EQ(r.activeScreen(), 77);
    r.run.h.tap(650, 345);
    // The list holds this one name, which also shows that the two ignored taps were not kept and
    // sent later.
    EXPECT_EQ(r.screens, std::vector<std::string>{"appsScreen"}) << "the other buttons are not held";

    // Once the slide has ended both act again.
    r.run.scene()->bus.dispatch("onQVState", "showScreen", {{"screen", "profileScreen"}});
    r.run.h.advance(700);
    ASSERT_FALSE(r.run.h.app().qvSettings->getBool("screenChanging"));
    r.screens.clear();
    r.run.h.tap(450, 345);
    // The leaderboard tap asks for a screen itself, so time passes before the profile button is
    // tried.
    r.run.h.advance(700);
    r.run.h.tap(250, 345);
    EXPECT_EQ(r.screens, (std::vector<std::string>{"leaderboardScreen", "profileScreen"}));
    // The leaderboard tap wrote 1 first; 12 comes from the profile tap after it.
    EXPECT_EQ(r.activeScreen(), 12);
}

// All eleven in a row over the family scene: every picture is drawn from its art.
TEST(HudButtons, Picture) {
    ButtonRig r;
    std::vector<std::unique_ptr<TableButton>> buttons;
    double x = 6;
    for (const auto& k : QV::Classes::HUD::hudButtonKinds()) {
        auto b = newHudButton(r.run.h.app(), k.module);
        b->init({.scene = &r.run.scene()->bus, .disp = &r.run.h.engine().stage(), .extra = {{"x", x}, {"y", 330}}});
        buttons.push_back(std::move(b));
        // The step is 92 for pictures 100 wide, so neighbours overlap by 8.
        x += 92;
    }
    r.run.h.advance(1300);
    auto png = shotPath(testing::TempDir(), "hud-buttons.png");
    ASSERT_TRUE(r.run.h.engine().renderToPNG(png));
    EXPECT_EQ(r.run.h.engine().log().count("image missing: images/qv/hud/"), 0u);
    Picture pic(png);
    ASSERT_TRUE(pic.ok());
    // Each button's face is opaque art where the stage behind it shows through between rows.
    for (size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(buttons[i]->kind().module);
        // The centre of button i: for i = 2 that is 6 + 184 + 50 = 240, sampled from 210 to 270.
        // The rows 345 to 405 stay 15 inside the picture, which spans 330 to 420.
        int cx = static_cast<int>(6 + 92 * i + 50);
        EXPECT_GT(pic.count(cx - 30, 345, cx + 30, 405, [](SDL_Color c) { return c.r > 200 && c.g > 200 && c.b > 200; }), 100)
            << "the white symbol on the face";
    }
}

TEST(HudButtons, TheOlderBarLoadsNineOfThemAndMakesNone) {
    std::vector<std::string> loaded;
    for (const auto* k : QV::Classes::Old::QVHUD::loadedButtons()) {
        ASSERT_NE(k, nullptr);
        loaded.push_back(k->module);
    }
    // Sorted because the order in which the bar lists them is not part of the check.
    std::sort(loaded.begin(), loaded.end());
    EXPECT_EQ(loaded, (std::vector<std::string>{"AppsBtn", "AvatarBtn", "AwardsBtn", "FriendsBtn", "LoginBtn",
                                                "ProfileBtn", "SettingsBtn", "SignUpBtn", "StickersBtn"}));
    FamilyRun run;
    QV::Classes::Old::QVHUD bar(run.h.app());
    EXPECT_EQ(bar.group->numChildren(), 1u) << "the bar picture alone";
}

}  // namespace
