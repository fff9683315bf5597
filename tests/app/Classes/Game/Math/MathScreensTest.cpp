/*
 * Renders each listed math activity in the middle of a question and checks that drawing it adds no
 * missing picture to the painter's count. Each case builds its own game, draws the scene once
 * without a question to get a baseline, then starts the activity and draws again. The files land
 * in a temporary directory unless the environment variable names another.
 */
#include "MathRun.h"
#include "engine/display/Painter.h"
#include "support/Picture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

// Every math activity draws with real art: rendering a question mid-way finds every picture it
// names. With PEMDOR_SHOT_DIR set, the frames are kept there to be looked at.
TEST(MathScreens, EveryActivityDrawsWithItsArt) {
    struct Case {
        std::string subject, phase;
    };
    const char* keep = std::getenv("PEMDOR_SHOT_DIR");
    for (auto& c : std::vector<Case>{{"decimalsFractions", "newAddDecimals"},
                                     {"decimalsFractions", "newDecimalLeastGreatest"},
                                     {"decimalsFractions", "newDecimalsToFractions"},
                                     {"decimalsFractions", "newFractionsToDecimals"},
                                     {"geometry", "newPerimeterSquares"},
                                     {"geometry", "newPerimeterIrregularShapes"},
                                     {"geometry", "newPerimeterRectangles"},
                                     {"geometry", "newAreaInSquareCentimetres"},
                                     {"geometry", "newAreaInSquareCentimetresTwo"},
                                     {"geometry", "newIdentifyAngles"},
                                     {"geometry", "newPerimeters"},
                                     {"geometry", "newArea"},
                                     {"measurement", "newCelsius"},
                                     {"measurement", "newFahrenheit"},
                                     {"measurement", "newVolume"},
                                     {"measurement", "newLength"}}) {
        SCOPED_TRACE(c.phase);
        MathRun m(c.subject);
        m.bus().dispatch("onGameState", "homeBtn");
        TempDir dir;
        auto& engine = m.run.h.engine();
        // This drawing has to come before the count is read, so that pictures missing from the
        // scene itself fall into the baseline and are not blamed on the activity.
        ASSERT_TRUE(savePicture(engine, dir.path() / "empty.png"));
        size_t missingBefore = engine.painter()->missingImages();
        auto* a = m.start<Classes::Game::GameActivity>(c.phase);
        // The base class is asked for, so an activity of whatever type matches; null means the
        // subject has none with this start phase.
        ASSERT_NE(a, nullptr);
        m.advance(2400);
        // Dropping the leading "new" turns newArea into Area.png.
        auto file = (keep ? std::filesystem::path(keep) : dir.path()) / (c.phase.substr(3) + ".png");
        ASSERT_TRUE(savePicture(engine, file));
        EXPECT_GT(std::filesystem::file_size(file), 0u);
        EXPECT_EQ(engine.painter()->missingImages(), missingBefore);
    }
}
