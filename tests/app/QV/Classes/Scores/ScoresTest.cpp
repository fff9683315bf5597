/*
 * Drives a Scores object with onGameState events and checks the live and recorded sheets it keeps
 * in the settings box. The rig seeds the box if asked, then calls init, then records what goes out
 * on onParseState. Seeding has to come before init, because init fills in the slots around amounts
 * already stored. Downloads take a second path: load puts them in temporaryScores and dispatches
 * scoresLoaded, which merges them into the recorded sheet and shows the group. Results are read
 * from the sheets, the recorded events and the log.
 */
#include "QV/Classes/Scores/Scores.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <algorithm>

using QV::Classes::Scores::Scores;

namespace {

// Members are built in this order and destroyed in reverse, so the app in h exists before the
// group, the Scores object and the listener, and outlives them. The recorder captures this, so a
// rig must stay where it was built.
struct ScoresRig {
    HeadlessApp h;
    std::shared_ptr<engine::Group> parent = engine::newGroup(&h.engine().stage(), "scoresParent");
    Scores scores{h.app()};
    std::vector<engine::Event> parseEvents;
    engine::ListenerHandle recorder =
        h.app().app.listen("onParseState", [this](const engine::Event& e) { parseEvents.push_back(e); });

    explicit ScoresRig(const std::function<void(engine::Box&)>& before = {}) {
        // An empty function tests false, so a rig without seeding goes straight to init.
        if (before) before(*h.app().qvSettings);
        scores.init({.scene = nullptr, .disp = parent.get()});
    }
    engine::Json& sheet(const char* name) { return (*h.app().qvSettings)["scores"][name]; }
    void load(engine::Json records) {
        (*h.app().qvSettings)["temporaryScores"] = std::move(records);
        // The event carries no records; Scores takes them from the box, so they must be stored
        // before this dispatch.
        h.app().app.dispatch("onGameState", "scoresLoaded");
    }
    bool logged(const std::string& line) {
        auto& lines = h.engine().log().lines();
        // The whole line has to match, not a part of it.
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

// Fills slot 1 alone, which leaves the other slots free to show what a merge does to slots a
// record doesn't mention.
engine::Json slot1Record(double total, double right, const char* type = "binary") {
    return {{"score1Name", "Bubble Numbers"}, {"score1Type", type}, {"score1Category", "math"},
            {"score1SubCategory", "numberSelection"}, {"score1AmountTotal", total}, {"score1AmountCorrect", right}};
}

// Only the total is text, while the right answers stay a number, so the merge has to judge the two
// amounts separately.
engine::Json textTotal() {
    auto r = slot1Record(10, 7);
    r["score1AmountTotal"] = "ten";
    return r;
}

}  // namespace

TEST(Scores, SetUpNamesAllTwelveSlotsOfBothSheetsAndKeepsStoredAmounts) {
    ScoresRig r([](engine::Box& qv) {
        // Slot 3 gets an amount and a name that differs from the slot table: init must keep the 40
        // but replace the name.
        qv["scores"]["liveScores"] = {{"score3AmountTotal", 40}, {"score3Name", "old name"}};
    });
    // The group stays hidden until downloads are loaded; MergeTable checks that it then shows.
    EXPECT_FALSE(r.scores.group->isVisible);
    for (const char* name : {"liveScores", "recordedScores"}) {
        SCOPED_TRACE(name);
        auto& s = r.sheet(name);
        for (int n = 1; n <= 12; ++n) {
            SCOPED_TRACE(n);
            // Slot numbers in the keys start at 1, the slots() table at 0.
            EXPECT_EQ(s[Scores::key(n, "Name")], Scores::slots()[n - 1].name);
            EXPECT_EQ(s[Scores::key(n, "Type")], "binary");
            EXPECT_EQ(s[Scores::key(n, "Category")], Scores::slots()[n - 1].category);
            EXPECT_EQ(s[Scores::key(n, "SubCategory")], Scores::slots()[n - 1].subCategory);
            EXPECT_EQ(s[Scores::key(n, "AmountCorrect")], 0);
        }
    }
    EXPECT_EQ(r.sheet("liveScores")["score3AmountTotal"], 40);
    EXPECT_EQ(r.sheet("liveScores")["score3Name"], "Sets Comparison");
    EXPECT_EQ(r.sheet("recordedScores")["score12Name"], "Pattern Detecion");
}

TEST(Scores, SubmitSendsTheFixedRecord) {
    for (const char* phase : {"submitScores", "uploadLiveScores"}) {
        SCOPED_TRACE(phase);
        // A new rig for each phase keeps the count of sent events at exactly one.
        ScoresRig r;
        r.h.app().app.dispatch("onGameState", phase);
        EXPECT_TRUE(r.logged("submitScores fired in Scores"));
        ASSERT_EQ(r.parseEvents.size(), 1u);
        const auto& f = r.parseEvents[0].fields;
        // Both incoming phases go out under this one phase.
        EXPECT_EQ(r.parseEvents[0].phase, "submitScores");
        EXPECT_EQ(f["appName"], "Dunfirra Kindergarten2");
        EXPECT_EQ(f["timeplayed"], 5500);
        for (int n = 1; n <= 10; ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(f[Scores::key(n, "Name")], n == 2 ? "Bubble biggest smallest" : "Bubble Numbers");
            EXPECT_EQ(f[Scores::key(n, "Type")], "binary");
            EXPECT_EQ(f[Scores::key(n, "Category")], "math");
            EXPECT_EQ(f[Scores::key(n, "SubCategory")], "numberSelection");
            // The totals rise with the slot, so slot 3 has 30, while the right answers stay at 7.
            // A mix-up of slots would show here.
            EXPECT_EQ(f[Scores::key(n, "AmountTotal")], 10 * n);
            EXPECT_EQ(f[Scores::key(n, "AmountCorrect")], 7);
        }
        // The sent record ends at slot 10, although the sheets have twelve slots.
        EXPECT_FALSE(f.contains("score11Name"));
        EXPECT_EQ(f["score3Array"], engine::Json::parse(R"([["testing","array"],["testing",4,6]])"));
    }
}

TEST(Scores, ConvertAndUnknownPhasesChangeNothing) {
    ScoresRig r;
    // This is a copy, not a reference, so later writes to the box can't change what is compared.
    auto before = (*r.h.app().qvSettings)["scores"];
    r.h.app().app.dispatch("onGameState", "convertScores");
    r.h.app().app.dispatch("onGameState", "newReward");
    EXPECT_EQ((*r.h.app().qvSettings)["scores"], before);
    EXPECT_TRUE(r.parseEvents.empty());
}

// Merging downloaded records into the recorded sheet, slot 1 starting at 20 answers, 5 right.
TEST(Scores, MergeTable) {
    // The numbers are the sheet's expected values after the merge, not what is added.
    struct Case {
        const char* what;
        engine::Json records;
        double total, right;
        const char* name;  // slot 1's name afterwards; nullptr: absent
    };
    // Amounts add to the seeded 20 and 5: two records give 20 + 10 + 4 = 34 and 5 + 7 + 4 = 16.
    // The name is taken from the record even when the type isn't binary, and an object without one
    // removes the stored name. Entries that aren't objects leave the name from init. A text total
    // adds 0, yet its 7 right answers still count, giving 12.
    const Case cases[] = {
        {"one binary record", engine::Json::array({slot1Record(10, 7)}), 30, 12, "Bubble Numbers"},
        {"two records add up", engine::Json::array({slot1Record(10, 7), slot1Record(4, 4)}), 34, 16, "Bubble Numbers"},
        {"not binary: only the name", engine::Json::array({slot1Record(10, 7, "scale")}), 20, 5, "Bubble Numbers"},
        {"no slot 1 in the record", engine::Json::array({engine::Json::object()}), 20, 5, nullptr},
        {"amounts missing count as 0", engine::Json::array({{{"score1Name", "X"}, {"score1Type", "binary"}}}), 20, 5, "X"},
        {"amounts of the wrong type count as 0", engine::Json::array({textTotal()}), 20, 12, "Bubble Numbers"},
        {"not a record", engine::Json::array({"junk", 3}), 20, 5, "Number Recognition"},
        {"no downloads", engine::Json::array(), 20, 5, "Number Recognition"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScoresRig r([](engine::Box& qv) {
            // Slot 11 is seeded although no case mentions it, to show that its total survives each
            // merge.
            qv["scores"]["recordedScores"] = {{"score1AmountTotal", 20}, {"score1AmountCorrect", 5}, {"score11AmountTotal", 9}};
        });
        r.load(c.records);
        auto& s = r.sheet("recordedScores");
        EXPECT_TRUE(r.scores.group->isVisible);
        // The logged number counts entries of any kind, so the case with "junk" and 3 logs 2.
        EXPECT_TRUE(r.logged("the number of temporaryScores is " + std::to_string(c.records.size())));
        EXPECT_EQ(s["score1AmountTotal"], c.total);
        EXPECT_EQ(s["score1AmountCorrect"], c.right);
        if (c.name) EXPECT_EQ(s.value("score1Name", std::string("absent")), c.name);
        else EXPECT_FALSE(s.contains("score1Name"));
        EXPECT_EQ(s["score11AmountTotal"], 9);
    }
}

TEST(Scores, RecordsOfTheScoresClassLeaveSlots11And12Unnamed) {
    ScoresRig r;
    r.load(engine::Json::array({slot1Record(10, 7)}));
    auto& s = r.sheet("recordedScores");
    // Init had named all twelve slots, so a missing name means the merge removed it. The amounts
    // of such a slot stay.
    EXPECT_FALSE(s.contains("score11Name"));
    EXPECT_FALSE(s.contains("score12Name"));
    EXPECT_EQ(s["score12AmountTotal"], 0);
}

TEST(Scores, SameDownloadsAgainAreNotCountedTwice) {
    ScoresRig r([](engine::Box& qv) { qv["scores"]["recordedScores"] = {{"score1AmountTotal", 20}, {"score1AmountCorrect", 5}}; });
    r.load(engine::Json::array({slot1Record(10, 7)}));
    r.load(engine::Json::array({slot1Record(10, 7)}));
    // Counting the second load would give 40 here and 19 for the right answers.
    EXPECT_EQ(r.sheet("recordedScores")["score1AmountTotal"], 30);
    EXPECT_EQ(r.sheet("recordedScores")["score1AmountCorrect"], 12);
    EXPECT_TRUE(r.logged("score 1 amount total = 30"));
    EXPECT_TRUE(r.logged("score 1 amount correct = 12"));
}

TEST(Scores, PercentageOfSlot10) {
    {
        ScoresRig r;
        r.load(engine::Json::array());
        EXPECT_TRUE(r.logged("score 10 percentage correct = 0%"));  // nothing answered: no division
    }
    {
        ScoresRig r;
        r.load(engine::Json::array({{{"score10Type", "binary"}, {"score10AmountTotal", 3}, {"score10AmountCorrect", 2}}}));
        // 2 of 3 is 66.67 percent, and the fraction is cut off; rounding would give 67.
        EXPECT_TRUE(r.logged("score 10 percentage correct = 66%"));
    }
}
