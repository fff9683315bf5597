/*
 * Draws the weekly report into PNG files and reads single pixels back, so that what reaches the
 * picture is checked and not only what the objects say. One test stores a week of results and play
 * times, one opens the report with nothing stored, and one switches away from it and looks at what
 * stays behind. In the first, the rows are written before the run that shows them is made on the
 * same folder. The pixel heights follow the row grid, which starts at y 494 and gives each row 60.
 */
#include "app/QV/FamilyRun.h"
#include "app/QV/ResultsFixture.h"
#include "support/Picture.h"
#include "engine/ui/ScrollView.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {


// Writes eight results and six play times into the store, spread over the seven days that end with
// today. Times are in seconds, 86400 to a day.
void addWeekOfPlay(const std::filesystem::path& documents, int64_t today) {
    ResultsFixture rows(documents);
    // The first count over the sum of both is a row's green share: 14 and 3 give 14 / 17, the 82 %
    // looked for in the picture.
    const ResultRow week[] = {
        {"zub", "QVG3-A01-Multiply", "Mutliplication", 14, 3, today},
        {"zub", "QVG3-A02-Divide", "Division", 5, 4, today - 86400},
        {"zub", "QVG3-A07-Spelling", "Spelling", 9, 6, today - 2 * 86400},
        {"zub", "QVG3-A13-Area", "Geometry", 12, 1, today - 3 * 86400},
        {"zub", "QVG3-A08-GrammarTense", "Grammar", 2, 7, today - 3 * 86400},
        {"zub", "QVG3-A05-DecimalFraction", "Computation", 8, 2, today - 5 * 86400},
        {"zub", "QVG3-A12-Celsius", "Measurement", 0, 3, today - 6 * 86400},
        {"zub", "QVG3-A10-SenteceJumble", "Reading", 6, 2, today - 6 * 86400},
    };
    for (const auto& r : week) rows.addResult(r);
    const int64_t seconds[] = {410, 0, 1260, 95, 3725, 600, 185};
    // The oldest day comes first: index 0 is six days ago and index 6 is today. The 0 at index 1
    // writes no row, so that day has no stored time at all.
    for (int d = 0; d < 7; ++d)
        if (seconds[d]) rows.addSeconds(seconds[d], today - (6 - d) * 86400);
}

TEST(StatsScreenPicture, AWeekOfPlayDrawsTitleTableAndBars) {
    TempDir root;
    HeadlessOptions opt;
    opt.documentsDir = root.path();
    {
        // This app only supplies its own idea of today, so the rows fall in the week the report
        // shows. It is gone at the end of the block, before the run below opens the same folder.
        HeadlessApp probe(opt);
        addWeekOfPlay(root.path() / "documents", probe.app().today());
    }
    FamilyRun run(opt);
    run.open();
    auto png = shotPath(root.path(), "report-summary.png");
    ASSERT_TRUE(run.h.engine().renderToPNG(png));
    Picture shot(png);
    ASSERT_NE(shot.s, nullptr);
    EXPECT_TRUE(shot.is(300, 150, 30, 85, 191)) << "the blue title box";
    // The Mutliplication row (fifth, centred at y 494 + 4 * 60 + 30): 82 % green, then red.
    EXPECT_TRUE(shot.is(320, 764, 132, 196, 65)) << "green share on the Multiplication row";
    EXPECT_TRUE(shot.is(805, 764, 255, 0, 0)) << "red for the rest of the bar";
    EXPECT_TRUE(shot.is(200, 447, 30, 85, 191)) << "the current mode's selector box";

    ASSERT_TRUE(run.h.tapNamed("selector_3"));
    ASSERT_TRUE(run.h.engine().renderToPNG(shotPath(root.path(), "report-action.png")));
    ASSERT_TRUE(run.h.tapNamed("selector_2"));
    ASSERT_TRUE(run.h.engine().renderToPNG(shotPath(root.path(), "report-detailed.png")));
    // Scrolled to the last rows (the eighteenth ends at 494 + 18 x 60), their names kept clear
    // of the bars; the two long ones take a second line.
    auto* view = dynamic_cast<engine::ScrollView*>(run.h.find("statsScroll"));
    ASSERT_NE(view, nullptr);
    // This is 1574 + 120 - 768 = 926, which puts the end of the last row at 648 on the stage, 120
    // above the bottom.
    view->scrollTo(0, 494 + 18 * 60 + 120 - 768);
    run.h.advance(20);
    auto end = shotPath(root.path(), "report-detailed-end.png");
    ASSERT_TRUE(run.h.engine().renderToPNG(end));
    auto* longest = dynamic_cast<engine::Text*>(run.h.find("rowLabel_12"));
    ASSERT_NE(longest, nullptr);
    EXPECT_EQ(longest->text, "Area in Square Centimetres");
    EXPECT_LE(longest->x + longest->width(), 307.2) << "the name ends before the bar";
}

TEST(StatsScreenPicture, AnEmptyStoreDrawsRedBarsOnly) {
    TempDir root;
    FamilyRun run;
    run.open();
    auto png = shotPath(root.path(), "report-empty.png");
    ASSERT_TRUE(run.h.engine().renderToPNG(png));
    Picture shot(png);
    ASSERT_NE(shot.s, nullptr);
    // At x 320 the pixel lies 12.8 inside the bar, where a green share would begin, so red there
    // means that none was drawn.
    for (int row = 0; row < 4; ++row) {
        int y = 494 + row * 60 + 30;
        EXPECT_TRUE(shot.is(320, y, 255, 0, 0)) << "row " << row;
    }
}

TEST(StatsScreenPicture, WithEveryScreenOutTheBackdropAndTheBarRemain) {
    TempDir root;
    FamilyRun run;
    run.open();
    run.scene()->bus.dispatch("onQVState", "showScreen", {{"screen", "stickersScreen"}});
    run.h.advance(400);
    auto png = shotPath(root.path(), "family-backdrop.png");
    ASSERT_TRUE(run.h.engine().renderToPNG(png));
    Picture shot(png);
    ASSERT_NE(shot.s, nullptr);
    SDL_Color sky = shot.at(300, 400), bar = shot.at(300, 40);
    // Only the relation between channels is tested, not an exact colour: purple has both blue and
    // red above green.
    EXPECT_GT(sky.b, 200) << "the light sky of the backdrop";
    EXPECT_GT(bar.b, bar.g) << "the purple top bar";
    EXPECT_GT(bar.r, bar.g);
}

}  // namespace
