/*
 * Drives two controllers that pick the next activity, first through the bare picking table and
 * then through events and the clock. The rig's layer is both overlay group and display parent, and
 * addAll registers factories that count their builds in a map, so a test reads there which class
 * was made. Classes::GameController picks at staticInit and again at each questionFinished; with
 * Classes::Game::GameController neither init nor a question end picks, so the test calls
 * decideActivity itself.
 */
#include "Classes/Game/GameController.h"
#include "Classes/GameController.h"
#include "support/ActivityRig.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Classes::ActivityChooser;

// Registers the six classes; each question made is named after its class.
void addAll(Classes::ActivityClasses& classes, std::map<std::string, int>& made) {
    for (const char* n : {"Letters", "Shapes", "Colors", "Animals", "Counting", "Sizes"}) {
        std::string name = n;
        // The name is captured by value because the loop's string is gone when the factory runs.
        // The map is captured by reference, so it has to outlive the controller; the tests declare
        // it first.
        classes.add(name, [name, &made] {
            ++made[name];
            auto g = std::make_shared<engine::Group>();
            g->name = name;
            return g;
        });
    }
}

TEST(GameController, PickTable) {
    struct Case {
        const char* training;
        int draw;
        const char* made;
    };
    // Draws 2 and 5 of "all" both give Shapes. "counting" gives no class, since the key for
    // Counting is "numbers".
    const Case cases[] = {
        {"shapes", 0, "Shapes"},   {"numbers", 0, "Counting"}, {"colors", 0, "Colors"},
        {"animals", 0, "Animals"}, {"letters", 0, "Letters"},  {"sizes", 0, "Sizes"},
        {"shadowgame", 0, "Sizes"}, {"all", 1, "Letters"},     {"all", 2, "Shapes"},
        {"all", 3, "Colors"},      {"all", 4, "Animals"},      {"all", 5, "Shapes"},
        {"spelling", 0, ""},       {"", 0, ""},                {"counting", 0, ""},
    };
    for (auto c : cases) EXPECT_EQ(ActivityChooser::classFor(c.training, c.draw), c.made) << c.training << c.draw;
}

TEST(GameController, StaticInitPicksAtOnceAndAgainAtEachQuestionEnd) {
    ActivityRig r;
    r.h.app().overlayGroup = r.layer.get();
    std::map<std::string, int> made;
    Classes::GameController gc(r.h.app());
    EXPECT_EQ(r.h.app().ztSettings->getString("training"), "shadowgame");
    addAll(gc.chooser().classes(), made);
    EXPECT_EQ(gc.chooser().gameNumber(), 0);
    gc.staticInit({.scene = &r.scene, .disp = r.layer.get()});
    EXPECT_EQ(gc.chooser().gameNumber(), 1);
    EXPECT_EQ(r.logged("gameNumber in chooseActivity = 1"), 1u);
    EXPECT_EQ(made["Sizes"], 1);
    EXPECT_NE(r.layer->find("Sizes"), nullptr);
    EXPECT_NE(gc.chooser().instance("sizes"), nullptr);
    (*r.h.app().ztSettings)["training"] = "letters";
    // The setting is read afresh at each pick: Letters is built now, and the count goes from 1 to
    // 2.
    r.send("questionFinished");
    EXPECT_EQ(made["Letters"], 1);
    EXPECT_EQ(gc.chooser().gameNumber(), 2);
    r.send("somethingElse");
    EXPECT_EQ(gc.chooser().gameNumber(), 2);
}

TEST(GameController, OutsideTheTableOrWithoutTheClassOnlyCounts) {
    ActivityRig r;
    r.h.app().overlayGroup = r.layer.get();
    Classes::GameController gc(r.h.app());  // no classes registered, as in the app
    const size_t before = r.layer->numChildren();
    gc.staticInit({.scene = &r.scene, .disp = r.layer.get()});
    (*r.h.app().ztSettings)["training"] = "spelling";
    r.send("questionFinished");
    // Pick 1 found no class Sizes and pick 2 found "spelling" outside the table, yet both were
    // counted.
    EXPECT_EQ(gc.chooser().gameNumber(), 2);
    EXPECT_EQ(r.layer->numChildren(), before);
    EXPECT_EQ(r.logged("chooser: no activity class Sizes"), 1u);
}

TEST(GameController, MixedPicksWithinOneSecondAgree) {
    ActivityRig r;
    r.h.app().overlayGroup = r.layer.get();
    std::map<std::string, int> made;
    Classes::Game::GameController gc(r.h.app());
    addAll(gc.chooser().classes(), made);
    gc.init({.scene = &r.scene, .disp = r.layer.get()});
    EXPECT_EQ(gc.chooser().gameNumber(), 0);  // init does not pick
    r.send("questionFinished");
    EXPECT_EQ(gc.chooser().gameNumber(), 0);  // nor does a question end
    EXPECT_EQ(r.logged("onGameState gamecontroller fired"), 1u);
    (*r.h.app().ztSettings)["training"] = "all";
    // No time passes between these two picks.
    gc.decideActivity();
    gc.decideActivity();
    // total sums the builds and kinds counts the classes built at least once, so two equal picks
    // give 2 and 1.
    int kinds = 0, total = 0;
    for (auto& [name, n] : made) kinds += n > 0, total += n;
    EXPECT_EQ(total, 2);
    EXPECT_EQ(kinds, 1);
    if (made["Animals"]) {
        EXPECT_EQ(gc.chooser().instance("animals"), nullptr);  // not kept in the mixed pick
    }
    // Second by second, the mixed pick makes only letters, shapes, colours and animals.
    made.clear();
    // Each step of 1000 ms lands in a new second and so gives a new draw.
    for (int s = 0; s < 80; ++s) {
        r.h.advance(1000);
        gc.decideActivity();
    }
    EXPECT_EQ(made["Counting"] + made["Sizes"], 0);
    for (const char* n : {"Letters", "Shapes", "Colors", "Animals"}) EXPECT_GT(made[n], 0) << n;
    // Shapes owns two of the five draws, Letters one.
    EXPECT_GT(made["Shapes"], made["Letters"]);
}

}  // namespace
