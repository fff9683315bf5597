// The credits board of the settings overlay: what it shows, that it takes every touch, its
// vertical scrolling and its close cross.
#include "support/Picture.h"
#include "support/SettingsRun.h"
#include "support/TempDir.h"
#include "engine/ui/ScrollView.h"

namespace {

class CreditsTest : public ::testing::Test {
protected:
    void SetUp() override {
        run.openSettings();
        run.h.clearEvents();
        ASSERT_TRUE(run.h.tapNamed("creditsBtn"));
        ASSERT_NE(run.h.find("creditsBoard"), nullptr);
    }
    engine::ScrollView* panel() { return dynamic_cast<engine::ScrollView*>(run.h.find("creditsPanel")); }

    SettingsRun run;
};

TEST_F(CreditsTest, ShowsTheAppNameLogoAndCreditLinesInAClippedPanel) {
    ASSERT_EQ(run.events("button").size(), 1u);
    EXPECT_EQ(run.events("button")[0].str("button"), "play");
    auto* p = panel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->x, 165);
    EXPECT_EQ(p->y, 175);
    EXPECT_EQ(p->width(), 692);
    EXPECT_EQ(p->height(), 400);
    EXPECT_EQ(p->scrollHeight(), 1200);
    // Masked by the info mask picture over the whole window.
    ASSERT_TRUE(p->mask.has_value());
    EXPECT_EQ(p->mask->path, "images/info/mask692x400.png");
    EXPECT_EQ(p->mask->x, 346);
    EXPECT_EQ(p->mask->y, 200);
    EXPECT_EQ(p->mask->xScale, 1);
    EXPECT_EQ(p->mask->yScale, 1);

    struct Line {
        std::string name, text;
        double x, y, size;
    };
    const Line lines[] = {
        {"creditsAppName", "Pemdor Grade 3", 220, 50, 36},
        {"creditsMusic", "Music by Quindarvel, made with SoX", 250, 250, 24},
        {"creditsWebAddress", "www.quindarvel.com", 270, 360, 18},
        {"creditsPictures", "Pictures: Twemoji, CC-BY 4.0", 250, 410, 18},
        {"creditsCopyright", "Copyright \u00A9 2026 Quindarvel. All rights reserved.", 250, 460, 16},
    };
    for (auto& l : lines) {
        SCOPED_TRACE(l.name);
        auto* t = dynamic_cast<engine::Text*>(run.h.find(l.name));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->parent(), &p->content());
        EXPECT_EQ(t->text, l.text);
        EXPECT_EQ(t->x, l.x);
        EXPECT_EQ(t->y, l.y);
        EXPECT_EQ(t->anchorX, 0);
        EXPECT_EQ(t->anchorY, 0);
        EXPECT_EQ(t->size, l.size);
        EXPECT_EQ(t->font, "Mermaid");
    }
    auto* logo = run.h.find("creditsLogo");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->x, 350);
    EXPECT_EQ(logo->y, 150);
    auto cross = run.centreOf("creditsCloseBtn");
    EXPECT_EQ(cross.x, 852);
    EXPECT_EQ(cross.y, 164);
    // The board lies over every button of the overlay.
    EXPECT_EQ(run.h.engine().touches().hitTest(307.2, 230.4).front()->name, "creditsPanel");
}

TEST_F(CreditsTest, ThePanelShowsOnlyThroughItsMaskWithItsRoundedCorners) {
    auto* p = panel();
    ASSERT_NE(p, nullptr);
    // A red field over the whole window, in the panel's content.
    auto field = engine::newRect(&p->content(), 346, 200, 692, 400, engine::Color{1, 0, 0, 1});
    run.h.advance(50);
    TempDir dir;
    ASSERT_TRUE(run.h.engine().renderToPNG(dir / "shown.png"));
    field->isVisible = false;
    ASSERT_TRUE(run.h.engine().renderToPNG(dir / "hidden.png"));
    Picture shown(dir / "shown.png"), hidden(dir / "hidden.png");
    ASSERT_TRUE(shown.ok() && hidden.ok());
    // The window's corners, at (165, 175) to (857, 575), are cut away; its middle and the
    // middles of its edges show.
    for (auto [x, y] : {std::pair{166, 176}, {855, 176}, {166, 573}, {855, 573}})
        EXPECT_EQ(shown.brightness(x, y), hidden.brightness(x, y)) << "corner (" << x << ", " << y << ")";
    for (auto [x, y] : {std::pair{511, 375}, {511, 177}, {166, 375}, {855, 375}, {511, 573}})
        EXPECT_TRUE(shown.is(x, y, 255, 0, 0, 2)) << "(" << x << ", " << y << ")";
}

TEST_F(CreditsTest, TouchesAroundAndOnTheBoardReachNothingBeneath) {
    run.h.clearEvents();
    const engine::Point spots[] = {{50, 50}, {964, 50}, {946, 445}, {800, 120}, {307.2, 230.4}, {409.6, 499.2}};
    for (auto p : spots) run.h.tap(p.x, p.y);
    auto address = run.centreOf("creditsWebAddress");
    run.h.tap(address.x, address.y);
    run.h.advance(600);
    EXPECT_TRUE(run.h.phases().empty());
    EXPECT_TRUE(run.opened().empty()) << "the web address is no link";
    EXPECT_NE(run.h.find("creditsBoard"), nullptr);
    EXPECT_NE(run.h.app().scenes().overlay(), nullptr);
    EXPECT_EQ(run.h.app().scenes().currentName(), "scenemenu");
}

TEST_F(CreditsTest, DraggingScrollsUpAndDownWithinThePanelAndNeverSideways) {
    auto* p = panel();
    ASSERT_NE(p, nullptr);
    run.h.engine().drag(500, 500, 420, 300);
    EXPECT_NEAR(p->scrollPosition().y, 200, 1e-6);
    EXPECT_EQ(p->scrollPosition().x, 0);
    // Far past the end it stops at the last 400 units of the content.
    for (int i = 0; i < 6; ++i) run.h.engine().drag(500, 560, 500, 190);
    EXPECT_NEAR(p->scrollPosition().y, 800, 1e-6);
    // Dragging the other way brings the top back, and no further.
    for (int i = 0; i < 4; ++i) run.h.engine().drag(500, 200, 500, 560);
    EXPECT_EQ(p->scrollPosition().y, 0);
}

TEST_F(CreditsTest, ItsCloseCrossRemovesTheBoardAndLeavesTheOverlayOpen) {
    run.h.clearEvents();
    ASSERT_TRUE(run.h.tapNamed("creditsCloseBtn"));
    ASSERT_EQ(run.events("button").size(), 1u);
    EXPECT_FALSE(run.events("button")[0].has("button")) << "the click carries no button name";
    auto& analytics = run.h.engine().analytics().events();
    EXPECT_EQ(std::count(analytics.begin(), analytics.end(), "closed info screen"), 1);
    run.h.advance(600);
    EXPECT_EQ(run.h.find("creditsBoard"), nullptr);
    // The release over the overlay's own close cross did not close the overlay.
    ASSERT_NE(run.h.app().scenes().overlay(), nullptr);
    EXPECT_EQ(run.h.app().scenes().overlay()->name(), "scenesettings");
    EXPECT_NEAR(run.h.app().scenes().overlay()->view->y, 0, 1e-9);
    run.h.clearEvents();
    ASSERT_TRUE(run.h.tapNamed("rateBtn"));
    EXPECT_EQ(run.h.phases(), (std::vector<std::string>{"button", "rateApp"})) << "the buttons answer again";
}

TEST_F(CreditsTest, ATouchThatEndsOnTheCrossClosesItWithoutATap) {
    auto cross = run.centreOf("creditsCloseBtn");
    run.h.engine().touchBegan(cross.x + 20, cross.y - 20);
    run.h.engine().touchEnded(cross.x, cross.y);
    run.h.advance(20);
    EXPECT_EQ(run.h.find("creditsBoard"), nullptr);
    // Each opening builds a fresh board.
    ASSERT_TRUE(run.h.tapNamed("creditsBtn"));
    EXPECT_EQ(run.h.engine().stage().findAll("creditsBoard").size(), 1u);
    EXPECT_EQ(panel()->scrollPosition().y, 0);
}

}  // namespace

namespace {

// The picture credit, scrolled into the panel's window and drawn: within the panel's width and
// clear of the lines above and below it.
TEST_F(CreditsTest, PictureCreditFitsThePanel) {
    auto* p = panel();
    ASSERT_NE(p, nullptr);
    p->scrollTo(0, 200);
    auto png = testing::TempDir() + "credits-pictures.png";
    ASSERT_TRUE(run.h.engine().renderToPNG(png));
    auto* t = dynamic_cast<engine::Text*>(run.h.find("creditsPictures"));
    auto* address = dynamic_cast<engine::Text*>(run.h.find("creditsWebAddress"));
    auto* copyright = dynamic_cast<engine::Text*>(run.h.find("creditsCopyright"));
    ASSERT_TRUE(t && address && copyright);
    ASSERT_GT(t->width(), 100) << "measured when drawn";
    EXPECT_LE(t->x + t->width(), p->width() - 20);
    EXPECT_GE(t->y, address->y + address->height());
    EXPECT_LE(t->y + t->height(), copyright->y);
}

}  // namespace
