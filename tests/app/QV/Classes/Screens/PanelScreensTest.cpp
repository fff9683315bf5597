// The privacy panel, the sign-up advert and the apps panel, and what every panel of this
// kind shares: it copes with no children, and quick second presses never double it.
#include "PanelRun.h"
#include "QV/Classes/Screens/PrivacyScreen.h"

#include <gtest/gtest.h>

#include <functional>

using nlohmann::json;

namespace {

// The tests open the family area, send "showScreen" on the scene's bus, let the slide run and then
// look up the panel's parts by name. PanelRun records the scene's events; a test that expects a
// tap to do nothing clears the records first, so that an empty record afterwards is the proof. The
// two helpers at the top collect the words laid out in a web view. The closing tests put several
// panels through the same awkward conditions: missing children, repeated requests, and hiding or
// leaving.
std::vector<std::string> pageWords(engine::WebView& view) {
    std::vector<std::string> out;
    for (auto* o : view.scrollView().content().findAll("webText")) out.push_back(static_cast<engine::Text*>(o)->text);
    return out;
}

// Compares whole words as the page splits them, punctuation included, which is why the policy test
// looks for "avatar;" with its semicolon.
bool hasWord(engine::WebView& view, const std::string& w) {
    auto words = pageWords(view);
    return std::find(words.begin(), words.end(), w) != words.end();
}

}  // namespace

TEST(PrivacyScreen, ShowsTheAppsOwnPolicyPageInItsWindow) {
    PanelRun run;
    run.openArea();
    run.show("privacyScreen");
    auto& screen = run.scene()->privacyScreen();
    EXPECT_DOUBLE_EQ(screen.group->y, 0);
    EXPECT_EQ(run.text("privacyTitle"), "Privacy Policy");
    auto* title = dynamic_cast<engine::Text*>(run.h.find("privacyTitle"));
    EXPECT_DOUBLE_EQ(title->y, 150);
    EXPECT_DOUBLE_EQ(title->size, 48);
    auto* view = screen.webView();
    ASSERT_NE(view, nullptr);
    EXPECT_DOUBLE_EQ(view->x, 128);
    EXPECT_DOUBLE_EQ(view->y, 220);
    EXPECT_DOUBLE_EQ(view->width(), 776);
    EXPECT_DOUBLE_EQ(view->height(), 484);
    // Must hold before the first entry is read. It also shows that opening the panel loads the
    // page once.
    ASSERT_EQ(view->loadedFiles().size(), 1u);
    EXPECT_EQ(view->loadedFiles()[0], run.h.engine().options().assetDir / "QV/media/html/privacy-policy.htm");
    EXPECT_EQ(view->title(), "Privacy Policy");
    EXPECT_EQ(run.h.find("webMessage"), nullptr) << "the page is installed with the app";
    // What it says it keeps and sends.
    for (const char* w : {"data.db", "sell", "birth", "avatar;"}) EXPECT_TRUE(hasWord(*view, w)) << w;
    // 484 is the height of the window checked above, so a taller page can only be read in full by
    // scrolling.
    EXPECT_GT(view->pageHeight(), 484) << "the policy is longer than its window and scrolls";
    // The close picture is only art.
    auto* close = run.h.find("privacyClose");
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->hasTouchListeners());

    // Leaving takes the web view with the panel.
    std::weak_ptr<engine::DisplayObject> weak = view->shared_from_this();
    // The weak pointer does not keep the web view alive, so it expires only once the panel and any
    // other owner have let go. The raw pointer `view` must not be used from here on; the last
    // check asks the screen again.
    run.show("statsScreen");
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(run.scene()->privacyScreen().webView(), nullptr);
}

TEST(SignUpAdScreen, ThreePicturesThatTakeNoTap) {
    PanelRun run;
    run.openArea();
    run.show("homeScreen");
    // Position and size of each picture, compared exactly.
    const struct {
        const char* name;
        double x, y, w, h;
    } pictures[] = {{"signUpAd", 512, 440, 979, 667}, {"signUpAdSignUp", 512, 290, 213, 67}, {"signUpAdLogin", 772, 710, 153, 49}};
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.name);
        auto* img = dynamic_cast<engine::Image*>(run.h.find(p.name));
        ASSERT_NE(img, nullptr);
        EXPECT_DOUBLE_EQ(img->x, p.x);
        EXPECT_DOUBLE_EQ(img->y, p.y);
        EXPECT_DOUBLE_EQ(img->w, p.w);
        EXPECT_DOUBLE_EQ(img->h, p.h);
        EXPECT_FALSE(img->hasTouchListeners());
    }
    // Showing the panel was itself recorded as an event, so the records are emptied before the
    // taps.
    run.sceneEvents.clear();
    run.h.clearEvents();
    // The tap succeeds although nothing listens: it shows that the picture could be tapped by
    // name, and the empty records below show that nothing followed.
    ASSERT_TRUE(run.h.tapNamed("signUpAdSignUp"));
    ASSERT_TRUE(run.h.tapNamed("signUpAdLogin"));
    EXPECT_TRUE(run.sceneEvents.empty());
    EXPECT_TRUE(run.h.appEvents().empty());
}

TEST(AppsScreen, SixPlaceholderCardsInAGridThatIgnoreTouches) {
    PanelRun run;
    run.openArea();
    run.show("appsScreen");
    auto& apps = run.scene()->appsScreen();
    EXPECT_DOUBLE_EQ(apps.group->y, 0);
    // Three columns and two rows: i % 3 picks the column, i / 3 the row. Card 5 has i = 4 and sits
    // at 700, 635; its price button is at 645, 695 and its name at 665, 650.
    const double xs[] = {500, 700, 900}, ys[] = {380, 635};
    for (int i = 0; i < 6; ++i) {
        std::string n = std::to_string(i + 1);
        SCOPED_TRACE(n);
        auto* card = dynamic_cast<engine::Image*>(run.h.find("appCard_" + n));
        ASSERT_NE(card, nullptr);
        EXPECT_DOUBLE_EQ(card->x, xs[i % 3]);
        EXPECT_DOUBLE_EQ(card->y, ys[i / 3]);
        auto* price = run.h.find("appPriceBtn_" + n);
        ASSERT_NE(price, nullptr);
        EXPECT_DOUBLE_EQ(price->x, xs[i % 3] - 55);
        EXPECT_DOUBLE_EQ(price->y, ys[i / 3] + 60);
        EXPECT_EQ(run.text("appName_" + n), "The App");
        EXPECT_EQ(run.text("appPrice_" + n), "$1.99");
        auto* name = run.h.find("appName_" + n);
        EXPECT_DOUBLE_EQ(name->x, price->x + 20);
        EXPECT_DOUBLE_EQ(name->y, price->y - 45);
    }
    // Counted before leaving, so the panel shown a second time can be compared part for part in
    // number.
    size_t parts = apps.group->numChildren();
    run.sceneEvents.clear();
    run.h.clearEvents();
    for (const char* name : {"appCard_1", "appPriceBtn_5", "appsHeading"}) ASSERT_TRUE(run.h.tapNamed(name));
    EXPECT_TRUE(run.sceneEvents.empty());
    EXPECT_TRUE(run.h.appEvents().empty());
    // Shown again: the same panel.
    run.show("statsScreen");
    run.show("appsScreen");
    EXPECT_EQ(apps.group->numChildren(), parts);
    EXPECT_EQ(run.text("appPrice_6"), "$1.99");
}

// Every panel of this kind: no children, an active child beyond the list, and every screen
// asked for twice in a row, then every picture on it tapped twice.
TEST(PanelScreens, CopeWithNoChildrenAndQuickSecondPresses) {
    const struct {
        const char* screen;
        const char* panel;  // one named part of the panel, to count copies
    } cases[] = {{"settingsScreen", "settingsPanel"}, {"privacyScreen", "privacyPanel"}, {"homeScreen", "signUpAd"},
                 {"appsScreen", "appCard_1"}, {"videoPlayerScreen", "videoPanel"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        // An empty list and a list of one. The active child is set to 4 below, which lies outside
        // both.
        for (json children : {json::array(), json::array({json::array({"Ann", 3, 2, "c1", "girl"})})}) {
            PanelRun run;
            run.openArea();
            auto& qv = *run.h.app().qvSettings;
            qv["childrensObjects"] = children;
            qv["activeChild"] = 4;
            // 100 ms is too short for the slide to end, so the second request arrives while the
            // panel is still moving.
            run.show(c.screen, 100);
            run.show(c.screen, 700);
            EXPECT_EQ(run.countNamed(c.panel), 1u);
            // At most one, not exactly one, because the same check runs for panels that have no
            // web view.
            EXPECT_LE(run.countNamed("webView"), 1u);
            // Everything on the panel that takes a tap, twice.
            std::vector<std::string> names;
            // The search starts at the screens layer, so only the names of objects in that layer
            // are collected.
            engine::Group* screens = run.scene()->screensLayer.get();
            // A std::function, because the lambda has to call itself by name for the children of
            // each group.
            std::function<void(engine::DisplayObject*)> collect = [&](engine::DisplayObject* o) {
                // Names are kept instead of pointers: a tap may rebuild or remove parts of the
                // panel, and a name can still be looked up afterwards. Objects without a name are
                // passed over, as tapNamed could not reach them.
                if (o->tapListener() && !o->name.empty()) names.push_back(o->name);
                if (auto* g = dynamic_cast<engine::Group*>(o))
                    for (auto& k : g->children()) collect(k.get());
            };
            collect(screens);
            for (const auto& n : names) {
                // The result is ignored on purpose, since an earlier tap may already have taken
                // this object away.
                run.h.tapNamed(n);
                run.h.advance(20);
                run.h.tapNamed(n);
                run.h.advance(20);
            }
            // Gives slides and other changes started by the last taps time to finish before the
            // copies are counted.
            run.h.advance(800);
            EXPECT_LE(run.countNamed("webView"), 1u);
            EXPECT_TRUE(qv["childrensObjects"] == children) << "nothing here touches the children";
        }
    }
}

TEST(PanelScreens, ResetAndExitHideAndOtherScreensSlideThemOut) {
    for (const char* phase : {"reset", "exit"}) {
        SCOPED_TRACE(phase);
        PanelRun run;
        run.openArea();
        run.show("settingsScreen");
        run.scene()->bus.dispatch("onQVState", phase);
        EXPECT_FALSE(run.scene()->settingsScreen().group->isVisible);
        // Leaving after the group was hidden must not carry the hidden state over, or the panel
        // would stay invisible the next time it is shown.
        run.show("appsScreen");
        EXPECT_EQ(run.scene()->settingsScreen().group->numChildren(), 0u);
        EXPECT_TRUE(run.scene()->settingsScreen().group->isVisible) << "a fresh, visible, empty group";
    }
    // They listen on the scene's bus only: a "showScreen" on `app` leaves them up.
    PanelRun run;
    run.openArea();
    run.show("settingsScreen");
    run.h.app().app.dispatch("onQVState", "showScreen", {{"screen", "statsScreen"}});
    // Long enough for a slide-out to finish if the event had started one, so finding the panel at
    // y 0 means that it ignored the event.
    run.h.advance(600);
    EXPECT_DOUBLE_EQ(run.scene()->settingsScreen().group->y, 0);
    EXPECT_NE(run.h.find("settingsPanel"), nullptr);
}
