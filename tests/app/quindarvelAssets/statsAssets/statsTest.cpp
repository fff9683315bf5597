/*
 * Checks the stats page's texts and layout against what is stored before the page loads. A test
 * stores its files and parentID, runs router().init() and 400 ms of frames, then reads the page
 * straight after loadStatsPage() with no further frame, so the page has to be complete when that
 * call returns. Objects are found by name with the row number as suffix: 0 is the time row, 1 to 4
 * are the areas.
 */
#include "quindarvelAssets/backEnd.h"
#include "quindarvelAssets/quindarvel.h"
#include "../LoopbackBackEnd.h"

#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using StatsPageTest = QuindarvelTest;

std::string shown(HeadlessApp& h, const std::string& name) {
    auto* t = dynamic_cast<engine::Text*>(h.find(name));
    return t ? t->text : "<none>";
}

TEST_F(StatsPageTest, PercentRightPerAreaFromItsAnswerCountFile) {
    struct Case {
        const char* file;  // nullptr: no answer-count file
        const char* value;
    };
    // Line one of the file holds the right answers, line two the total. The percentage is cut, not
    // rounded: 7 of 9 is 77.8 and shows 77. 0 of 0 has to give 0 without dividing by zero. The
    // nullptr case follows 9 of 9, so it also needs restart() to leave no old count file behind.
    const Case cases[] = {
        {"7\n9", "77 % Correct"}, {"9\n9", "100 % Correct"}, {nullptr, "0 % Correct"},
        {"0\n0", "0 % Correct"},  {"1\n3", "33 % Correct"},
    };
    for (const Case& c : cases) {
        restart();
        if (c.file) router().files().writeRaw("colors_id.txt", c.file);
        router().backEnd().parentID = "p1";
        router().init();
        h->advance(400);
        router().loadStatsPage();
        // Row 1 is the first area, Colors.
        EXPECT_EQ(shown(*h, "statsValue1"), c.value) << (c.file ? c.file : "none");
        // Letters has no count file here, so the counts of Colors must not reach its row.
        EXPECT_EQ(shown(*h, "statsValue2"), "0 % Correct");
    }
}

TEST_F(StatsPageTest, TimeRowShowsHoursAndMinutesWithTwoDigitsAtLeast) {
    struct Case {
        long long stored;  // seconds in "savedTime.txt" before the front end opens
        const char* value;
    };
    // 3900 s is 1 h 5 min. 7199 s is one second short of two hours and shows 01:59, as left-over
    // seconds are dropped. 360000 s is 100 h: the hours take a third digit and do not wrap at a
    // day.
    const Case cases[] = {{3900, "01:05"}, {7199, "01:59"}, {0, "00:00"}, {360000, "100:00"}, {36000 + 600, "10:10"}};
    for (const Case& c : cases) {
        restart();
        ASSERT_LT(h->engine().clock().nowMs(), 30000);  // the run adds less than a minute
        router().files().write("savedTime.txt", {std::to_string(c.stored)});
        router().backEnd().parentID = "p1";
        router().init();
        h->advance(400);
        router().loadStatsPage();
        EXPECT_EQ(shown(*h, "statsValue0"), c.value) << c.stored;
    }
}

TEST_F(StatsPageTest, RowsStandWhereTheListPutsThem) {
    // On the 1024 x 768 stage: a design unit across is 1024 / 480, and the rows follow each
    // other 0.105 H apart down the list, from 0.05 H below the top of the part of the list the
    // mask shows.
    const double W = 1024, H = 768, u = W / 480;
    const struct {
        const char* icon;  // the file the icon is drawn from
        const char* label;
    } rows[] = {
        {"statsAssets/time.png", "Time"}, {"/colors.png", "Colors"}, {"/letters.png", "Letters"},
        {"/phonics.png", "Phonics"},      {"/shapes.png", "Shapes"},
    };
    router().files().writeRaw("letters_id.txt", "3\n4");
    router().backEnd().parentID = "p1";
    router().init();
    h->advance(400);
    router().loadStatsPage();
    auto* list = dynamic_cast<engine::ScrollView*>(h->find("statsList"));
    ASSERT_NE(list, nullptr);
    // Local coordinates start at the anchor, so stepping back by anchor times size gives the top
    // left corner whatever the anchor is.
    auto corner = list->localToContent(-list->anchorX * list->width(), -list->anchorY * list->height());
    EXPECT_NEAR(corner.x, 0.0187 * W, 1e-9);
    EXPECT_NEAR(corner.y, 0.4 * H, 1e-9);
    EXPECT_NEAR(list->width(), 0.56 * W, 1e-9);
    // That is 368.64 high, less than the rows need: the last one is centred 360.96 below windowTop
    // and its icon reaches 46.08 further.
    EXPECT_NEAR(list->height(), 0.48 * H, 1e-9);
    ASSERT_TRUE(list->options().backgroundColor);
    EXPECT_FLOAT_EQ(list->options().backgroundColor->a, 0.5f);
    auto* heading = dynamic_cast<engine::Text*>(h->find("statsHeading"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text, "Activity");
    EXPECT_NEAR(heading->size, 18 * u, 1e-9);
    EXPECT_NEAR(heading->x, 0.1 * W, 1e-9);
    EXPECT_NEAR(heading->y, 0.35 * H, 1e-9);
    auto* first = dynamic_cast<engine::Image*>(h->find("statsIcon0"));
    ASSERT_NE(first, nullptr);
    // Derived from row 0 itself, so the y checks in the loop test the spacing below that row and
    // that icon, label and value line up.
    const double windowTop = first->y - 0.05 * H;
    EXPECT_GE(windowTop, 0);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const std::string n = std::to_string(i);
        const double y = windowTop + 0.05 * H + i * 0.105 * H;
        auto* icon = dynamic_cast<engine::Image*>(h->find("statsIcon" + n));
        auto* label = dynamic_cast<engine::Text*>(h->find("statsLabel" + n));
        auto* value = dynamic_cast<engine::Text*>(h->find("statsValue" + n));
        ASSERT_TRUE(icon && label && value);
        for (engine::DisplayObject* o : {static_cast<engine::DisplayObject*>(icon), static_cast<engine::DisplayObject*>(label),
                                         static_cast<engine::DisplayObject*>(value)})
            EXPECT_EQ(o->parent(), &list->content());
        // The min() keeps the unsigned subtraction from wrapping when the path is shorter than the
        // tail.
        const std::string path = icon->path, tail = rows[i].icon;
        EXPECT_EQ(path.substr(path.size() - std::min(path.size(), tail.size())), tail);
        EXPECT_NEAR(icon->x, 0.05 * W, 1e-9);
        EXPECT_NEAR(icon->y, y, 1e-9);
        EXPECT_NEAR(icon->w, 0.09 * W, 1e-9);
        EXPECT_NEAR(icon->h, 0.09 * W, 1e-9);
        EXPECT_EQ(label->text, rows[i].label);
        EXPECT_DOUBLE_EQ(label->anchorX, 0);  // left edge at 0.1 W
        EXPECT_NEAR(label->x, 0.1 * W, 1e-9);
        EXPECT_NEAR(label->y, y, 1e-9);
        EXPECT_DOUBLE_EQ(value->anchorX, 1);  // right edge at 0.55 W
        EXPECT_NEAR(value->x, 0.55 * W, 1e-9);
        EXPECT_NEAR(value->y, y, 1e-9);
        for (auto* t : {label, value}) {
            EXPECT_EQ(t->font, "Arial");
            EXPECT_NEAR(t->size, 16 * u, 1e-9);
            EXPECT_FLOAT_EQ(t->fill.r, 0);
            EXPECT_FLOAT_EQ(t->fill.g, 0);
            EXPECT_FLOAT_EQ(t->fill.b, 0);
        }
    }
    EXPECT_EQ(shown(*h, "statsValue0"), "00:00");
    EXPECT_EQ(shown(*h, "statsValue1"), "0 % Correct");
    EXPECT_EQ(shown(*h, "statsValue2"), "75 % Correct");
    // The list scrolls on until the last row's foot has come up into view.
    EXPECT_GE(list->scrollHeight(), windowTop + 0.05 * H + 4 * 0.105 * H + 0.045 * W);
}

}  // namespace
