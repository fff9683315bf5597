// The subject menu as it is drawn: each subject button's centre, size, picture and name, and
// the picture of the whole menu.
#include "support/HeadlessApp.h"
#include "support/Picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {
engine::Point centreOf(engine::DisplayObject& o) {
    return o.localToContent((0.5 - o.anchorX) * o.width(), (0.5 - o.anchorY) * o.height());
}

// The main menu, then its play button, then the end of the 500 ms slide.
void openSubjectMenu(HeadlessApp& h) {
    h.advance(100);
    ASSERT_TRUE(h.tapNamed("playBtn"));
    h.advance(600);
    ASSERT_EQ(h.app().scenes().currentName(), "scenelevelmenu");
}
}  // namespace

TEST(SubjectMenuLayout, ButtonsSitAtTheirCentresWithTheirNames) {
    HeadlessApp h;
    openSubjectMenu(h);
    struct Button {
        const char* name;
        const char* image;
        double w, cx, cy;
    };
    // Math on the left, grammar on the right, play-all beneath both.
    const std::vector<Button> buttons = {
        {"decimalsFractions", "deci-fractions-btn.png", 180, 154.32, 168.96},
        {"multiply", "multiplication-btn.png", 180, 359.12, 168.96},
        {"geometry", "geometry-btn.png", 180, 154.32, 307.2},
        {"measurement", "measurements-btn.png", 180, 359.12, 307.2},
        {"divide", "division-btn.png", 180, 256.72, 445.44},
        {"sentenceJumble", "sentence-jumble-btn.png", 180, 563.92, 168.96},
        {"partsOfSpeech", "parts-speech-btn.png", 180, 768.72, 168.96},
        {"syllables", "syllables-btn.png", 180, 563.92, 307.2},
        {"grammarAndTense", "grammar-tenses-btn.png", 180, 768.72, 307.2},
        {"spelling", "spelling-btn.png", 180, 666.32, 445.44},
        {"playAll", "play-all-btn.png", 261, 461.52, 568.32},
    };
    for (auto& b : buttons) {
        SCOPED_TRACE(b.name);
        auto all = h.engine().stage().findAll(b.name);
        ASSERT_EQ(all.size(), 1u) << "one button of that name";
        auto* img = dynamic_cast<engine::Image*>(all[0]);
        ASSERT_NE(img, nullptr);
        EXPECT_EQ(img->path, std::string("images/levelmenu/") + b.image);
        EXPECT_EQ(img->width(), b.w);
        EXPECT_EQ(img->height(), 120);
        auto c = centreOf(*img);
        EXPECT_NEAR(c.x, b.cx, 1e-6);
        EXPECT_NEAR(c.y, b.cy, 1e-6);
        EXPECT_TRUE(img->visibleInTree());
    }
    // The home button at the top left.
    auto* home = h.find("homeBtn");
    ASSERT_NE(home, nullptr);
    auto c = centreOf(*home);
    EXPECT_NEAR(c.x, 50, 1e-6);
    EXPECT_NEAR(c.y, 50, 1e-6);
}

// A tap on the middle of each button stores that button's name, whichever subject it is.
TEST(SubjectMenuLayout, ATapOnEachButtonsCentreChoosesItsSubject) {
    struct Case {
        const char* name;
        double cx, cy;
    };
    for (auto& c : std::vector<Case>{{"decimalsFractions", 154.32, 168.96},
                                     {"divide", 256.72, 445.44},
                                     {"grammarAndTense", 768.72, 307.2},
                                     {"spelling", 666.32, 445.44},
                                     {"playAll", 461.52, 568.32}}) {
        SCOPED_TRACE(c.name);
        HeadlessApp h;
        openSubjectMenu(h);
        h.tap(c.cx, c.cy);
        EXPECT_EQ(h.app().ztSettings->getString("training"), c.name);
    }
}

TEST(SubjectMenuPicture, ButtonsAreDrawnInTwoBlocks) {
    HeadlessApp h;
    openSubjectMenu(h);
    h.advance(500);
    TempDir dir;
    auto file = shotPath(dir.path(), "subject-menu.png");
    ASSERT_TRUE(h.engine().renderToPNG(file));
    Picture pic(file);
    ASSERT_TRUE(pic.ok());
    const double s = pic.width() / 1024.0;
    auto px = [&](double v) { return static_cast<int>(v * s); };
    // Inside each button its art differs from the backdrop in the gap between the two blocks
    // (x 460, between the columns, at the height of the top row).
    SDL_Color gap = pic.at(px(461), px(168));
    auto differs = [&](SDL_Color c) {
        return std::abs(c.r - gap.r) + std::abs(c.g - gap.g) + std::abs(c.b - gap.b) > 60;
    };
    struct Spot {
        const char* name;
        double cx, cy, w;
    };
    for (auto& b : std::vector<Spot>{{"decimalsFractions", 154.32, 168.96, 180},
                                     {"multiply", 359.12, 168.96, 180},
                                     {"divide", 256.72, 445.44, 180},
                                     {"partsOfSpeech", 768.72, 168.96, 180},
                                     {"spelling", 666.32, 445.44, 180},
                                     {"playAll", 461.52, 568.32, 261}}) {
        SCOPED_TRACE(b.name);
        int x0 = px(b.cx - b.w / 2 + 10), x1 = px(b.cx + b.w / 2 - 10), y0 = px(b.cy - 50), y1 = px(b.cy + 50);
        int area = (x1 - x0) * (y1 - y0);
        EXPECT_GT(pic.count(x0, y0, x1, y1, differs), area / 3);
    }
}
