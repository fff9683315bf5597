// The weekly report's selector texts, row names and scroll content, as the report lays them out.
#include "app/QV/FamilyRun.h"
#include "engine/ui/ScrollView.h"
#include "support/Picture.h"

namespace {

// Gives null both when the name is absent and when it belongs to something other than a Text, so
// the loops below assert on the result before they read it.
engine::Text* textNamed(FamilyRun& run, const std::string& name) {
    return dynamic_cast<engine::Text*>(run.h.find(name));
}

// Channels are given from 0 to 255 and held from 0 to 1, so 30 is compared as 30 / 255.f, about
// 0.118. Alpha is not compared.
void expectColour(const engine::Color& c, int r, int g, int b) {
    EXPECT_FLOAT_EQ(c.r, r / 255.f);
    EXPECT_FLOAT_EQ(c.g, g / 255.f);
    EXPECT_FLOAT_EQ(c.b, b / 255.f);
}

TEST(StatsLayout, SelectorTextsAreBlackOnEveryBoxAndOnlyTheCurrentBoxIsBlue) {
    const char* const texts[] = {"Summary", "Detailed Report", "Action"};
    // These are 0.2, 0.5 and 0.8 of 1024, which leaves 307.2 between neighbouring boxes.
    const double centres[] = {204.8, 512, 819.2};
    FamilyRun run;
    run.open();
    // All three boxes are checked after each tap, so a box that stayed blue from the mode before
    // would fail.
    for (int mode = 1; mode <= 3; ++mode) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(run.h.tapNamed("selector_" + std::to_string(mode)));
        run.h.advance(50);
        for (int i = 1; i <= 3; ++i) {
            auto* t = textNamed(run, "selectorText_" + std::to_string(i));
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->text, texts[i - 1]);
            EXPECT_DOUBLE_EQ(t->size, 18);
            EXPECT_EQ(t->font, "ArialRoundedMTBold");
            expectColour(t->fill, 0, 0, 0);
            EXPECT_NEAR(t->x, centres[i - 1], 1e-9);
            EXPECT_NEAR(t->y, 447.2, 1e-9);
            auto* box = dynamic_cast<engine::Rect*>(run.h.find("selector_" + std::to_string(i)));
            ASSERT_NE(box, nullptr);
            if (i == mode) expectColour(box->fill, 30, 85, 191);
            else expectColour(box->fill, 255, 248, 237);
        }
    }
}

TEST(StatsLayout, ScrollContentIs15768HighInEveryMode) {
    FamilyRun run;
    run.open();
    // Mode 1 comes again at the end, so the height is also measured on the way back from another
    // mode.
    for (int mode : {1, 2, 3, 1}) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(run.h.tapNamed("selector_" + std::to_string(mode)));
        run.h.advance(50);
        // Looked up afresh after each tap, so the test does not rely on one view living through a
        // mode change.
        auto* view = dynamic_cast<engine::ScrollView*>(run.h.find("statsScroll"));
        ASSERT_NE(view, nullptr);
        EXPECT_DOUBLE_EQ(view->scrollHeight(), 15768);
        EXPECT_DOUBLE_EQ(view->maxScrollY(), 15768 - 768);
    }
}

TEST(StatsLayout, EveryActivityNameKeepsSize22AndStaysLeftOfTheBar) {
    FamilyRun run;
    run.open();
    ASSERT_TRUE(run.h.tapNamed("selector_2"));
    run.h.advance(50);
    ASSERT_TRUE(run.h.engine().renderToPNG(shotPath(ownShotDir(), "report-detailed-names.png")));  // measures the texts
    for (int i = 0; i < 18; ++i) {
        SCOPED_TRACE(i);
        auto* t = textNamed(run, "rowLabel_" + std::to_string(i));
        ASSERT_NE(t, nullptr);
        EXPECT_DOUBLE_EQ(t->size, 22);
        expectColour(t->fill, 0, 0, 0);
        EXPECT_DOUBLE_EQ(t->anchorX, 0);
        EXPECT_NEAR(t->x, 71.2, 1e-9);                    // 20 in from the row's left edge
        // Row 17, the last, has its middle at 494 + 1020 + 30 = 1544.
        EXPECT_NEAR(t->y, 494 + i * 60 + 30, 1e-9);       // the row's middle
        EXPECT_GT(t->width(), 0);
        // From 71.2 a name has 236 units at the most before it meets the bar.
        EXPECT_LE(t->x + t->width(), 307.2) << t->text;    // the bar begins at 307.2
        EXPECT_LE(t->height(), 60) << t->text;             // within its row
    }
    // Counted from 0, this is the thirteenth row. The loop has already asserted that it exists, so
    // it is read here without a check.
    EXPECT_EQ(textNamed(run, "rowLabel_12")->text, "Area in Square Centimetres");
}

}  // namespace
