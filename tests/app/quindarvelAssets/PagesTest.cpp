/*
 * Opens the front end's pages in a headless app and checks them by touches at stage points, by
 * objects looked up by name and by saved pictures. The fixture writes a feed, a child and a
 * parent's details to the documents folder, so the pages have content while the network addresses
 * lead to a closed port. A test that needs other stored data changes the files before open(),
 * which sets the parent and starts the front end. The carousel tests build their own app and count
 * frames or touches against the strip's x.
 */
#include "quindarvelAssets/Page.h"
#include "quindarvelAssets/TabFrame.h"
#include "quindarvelAssets/backEnd.h"
#include "quindarvelAssets/quindarvel.h"
#include "support/HeadlessApp.h"
#include "support/Picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Pictures go to the folder named by PEMDOR_SHOT_DIR when it is set, which gathers them in one
// known place; otherwise ownShotDir() supplies the folder.
fs::path shot(const std::string& name) {
    const char* dir = std::getenv("PEMDOR_SHOT_DIR");
    return (dir ? fs::path(dir) : ownShotDir()) / name;
}

// A feed of math apps (three featured, eight others) and one app of every other kind, with
// icons in the caches folder and the two account blocks.
HeadlessOptions offline() {
    // A port nobody listens on: the pages never wait on the network.
    HeadlessOptions o;
    o.config.qvBackEndBase = "http://127.0.0.1:1/";
    o.config.qvFeedBase = "http://127.0.0.1:1";
    return o;
}

struct PagesTest : ::testing::Test {
    // Declared before r on purpose: members are built in the order they are declared, and r is a
    // reference taken from this app.
    HeadlessApp h{offline()};
    quindarvelAssets::Quindarvel& r = h.app().quindarvel();
    void SetUp() override {
        nlohmann::json apps = nlohmann::json::object();
        // Numbers the icon file and the feed key together: app1 to app3 are the featured math
        // apps, app4 to app11 the other math apps, and app12 to app16 one app for each remaining
        // category. The keys must run without a gap, because the feed is walked by number and the
        // walk ends at the first one missing.
        int n = 1;
        auto icon = fs::path(PEMDOR_ASSET_DIR) / "images/quindarvel/statsAssets/shapes.png";
        auto caches = h.engine().platform().cachesDir();
        // The folder has to exist before the copies below, since copy_file does not create it.
        fs::create_directories(caches);
        // Copies the icon under the current number, then raises n while storing the app, so file
        // and key share one number: icon1.png belongs to app1.
        auto add = [&](const std::string& cat, bool featured, const std::string& name) {
            std::string file = "icon" + std::to_string(n) + ".png";
            fs::copy_file(icon, caches / file, fs::copy_options::overwrite_existing);
            apps["app" + std::to_string(n++)] = {{"iconUrl", file},       {"category", cat}, {"name", name},
                                                 {"price", "0.99"},       {"featured", featured},
                                                 {"description", "A bright app that children love to play."},
                                                 {"itunesUrl", "https://apps.example/" + name},
                                                 {"googleplayUrl", "https://play.example/" + name}};
        };
        for (int i = 1; i <= 3; ++i) add("math", true, "Math Star " + std::to_string(i));
        for (int i = 1; i <= 8; ++i) add("math", false, "Counting " + std::to_string(i));
        for (auto c : {"science", "freeplay", "books", "art", "english"}) add(c, false, std::string(c) + " fun");
        fs::copy_file(fs::path(PEMDOR_ASSET_DIR) / "images/quindarvel/firstPageAssets/slide-2.png", caches / "block.png",
                      fs::copy_options::overwrite_existing);
        nlohmann::json block = {{"imageUrl", "block.png"}, {"linkUrl", "https://www.example.org/"}};
        nlohmann::json feed = {{"AppsFeed", apps},
                               {"metaSettings", {{"accBlock1", block}, {"accBlock2", block}, {"statsBlock1", block},
                                                 {"statsBlock2", block}}}};
        r.files().writeRaw("reccomendedData.txt", feed.dump(2));
        // One value to a line: name, birthday as day, month and year run together, then the
        // avatar's number.
        r.files().write("childRegistered.txt", {"Mia", "07032018", "5"});
        r.files().write("registerUser.txt", {"mum", "mum@example.org", "s1:none"});
    }
    // The parent must be set before init(), or the intro page opens instead of the tabs. The 400
    // ms let the page finish opening before a test looks anything up.
    void open() {
        r.backEnd().parentID = "p1";
        r.init();
        h.advance(400);
    }
    // A tap without movement, followed by 50 ms of frames so that its effects are in place when
    // the caller checks them.
    void press(double x, double y) {
        h.engine().touchBegan(x, y);
        h.engine().touchEnded(x, y);
        h.advance(50);
    }
};

// The feed holds three featured and eight other math apps, more than the page has room for on both
// sides, so the missing other7 shows the limit at work.
TEST_F(PagesTest, CategoryViewShowsTheFirstTwoFeaturedAndFirstSixOthersInFeedOrder) {
    open();
    ASSERT_NE(h.find("reccomendedGroup"), nullptr);
    press(0.58 * 1024, 0.24 * 768);  // math
    auto* others = static_cast<engine::Group*>(h.find("otherTiles"));
    ASSERT_NE(others, nullptr);
    EXPECT_NE(h.find("other6"), nullptr);
    EXPECT_EQ(h.find("other7"), nullptr);
    EXPECT_NE(h.find("featured1"), nullptr);
    EXPECT_NE(h.find("featured2"), nullptr);
    EXPECT_EQ(h.engine().analytics().events().back(), "Maths Button Pressed");
    ASSERT_TRUE(savePicture(h.engine(), shot("qv-recommended.png")));
    // A category without apps empties the grid and keeps the featured tiles.
    press(0.58 * 1024, 0.14 * 768);  // science: one other app
    EXPECT_NE(h.find("other1"), nullptr);
    // Science has a single app, so the absence of other2 shows that the six math tiles were taken
    // away before the new one was put in.
    EXPECT_EQ(h.find("other2"), nullptr);
    EXPECT_NE(h.find("featured1"), nullptr);
}

TEST_F(PagesTest, FeaturedDescriptionFillsABoxSixtyByseventyEightAndStopsAtItsFoot) {
    // The first math app gets a description far too long for its box.
    auto feed = nlohmann::json::parse(r.files().readRaw("reccomendedData.txt").value_or("{}"));
    std::string longText;
    // 80 repeats of 34 characters make 2720, far more than the box can hold at this text size.
    for (int i = 0; i < 80; ++i) longText += "This app is full of bright games. ";
    feed["AppsFeed"]["app1"]["description"] = longText;
    r.files().writeRaw("reccomendedData.txt", feed.dump());
    open();
    press(0.58 * 1024, 0.24 * 768);  // math: its first two featured apps in the slots
    // The page is laid out on a grid of 480 by 320 units. On the 1024 by 768 stage one unit is
    // about 2.133 across and 2.4 down, so the box of 60 by 78 units measures 128 by 187.2.
    const double u = 1024.0 / 480, v = 768.0 / 320;
    for (int slot : {1, 2}) {
        SCOPED_TRACE(slot);
        auto* box = dynamic_cast<engine::Container*>(h.find("featuredDescriptionBox" + std::to_string(slot)));
        ASSERT_NE(box, nullptr);
        EXPECT_DOUBLE_EQ(box->width(), 60 * u);
        EXPECT_DOUBLE_EQ(box->height(), 78 * v);
        // Centred on the slot's x (60 and 130), top edge at y 197: its foot is the price line, 275.
        auto corner = box->localToContent(-box->anchorX * box->width(), -box->anchorY * box->height());
        // Slot 1 is centred on 60 and starts at unit 30, stage x 64; slot 2 is centred on 130 and
        // starts at unit 100, about x 213.3. Both have their top at 197 units, stage y 472.8.
        EXPECT_NEAR(corner.x, ((slot == 1 ? 60 : 130) - 30) * u, 1e-9);
        EXPECT_NEAR(corner.y, 197 * v, 1e-9);
        auto* text = dynamic_cast<engine::Text*>(h.find("featuredDescription" + std::to_string(slot)));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->parent(), box);
        EXPECT_DOUBLE_EQ(text->wrapWidth, 60 * u);
        EXPECT_DOUBLE_EQ(text->size, 5 * u);
        EXPECT_EQ(text->font, "Arial");
    }
    auto* text = dynamic_cast<engine::Text*>(h.find("featuredDescription1"));
    // The text object still holds the whole description, so the cut at the foot comes from how the
    // box is drawn and not from a shortened string.
    ASSERT_EQ(text->text, longText);
    // Drawn with and without the long text, the picture differs inside the box only.
    auto withText = shot("qv-featured-long.png"), without = shot("qv-featured-none.png");
    ASSERT_TRUE(savePicture(h.engine(), withText));
    text->text = "";
    h.advance(20);
    ASSERT_TRUE(savePicture(h.engine(), without));
    Picture a(withText), b(without);
    ASSERT_TRUE(a.ok() && b.ok());
    // Counts the pixels whose brightness differs in a rectangle; the right and bottom edges are
    // left out of the count.
    auto differ = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += a.brightness(x, y) != b.brightness(x, y);
        return n;
    };
    // Slot 1's box spans units 30 to 90, about x 64 to 192, widened here by two pixels on each
    // side.
    const int left = static_cast<int>(30 * u) - 2, right = static_cast<int>(90 * u) + 2;
    // The foot lies at 275 units, stage y 660. The check below it starts one row further down and
    // covers the full width of the stage.
    const int foot = static_cast<int>(std::ceil(275 * v));
    // Proves that the long text was really drawn. Without this, two pictures with no text at all
    // would also pass the next check.
    EXPECT_GT(differ(left, static_cast<int>(197 * v), right, foot), 100);
    EXPECT_EQ(differ(0, foot + 1, 1024, 768), 0) << "the description ran below its box";
}

TEST_F(PagesTest, TabsSwapAtOnceAndShowTheStoredFamily) {
    open();
    press(0.85 * 1024, 0.03 * 768);
    // press() has run just 50 ms by now, so a swap that took a longer transition would still show
    // the old group here.
    EXPECT_EQ(h.find("reccomendedGroup"), nullptr);
    ASSERT_NE(h.find("accountGroup"), nullptr);
    EXPECT_EQ(static_cast<engine::Text*>(h.find("accUser"))->text, "Username : mum");
    ASSERT_TRUE(savePicture(h.engine(), shot("qv-account.png")));
    press(0.15 * 1024, 0.03 * 768);
    ASSERT_NE(h.find("statsGroup"), nullptr);
    // The fixture stores no results, so the first value starts from nothing and reads 0 %.
    EXPECT_EQ(static_cast<engine::Text*>(h.find("statsValue1"))->text, "0 % Correct");
    ASSERT_TRUE(savePicture(h.engine(), shot("qv-stats.png")));
    // Account Info's add-a-child button acts on release over it only.
    press(0.85 * 1024, 0.03 * 768);
    // The press begins on the button and ends in the far corner of the stage. Even 400 ms later no
    // page has opened, while the plain tap at the same point further down does open it.
    h.engine().touchBegan(0.48 * 1024, 0.4 * 768);
    h.engine().touchMoved(0.9 * 1024, 0.9 * 768);
    h.engine().touchEnded(0.9 * 1024, 0.9 * 768);
    h.advance(400);
    EXPECT_EQ(h.find("addChildGroup"), nullptr);
    press(0.48 * 1024, 0.4 * 768);
    h.advance(400);
    ASSERT_NE(h.find("addChildGroup"), nullptr);
    EXPECT_EQ(h.find("accountGroup"), nullptr);
    ASSERT_TRUE(savePicture(h.engine(), shot("qv-addchild.png")));
}

TEST_F(PagesTest, IntroSignUpAndSignInLookFinished) {
    r.init();
    h.advance(400);
    ASSERT_TRUE(savePicture(h.engine(), shot("qv-intro.png")));
    press(0.72 * 1024, 0.9 * 768);
    h.advance(400);
    ASSERT_NE(h.find("signUpGroup"), nullptr);
    // The name comes from the first line of registerUser.txt, which SetUp() wrote, though no
    // parent is signed in.
    EXPECT_EQ(static_cast<engine::TextField*>(h.find("signUpUser"))->text(), "mum");
    // A password line that does not unseal counts as no stored password.
    EXPECT_EQ(static_cast<engine::TextField*>(h.find("signUpPassword"))->text(), "");
    ASSERT_TRUE(savePicture(h.engine(), shot("qv-signup.png")));
    press(0.65 * 1024, 0.72 * 768);
    h.advance(400);
    ASSERT_NE(h.find("signInGroup"), nullptr);
    press(0.5 * 1024, 0.62 * 768);
    ASSERT_NE(h.engine().alerts().current(), nullptr);
    // No sign-in details are stored in this test, so the user name is empty and is the first thing
    // the page asks for.
    EXPECT_EQ(h.engine().alerts().current()->message, "Please insert an username");
    // The alert is dismissed and 100 ms pass before the picture, so the page is taken without it.
    h.engine().alerts().press(0);
    h.advance(100);
    ASSERT_TRUE(savePicture(h.engine(), shot("qv-signin.png")));
}

// Looks the strip up afresh at each use, so no pointer is kept across frames or past the closing
// of the layer.
engine::DisplayObject* strip(HeadlessApp& h) { return h.find("slideStrip"); }

TEST(QuindarvelCarousel, AdvancesEvery301FramesAndWrapsAround) {
    HeadlessApp h{offline()};
    h.app().quindarvel().init();
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) h.advance(engine::Engine::kFrameMs);
    };
    // Eleven frames short of the first turn, so the strip must still be at rest. The checks in the
    // loop fall at frames 591, 892 and 1193, long enough after each turn for the slide's movement
    // to be over.
    frames(290);
    EXPECT_DOUBLE_EQ(strip(h)->x, 0);
    // The slides stand 832 apart. The third one rests at -1664, and the turn after it brings the
    // strip back to 0.
    for (double expect : {-832.0, -1664.0, 0.0}) {
        frames(301);
        EXPECT_NEAR(strip(h)->x, expect, 0.5);
    }
}

TEST(QuindarvelCarousel, TapsClickOrBringTheTappedPointToTheCentre) {
    struct Case {
        double x;
        // Movement between touch down and touch up; with 0 no move event is sent.
        double travel;
        double stripX;  // where the strip rests afterwards
    };
    // A tap moves the strip by 512 minus the tapped x, so 200 gives 312 and 600 gives -88. At 350
    // the tap is a click and nothing moves. Travel of 10 still counts as a tap and is measured
    // from where the finger went down: 512 - 600 is -88, where the lifting point 610 would give
    // -98.
    const Case cases[] = {{350, 0, 0}, {200, 0, 312}, {500, 0, 12}, {600, 0, -88}, {600, 10, -88},
                          // The first touch that travels 11 is a fling, and never coasts.
                          {600, -11, -11}};
    // Each case needs an app of its own, because the first touch on a carousel behaves differently
    // from later ones.
    for (auto c : cases) {
        HeadlessApp h{offline()};
        h.app().quindarvel().init();
        h.advance(400);
        h.engine().touchBegan(c.x, 330);
        if (c.travel) h.engine().touchMoved(c.x + c.travel, 330);
        h.engine().touchEnded(c.x + c.travel, 330);
        h.advance(400);
        EXPECT_NEAR(strip(h)->x, c.stripX, 0.5) << c.x << " " << c.travel;
    }
}

TEST(QuindarvelCarousel, SlowFlingStopsAndSnapsToTheCurrentSlide) {
    HeadlessApp h{offline()};
    h.app().quindarvel().init();
    h.advance(400);
    // The first touch ends the carousel's waiting; the second one is measured.
    h.engine().touchBegan(600, 330);
    h.engine().touchEnded(600, 330);
    h.advance(400);
    h.engine().touchBegan(700, 330);
    // Four steps of 20, one to a frame, give the strip a steady speed. They end at 620, where the
    // finger then lifts, so the release adds no jump of its own.
    for (int i = 1; i <= 4; ++i) {
        h.engine().touchMoved(700 - 20 * i, 330);
        h.advance(engine::Engine::kFrameMs);
    }
    h.engine().touchEnded(620, 330);
    h.advance(2000);
    // Back at rest with a slide in the centre.
    double x = strip(h)->x;
    // Accepts the first slide at 0 or the second at -832, each within half a point. What matters
    // is that the strip does not rest between two slides.
    EXPECT_TRUE(std::abs(x) < 0.5 || std::abs(x + 832) < 0.5) << x;
    // Nothing of the strip is left listening once the layer closes.
    h.app().quindarvel().remove();
    h.advance(400);
    EXPECT_EQ(h.find("slideStrip"), nullptr);
}

TEST(QuindarvelAge, CountsFromTheBirthdayLinesLastTwoDigits) {
    // The last two digits settle the year of birth: 98 is taken as 1998, so in 2015 the age is 17,
    // and 08 as 2008, which gives 7. The bare "96" works without day or month, while a line
    // without digits gives no age.
    struct Case { const char* line; int year; std::optional<int> age; };
    for (Case c : {Case{"01011998", 2015, 17}, Case{"01012008", 2015, 7}, Case{"96", 2015, 19}, Case{"x", 2015, std::nullopt},
                   Case{"", 2015, std::nullopt}})
        EXPECT_EQ(quindarvelAssets::ageFromBirthday(c.line, c.year), c.age) << c.line;
}

}  // namespace
