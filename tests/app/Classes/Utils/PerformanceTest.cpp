/*
 * Drives the frame-rate overlay in a headless app, mostly by calling updateFC with chosen times so
 * that every average can be worked out by hand. Each call is one frame, and after ten counted
 * frames the overlay rewrites its figures and its steady or poor verdict. The texture byte count
 * is a replaceable function, which lets a test fix the memory figure. The last test uses the
 * engine's own frames instead.
 */
#include "Classes/Utils/Performance.h"

#include "support/HeadlessApp.h"
#include "support/Picture.h"

#include <gtest/gtest.h>

using Classes::Utils::Performance;

namespace {

struct PerformanceFixture : ::testing::Test {
    HeadlessApp h;
    // The overlay as a development build makes it.
    std::unique_ptr<Performance> devOverlay() {
        // PROD_MODE has to be cleared before the overlay is constructed: one made while it is
        // still set builds nothing and does not run.
        h.app().PROD_MODE = false;
        return std::make_unique<Performance>(h.app());
    }
    // Ten frames `step` ms apart, starting after `from`.
    static double tenFrames(Performance& p, double from, double step) {
        for (int i = 1; i <= 10; ++i) p.updateFC(from + step * i);
        return from + step * 10;
    }
};

TEST_F(PerformanceFixture, ProductionBuildLeavesTheGroupEmpty) {
    ASSERT_TRUE(h.app().PROD_MODE);
    auto* g = h.find("Performance");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(static_cast<engine::Group*>(g)->numChildren(), 0u);
    Performance p(h.app());
    EXPECT_FALSE(p.built());
    EXPECT_FALSE(p.running());
}

TEST_F(PerformanceFixture, BuildsThreeOrangeLinesNearTheBottomLeft) {
    auto p = devOverlay();
    ASSERT_TRUE(p->built());
    EXPECT_TRUE(p->running());
    EXPECT_EQ(p->version->text, "ver:not set");
    EXPECT_EQ(p->holdTxt->text, "FPS steady");
    EXPECT_EQ(p->memoryTxt->text, "00 00.00 000");
    EXPECT_DOUBLE_EQ(p->holdTxt->y - p->version->y, 16);
    EXPECT_DOUBLE_EQ(p->memoryTxt->y, 32);
    EXPECT_DOUBLE_EQ(p->group->x, 10);
    EXPECT_DOUBLE_EQ(p->group->y, 768 - 70);
    EXPECT_NEAR(p->version->fill.g, 0.4118, 1e-4);
    EXPECT_EQ(p->version->font, "Helvetica");
    EXPECT_DOUBLE_EQ(p->version->size, 12);

    h.app().ztSettings->operator[]("versionNumber") = "2.5";
    Performance again(h.app());
    EXPECT_EQ(again.version->text, "ver:2.5");
}

TEST_F(PerformanceFixture, FiguresChangeEveryTenthFrame) {
    auto p = devOverlay();
    p->textureBytes = [] { return size_t(12345678); };
    struct Case {
        double step;
        std::string figures, status;
    };
    // The first ten frames start against a previous time of 0: at 22 ms apart that is 45.
    const Case cases[] = {
        {22, "45 FPS, 12.34 MB", "FPS poor"},
        {21.7, "46 FPS, 12.34 MB", "FPS steady"},
        {25, "40 FPS, 12.34 MB", "FPS poor"},
    };
    // Time carries on from case to case, so the first step of each batch is as long as its other
    // nine. Starting again at 0 would make that step run backwards.
    double t = 0;
    for (const auto& c : cases) {
        for (int i = 1; i < 10; ++i) p->updateFC(t + c.step * i);
        const std::string before = p->memoryTxt->text;
        p->updateFC(t + c.step * 10);
        t += c.step * 10;
        // Shows that nine frames are not enough to change the text. Neighbouring cases therefore
        // need different figures, or this check fails.
        EXPECT_NE(before, c.figures);
        EXPECT_EQ(p->memoryTxt->text, c.figures) << c.step;
        EXPECT_EQ(p->holdTxt->text, c.status) << c.step;
    }
    EXPECT_NEAR(p->holdTxt->fill.r, 0.6078, 1e-4);
}

TEST_F(PerformanceFixture, FirstAverageCountsFromTimeZero) {
    auto p = devOverlay();
    tenFrames(*p, 5000, 20);  // the first step is 5020 ms long: a sample of 0 beside nine of 50
    EXPECT_EQ(p->memoryTxt->text.substr(0, 7), "45 FPS,");
}

// Twenty calls give ten samples of 1000 / 20 = 50. Were repeats counted, the figures would already
// change at the fifth instant.
TEST_F(PerformanceFixture, FrameWithoutTimeStepIsSkipped) {
    auto p = devOverlay();
    p->textureBytes = [] { return size_t(0); };
    double t = 0;
    for (int i = 1; i <= 10; ++i) {
        t += 20;
        p->updateFC(t);
        p->updateFC(t);  // same instant again: no sample, no count
    }
    EXPECT_EQ(p->memoryTxt->text, "50 FPS, 0 MB");
}

TEST_F(PerformanceFixture, RunsOnRealFramesAndStaysOnTop) {
    auto p = devOverlay();
    // This group is inserted after the overlay and so starts out above it; the frames that follow
    // must bring the overlay back to the end of the stage's children.
    h.app().engine().stage().insert(std::make_shared<engine::Group>());
    h.advance(1000);
    EXPECT_EQ(h.app().engine().stage().children().back().get(), p->group.get());
    EXPECT_NE(p->memoryTxt->text, "00 00.00 000");
    EXPECT_NE(p->memoryTxt->text.find(" FPS, "), std::string::npos);
    ASSERT_TRUE(savePicture(h.engine(), shotPath(ownShotDir(), "performance-overlay.png")));
    EXPECT_GT(p->textureBytes(), 0u);  // the menu's pictures are loaded once drawn
}

}  // namespace
