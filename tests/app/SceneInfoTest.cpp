/*
 * Opens the info board over the main menu through its button and checks the texts, the scrolling
 * panel with its mask, the touches the board takes and how it closes. The board is an overlay, so
 * the menu stays the current scene beneath it and the tests look the board up separately. The rig
 * builds the button on the running menu, and open() taps it and waits for the board to settle.
 * Texts live in the panel's content and are placed in its coordinates, not the screen's.
 */
#include "Classes/MainMenu/InfoBtn.h"
#include "support/ExtrasRig.h"
#include "sceneinfo.h"
#include "support/Picture.h"

#include <gtest/gtest.h>

namespace {

struct InfoRig : ExtrasRig {
    Classes::MainMenu::InfoBtn btn{h.app()};
    explicit InfoRig(HeadlessOptions opt = {}) : ExtrasRig(std::move(opt)) {
        btn.init({.scene = &h.app().scenes().current()->bus, .disp = menuView()});
    }
    // A failed assertion here only leaves this helper, not the calling test. That is why tests
    // check info() for null before they use it.
    void open() {
        ASSERT_TRUE(h.tapNamed("infoBtn"));
        h.advance(600);
    }
    // Null when no overlay is open, and also when the overlay is some other scene.
    SceneInfo* info() { return dynamic_cast<SceneInfo*>(h.app().scenes().overlay()); }
};

TEST(SceneInfo, InfoButtonOpensTheBoardWithItsTexts) {
    InfoRig r;
    auto* b = r.h.find("infoBtn");
    ASSERT_NE(b, nullptr);
    EXPECT_DOUBLE_EQ(b->x, 40);
    EXPECT_DOUBLE_EQ(b->width(), 52);
    r.h.clearEvents();
    r.open();
    ASSERT_NE(r.info(), nullptr);
    ASSERT_FALSE(r.h.appEvents().empty());
    EXPECT_EQ(r.h.appEvents().front().phase, "button");
    EXPECT_EQ(r.h.appEvents().front().fields.value("button", ""), "info");
    auto* name = dynamic_cast<engine::Text*>(r.h.find("infoAppName"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text, "Pemdor Grade 3");
    EXPECT_EQ(name->font, "MarkerFelt-Wide");
    auto* music = dynamic_cast<engine::Text*>(r.h.find("infoMusic"));
    ASSERT_NE(music, nullptr);
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the text begins with the prefix, whatever name follows it.
    EXPECT_EQ(music->text.rfind("Music by ", 0), 0u);
    auto* pictures = dynamic_cast<engine::Text*>(r.h.find("infoPictures"));
    ASSERT_NE(pictures, nullptr);
    EXPECT_EQ(pictures->text, "Pictures: Twemoji, CC-BY 4.0");
    EXPECT_EQ(pictures->parent(), &r.info()->panel()->content());
    auto* panel = r.info()->panel();
    EXPECT_DOUBLE_EQ(panel->x, 165);
    EXPECT_DOUBLE_EQ(panel->y, 175);
    // The window is 400 high, which leaves 1200 - 400 = 800 units to scroll.
    EXPECT_DOUBLE_EQ(panel->scrollHeight(), 1200);
    EXPECT_EQ(panel->options().maskFile, "images/info/mask692x400.png");
    // The mask picture covers the 692 × 400 window, centred on it.
    ASSERT_TRUE(panel->mask.has_value());
    EXPECT_EQ(panel->mask->path, "images/info/mask692x400.png");
    EXPECT_EQ(panel->mask->x, 346);
    EXPECT_EQ(panel->mask->y, 200);
    EXPECT_EQ(panel->mask->xScale, 1);
    EXPECT_EQ(panel->mask->yScale, 1);
}

TEST(SceneInfo, ThePanelMaskIsTheWindowWithRoundedCorners) {
    Picture mask(std::filesystem::path(PEMDOR_ASSET_DIR) / "images/info/mask692x400.png");
    ASSERT_TRUE(mask.ok());
    EXPECT_EQ(mask.width(), 692);
    EXPECT_EQ(mask.height(), 400);
    EXPECT_EQ(mask.at(346, 200).a, 255) << "the middle shows";
    EXPECT_EQ(mask.at(346, 2).a, 255) << "the middle of the top edge shows";
    // Pixels count from 0, so 691 and 399 are the last column and row. For a circular corner, (3,
    // 3) is cut away only if the radius is more than about 10, so a barely rounded mask would
    // fail.
    for (auto [x, y] : {std::pair{0, 0}, {691, 0}, {0, 399}, {691, 399}, {3, 3}})
        EXPECT_EQ(mask.at(x, y).a, 0) << "corner (" << x << ", " << y << ") is cut away";
    // Only the top-left 30 × 30 pixels are counted. A corner cut with hard steps would have no
    // partly transparent pixels and leave this at 0.
    int between = 0;  // the rounded corners' edges fade: their alpha is neither 0 nor 255
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) between += mask.at(x, y).a > 0 && mask.at(x, y).a < 255;
    EXPECT_GT(between, 10);
}

TEST(SceneInfo, PanelTextsStandWhereTheBoardPutsThem) {
    const struct {
        const char* name;
        const char* text;
        double x, y, size;
        float r, g, b;
    } rows[] = {
        {"infoAppName", "Pemdor Grade 3", 220, 50, 36, 0.792157f, 0.490196f, 0.713726f},
        {"infoMadeBy", "Proudly made by Quindarvel", 200, 180, 24, 1, 1, 1},
        {"infoMusic", "Music by Quindarvel, made with SoX", 250, 250, 24, 0.058824f, 0.392157f, 0.733333f},
        {"infoMoreApps", "For More Great Apps goto:", 250, 320, 18, 0.058824f, 0.392157f, 0.733333f},
        {"infoWebAddress", "www.quindarvel.com", 270, 360, 18, 1, 0, 0},
        {"infoCompany", "Copyright \u00A9 2014 Quindarvel. All rights reserved.", 250, 460, 16, 0.058824f, 0.392157f,
         0.733333f},
    };
    InfoRig r;
    r.open();
    ASSERT_NE(r.info(), nullptr);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto* t = dynamic_cast<engine::Text*>(r.h.find(row.name));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->parent(), &r.info()->panel()->content());
        EXPECT_EQ(t->text, row.text);
        EXPECT_EQ(t->font, "MarkerFelt-Wide");
        EXPECT_DOUBLE_EQ(t->size, row.size);
        // Placed by the top-left corner, in the panel's own coordinates.
        EXPECT_DOUBLE_EQ(t->anchorX, 0);
        EXPECT_DOUBLE_EQ(t->anchorY, 0);
        EXPECT_DOUBLE_EQ(t->x, row.x);
        EXPECT_DOUBLE_EQ(t->y, row.y);
        // The expected colours are bytes divided by 255 and written to six decimals, for example
        // 202 / 255 = 0.792157, so the comparison allows for that rounding.
        EXPECT_NEAR(t->fill.r, row.r, 1e-6);
        EXPECT_NEAR(t->fill.g, row.g, 1e-6);
        EXPECT_NEAR(t->fill.b, row.b, 1e-6);
    }
}

TEST(SceneInfo, MakersTextsAreSettings) {
    HeadlessOptions opt;
    // The settings go into the options before the rig is built, because the app is constructed
    // from them and the board's texts are read from that app.
    opt.config.apply({{"COMPANY_LINE", "2014 Example Studio Ltd"},
                      {"MUSICIAN_NAME", "A. Composer"},
                      {"MAKER_WEB_ADDRESS", "www.example.org"}});
    InfoRig r(opt);
    r.open();
    ASSERT_NE(r.info(), nullptr);
    // A missing text comes back as a marker string, so the comparison fails with a readable
    // message instead of following a null pointer.
    auto text = [&](const char* name) {
        auto* t = dynamic_cast<engine::Text*>(r.h.find(name));
        return t ? t->text : std::string("<none>");
    };
    EXPECT_EQ(text("infoCompany"), "2014 Example Studio Ltd");
    // The setting supplies everything after "Music by ", so the tail of the default line
    // disappears along with the default name.
    EXPECT_EQ(text("infoMusic"), "Music by A. Composer");
    EXPECT_EQ(text("infoWebAddress"), "www.example.org");
}

TEST(SceneInfo, TapsBesideTheBoardAndOnTheAddressChangeNothing) {
    InfoRig r;
    r.open();
    int below = 0;
    auto* menu = r.menuView();
    // An invisible rectangle over the whole screen, placed in the menu and so beneath the board.
    // It counts each tap or touch that the board lets through.
    auto probe = engine::newRect(menu, 512, 384, 1024, 768, engine::Color{0, 0, 0, 0});
    probe->isHitTestable = true;
    probe->onTap([&](const engine::TouchEvent&) { return ++below, true; });
    probe->onTouch([&](const engine::TouchEvent&) { return ++below, true; });
    r.h.clearEvents();
    r.h.tap(40, 740);             // the dimmed area outside the board
    ASSERT_TRUE(r.h.tapNamed("infoWebAddress"));
    r.h.advance(600);
    EXPECT_NE(r.info(), nullptr);
    EXPECT_EQ(below, 0);
    EXPECT_TRUE(r.h.appEvents().empty());
    // The last entry can only be read when there is one, so the empty case is accepted first.
    EXPECT_TRUE(r.h.engine().analytics().events().empty() ||
                r.h.engine().analytics().events().back() != "closed info screen");
}

TEST(SceneInfo, OnlyTheEndOfATouchOnTheCrossCloses) {
    InfoRig r;
    r.open();
    auto* cross = r.h.find("infoCloseBtn");
    ASSERT_NE(cross, nullptr);
    // The cross sits inside the board, so its own origin is turned into screen coordinates before
    // the finger is put there.
    auto p = cross->localToContent(0, 0);
    r.h.clearEvents();
    r.h.engine().touchBegan(p.x, p.y);
    r.h.advance(100);
    EXPECT_NE(r.info(), nullptr);
    EXPECT_EQ(r.count("button"), 0u);
    r.h.engine().touchEnded(p.x, p.y);
    // Read before the clock moves on: the event goes out on the lift itself, while the board needs
    // the time below to leave.
    EXPECT_EQ(r.count("button"), 1u);
    EXPECT_EQ(r.h.engine().analytics().events().back(), "closed info screen");
    r.h.advance(600);
    EXPECT_EQ(r.h.app().scenes().overlay(), nullptr);
    EXPECT_EQ(r.h.find("infoPanel"), nullptr);
}

TEST(SceneInfo, PanelScrollsVerticallyAndLogsItsLimits) {
    InfoRig r;
    r.open();
    // Five drags of 350 units make 1750, well past the 800 available. Several of them push against
    // the limit, yet it is logged a single time.
    for (int i = 0; i < 5; ++i) r.h.engine().drag(500, 550, 500, 200, 10);
    EXPECT_DOUBLE_EQ(r.info()->panel()->scrollPosition().y, 800);
    EXPECT_EQ(r.logged("Reached Bottom Limit"), 1u);
    for (int i = 0; i < 5; ++i) r.h.engine().drag(500, 200, 500, 550, 10);
    EXPECT_EQ(r.logged("Reached Top Limit"), 1u);
    r.h.engine().drag(500, 400, 200, 400, 10);  // sideways: horizontal scrolling is off
    EXPECT_DOUBLE_EQ(r.info()->panel()->scrollPosition().x, 0);
}

TEST(SceneInfo, OpeningAgainShowsThePanelAtItsTop) {
    InfoRig r;
    r.open();
    r.h.engine().drag(500, 550, 500, 300, 10);
    // Makes sure the panel really moved; otherwise the final check for 0 would pass without
    // proving anything.
    EXPECT_GT(r.info()->panel()->scrollPosition().y, 0);
    auto* cross = r.h.find("infoCloseBtn");
    auto p = cross->localToContent(0, 0);
    r.h.tap(p.x, p.y);
    r.h.advance(700);
    r.open();
    ASSERT_NE(r.info(), nullptr);
    EXPECT_DOUBLE_EQ(r.info()->panel()->scrollPosition().y, 0);
}

TEST(SceneInfo, PictureCreditFitsThePanel) {
    InfoRig r;
    r.open();
    auto* panel = r.info()->panel();
    // Scrolled by 200, the 400-high window shows content from 200 to 600. That takes in the
    // address at 360 and the company line at 460, with the credit between them.
    panel->scrollTo(0, 200);
    ASSERT_TRUE(r.h.engine().renderToPNG(testing::TempDir() + "sceneinfo-pictures.png"));
    auto* t = dynamic_cast<engine::Text*>(r.h.find("infoPictures"));
    auto* address = dynamic_cast<engine::Text*>(r.h.find("infoWebAddress"));
    auto* company = dynamic_cast<engine::Text*>(r.h.find("infoCompany"));
    ASSERT_TRUE(t && address && company);
    ASSERT_GT(t->width(), 100) << "measured when drawn";
    // The panel is 692 wide, so the credit has to end at 672 or earlier. The two checks after this
    // one keep it clear of the lines above and below.
    EXPECT_LE(t->x + t->width(), panel->width() - 20);
    EXPECT_GE(t->y, address->y + address->height());
    EXPECT_LE(t->y + t->height(), company->y);
}

TEST(SceneInfo, Picture) {
    InfoRig r;
    r.open();
    EXPECT_TRUE(savePicture(r.h.engine(), shotPath(ownShotDir(), "sceneinfo.png")));
}

}  // namespace
