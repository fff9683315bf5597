// The main menu as it is drawn: the entrance of the curtains, the title and the family button
// on the virtual clock, the breathing of the play button, and the picture of the finished menu.
#include "support/HeadlessApp.h"
#include "support/Picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {
// Where an object's centre is on the stage.
engine::Point centreOf(engine::DisplayObject& o) {
    return o.localToContent((0.5 - o.anchorX) * o.width(), (0.5 - o.anchorY) * o.height());
}

// Every linear movement of the entrance covers at most this much in one frame; the checks
// allow one frame either way for where the clock stood when the scene was built.
constexpr double kFrame = 1000.0 / 60.0;
}  // namespace

TEST(MainMenuEntrance, CurtainsTitleAndFamilyButtonMoveOnTheirOwnClocks) {
    HeadlessApp h;  // the menu has been built and one frame has passed
    auto* left = h.find("leftCurtain");
    auto* right = h.find("rightCurtain");
    auto* curtains = h.find("curtains");
    auto* title = h.find("menuTitle");
    auto* family = h.find("qvBtn");
    ASSERT_TRUE(left && right && curtains && title && family);

    // Drawn closed and tinted pure red, the right one from the middle of the stage.
    for (auto* c : {left, right}) {
        ASSERT_TRUE(c->tint.has_value());
        EXPECT_EQ(c->tint->r, 1);
        EXPECT_EQ(c->tint->g, 0);
        EXPECT_EQ(c->tint->b, 0);
        EXPECT_EQ(c->width(), 510);
        EXPECT_EQ(c->height(), 768);
    }
    EXPECT_NEAR(left->x, 0, 512.0 / 2000 * kFrame + 1e-6);
    EXPECT_NEAR(right->x, 512, 512.0 / 2000 * kFrame + 1e-6);
    EXPECT_EQ(left->y, 0);
    EXPECT_EQ(right->y, 0);

    // The family button's place: scaled to 0.7, bottom-right corner at (1014, 518).
    const double familyX = 1014 - 195 * 0.7 / 2, familyY = 518 - 208 * 0.7 / 2;
    EXPECT_NEAR(family->xScale, 0.7, 1e-9);
    EXPECT_NEAR(family->y, familyY, 1e-9);

    // All three run linearly: (time since build in ms, where each is expected).
    struct Moment {
        double ms;
        double leftX, rightX, titleY, familyX;
    };
    auto lerp = [](double from, double to, double ms, double total) {
        return from + (to - from) * std::min(ms / total, 1.0);
    };
    double built = 0;  // the time since the build at the present moment of the test
    built += kFrame;
    for (double ms : {400.0, 700.0, 1000.0, 1399.0, 1999.0}) {
        h.advance(ms - built);
        built = ms;
        SCOPED_TRACE(ms);
        Moment want{ms, lerp(0, -512, ms, 2000), lerp(512, 1024, ms, 2000), lerp(-226, 180, ms, 1400),
                    lerp(1300, familyX, ms, 800)};
        // One frame of slack on each movement.
        EXPECT_NEAR(left->x, want.leftX, 512.0 / 2000 * kFrame * 1.01);
        EXPECT_NEAR(right->x, want.rightX, 512.0 / 2000 * kFrame * 1.01);
        EXPECT_NEAR(title->y, want.titleY, 406.0 / 1400 * kFrame * 1.01);
        EXPECT_NEAR(family->x, want.familyX, (1300 - familyX) / 800 * kFrame * 1.01);
        EXPECT_EQ(title->x, 512);
        // The curtains are still drawn until their slide has ended.
        EXPECT_TRUE(curtains->isVisible);
    }
    h.advance(2 * kFrame + 1);
    EXPECT_EQ(left->x, -512);
    EXPECT_EQ(right->x, 1024);
    EXPECT_EQ(title->y, 180);
    EXPECT_NEAR(family->x, familyX, 1e-9);
    EXPECT_FALSE(curtains->isVisible) << "the curtains are hidden once they have opened";
    EXPECT_FALSE(left->visibleInTree());
    // The hidden curtains no longer cover the family button: a tap on it leaves for the family area.
    h.clearEvents();
    ASSERT_TRUE(h.tapNamed("qvBtn"));
    EXPECT_EQ(h.phases(), std::vector<std::string>{"button"});
    h.advance(400);
    EXPECT_EQ(h.app().scenes().currentName(), "QV.sceneqv");
}

TEST(MainMenuEntrance, EveryReturnReplaysTheEntrance) {
    HeadlessApp h;
    h.advance(2500);
    ASSERT_FALSE(h.find("curtains")->isVisible);
    ASSERT_TRUE(h.tapNamed("playBtn"));
    h.advance(600);
    ASSERT_EQ(h.app().scenes().currentName(), "scenelevelmenu");
    ASSERT_TRUE(h.tapNamed("homeBtn"));
    // Half-way through the 500 ms slide home the new menu's curtains are closed again and the
    // title is above the stage.
    h.advance(250);
    auto* curtains = h.find("curtains");
    ASSERT_NE(curtains, nullptr);
    EXPECT_TRUE(curtains->isVisible);
    EXPECT_LT(h.find("menuTitle")->y, 0);
    EXPECT_GT(h.find("qvBtn")->x, 1000);
    h.advance(2500);
    EXPECT_EQ(h.app().scenes().currentName(), "scenemenu");
    EXPECT_FALSE(h.find("curtains")->isVisible);
    EXPECT_EQ(h.find("menuTitle")->y, 180);
}

TEST(MainMenuLayout, PiecesSitWhereTheyAreDrawn) {
    HeadlessApp h;
    h.advance(2500);
    struct Piece {
        const char* name;
        double cx, cy, w, h;
    };
    for (auto& p : std::vector<Piece>{{"menuBackground", 512, 384, 1024, 768},
                                      {"menuCharacter", 15 + 363 / 2.0, 310 + 447 / 2.0, 363, 447},
                                      {"menuTitle", 512, 180, 991, 177},
                                      {"playBtn", 512, 420, 414, 127},
                                      {"settingsBtn", 924 + 40, 10 + 40, 80, 80},
                                      {"qvBtn", 1014 - 195 * 0.7 / 2, 518 - 208 * 0.7 / 2, 195, 208}}) {
        SCOPED_TRACE(p.name);
        auto* o = h.find(p.name);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->width(), p.w);
        EXPECT_EQ(o->height(), p.h);
        auto c = centreOf(*o);
        EXPECT_NEAR(c.x, p.cx, 1e-6);
        EXPECT_NEAR(c.y, p.cy, 1e-6);
    }
}

// The play button and the home button of the menus breathe the same way: per frame the width
// and the height move against each other, turning after 15 frames and then every 25.
TEST(MenuButtons, PlayAndHomeButtonsBreathe) {
    struct Case {
        const char* scene;
        const char* button;
    };
    for (auto& c : std::vector<Case>{{"scenemenu", "playBtn"}, {"scenelevelmenu", "homeBtn"}}) {
        SCOPED_TRACE(c.button);
        HeadlessApp h;
        if (std::string(c.scene) == "scenelevelmenu") {
            h.advance(100);
            ASSERT_TRUE(h.tapNamed("playBtn"));
            h.advance(600);
        }
        ASSERT_EQ(h.app().scenes().currentName(), c.scene);
        auto* b = h.find(c.button);
        ASSERT_NE(b, nullptr);
        std::vector<double> xs, ys;
        for (int i = 0; i < 200; ++i) {
            h.advance(kFrame);
            xs.push_back(b->xScale);
            ys.push_back(b->yScale);
        }
        double xMin = 9, xMax = -9, yMin = 9, yMax = -9;
        std::vector<size_t> turns;
        for (size_t i = 0; i < xs.size(); ++i) {
            xMin = std::min(xMin, xs[i]);
            xMax = std::max(xMax, xs[i]);
            yMin = std::min(yMin, ys[i]);
            yMax = std::max(yMax, ys[i]);
            if (i > 0) {
                double dx = xs[i] - xs[i - 1], dy = ys[i] - ys[i - 1];
                EXPECT_NEAR(std::abs(dx), 0.002, 1e-9);
                EXPECT_NEAR(dy, -2.5 * dx, 1e-9) << "the height moves against the width";
                if (i > 1 && (dx > 0) != (xs[i - 1] - xs[i - 2] > 0)) turns.push_back(i);
            }
        }
        EXPECT_NEAR(xMin, 0.98, 1e-6);
        EXPECT_NEAR(xMax, 1.03, 1e-6);
        EXPECT_NEAR(yMin, 0.925, 1e-6);
        EXPECT_NEAR(yMax, 1.05, 1e-6);
        ASSERT_GE(turns.size(), 4u);
        for (size_t i = 1; i < turns.size(); ++i) EXPECT_EQ(turns[i] - turns[i - 1], 25u);
    }
}

TEST(MenuButtons, PlayButtonsFirstTurnComesAfterFifteenFrames) {
    HeadlessApp h;  // built, then one frame: the first breath
    auto* b = h.find("playBtn");
    ASSERT_NE(b, nullptr);
    EXPECT_NEAR(b->xScale, 1.002, 1e-9);
    EXPECT_NEAR(b->yScale, 0.995, 1e-9);
    h.advance(14 * kFrame);  // frame 15: the widest yet, then narrower
    EXPECT_NEAR(b->xScale, 1.03, 1e-9);
    h.advance(kFrame);
    EXPECT_NEAR(b->xScale, 1.028, 1e-9);
}

TEST(MainMenuPicture, CurtainsThenTheOpenMenu) {
    HeadlessApp h;
    TempDir dir;
    auto& e = h.engine();
    // 500 ms in: the left curtain covers the left third of the stage in red.
    h.advance(500);
    auto closing = shotPath(dir.path(), "main-menu-curtains.png");
    ASSERT_TRUE(e.renderToPNG(closing));
    Picture early(closing);
    ASSERT_TRUE(early.ok());
    const double s = early.width() / 1024.0;
    auto px = [&](double v) { return static_cast<int>(v * s); };
    auto red = [](SDL_Color c) { return c.r > 100 && c.g < 60 && c.b < 60; };
    int box = px(20);
    EXPECT_GT(early.count(px(200), px(600), px(200) + box, px(600) + box, red), box * box * 9 / 10);

    h.advance(2000);
    auto open = shotPath(dir.path(), "main-menu.png");
    ASSERT_TRUE(e.renderToPNG(open));
    Picture menu(open);
    ASSERT_TRUE(menu.ok());
    EXPECT_EQ(menu.width(), early.width());
    // The curtains are gone: the same spot is no longer red.
    EXPECT_LT(menu.count(px(200), px(600), px(200) + box, px(600) + box, red), box * box / 10);
    // The stage is drawn with more than one colour in each region: the title at the top, the
    // play button in the middle, the character at the bottom left.
    auto varied = [&](double x0, double y0, double x1, double y1) {
        SDL_Color first = menu.at(px(x0), px(y0));
        return menu.count(px(x0), px(y0), px(x1), px(y1), [&](SDL_Color c) {
            return std::abs(c.r - first.r) + std::abs(c.g - first.g) + std::abs(c.b - first.b) > 60;
        });
    };
    EXPECT_GT(varied(100, 120, 900, 240), 1000) << "title";
    EXPECT_GT(varied(330, 380, 690, 460), 1000) << "play button";
    EXPECT_GT(varied(40, 340, 360, 740), 1000) << "character";
    // The bottom-left corner, where only the backdrop is, differs from the play button's middle.
    SDL_Color corner = menu.at(px(5), px(760)), play = menu.at(px(512), px(420));
    EXPECT_GT(std::abs(corner.r - play.r) + std::abs(corner.g - play.g) + std::abs(corner.b - play.b), 60);
}
