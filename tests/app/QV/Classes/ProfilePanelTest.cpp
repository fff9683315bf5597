// The older children's profile panel: its list of the children, the row presses and their
// events, the info's cross-fade, and the way it copes with an empty list or a child without
// an avatar number.
#include "OldRun.h"
#include "QV/Classes/AddAChild-old.h"
#include "QV/Classes/Profile-old.h"

using namespace QV::Classes::Old;
using nlohmann::json;

namespace {
// The run is opened in SetUp, before the test body, so a test can write to the family box at once.
// Each test has its own OldRun and therefore starts with its own event record.
struct ProfilePanel : ::testing::Test {
    OldRun r;
    void SetUp() override { r.open(); }
    // The children and the active number (counted from 1) go into the box before panel 12 is
    // shown, so the panel is built from them.
    void show(json children, int active = 1) {
        r.qv()["childrensObjects"] = std::move(children);
        r.qv()["activeChild"] = active;
        r.showPanel(12);
        ASSERT_NE(profile(), nullptr);
    }
    QVProfile* profile() { return r.panel<QVProfile>(); }
    // Row n of the list, from 1; rows are 120 high from the list's top at 250.
    void pressRow(int n) {
        // The tap lands in the middle of the row: row 2 gives 250 + 120 + 60 = 430.
        r.h.tap(700, 250 + 120 * (n - 1) + 60);
        r.h.advance(20);
    }
    // The events of the lists and panels since `from`; a tap anywhere also drops the focus.
    std::vector<std::string> since(size_t from) {
        // The caller takes engineEvents.size() before its action, so events from opening the panel
        // stay out of the result.
        std::vector<std::string> out;
        for (size_t i = from; i < r.engineEvents.size(); ++i)
            if (r.engineEvents[i] != "backgroundTapped") out.push_back(r.engineEvents[i]);
        return out;
    }
};
// Position 0 is the name, 2 the avatar number and 3 the record id. Bo's avatar number is null on
// purpose, to exercise the filling in of a missing one.
const json kTwo = json::array({json::array({"Ann", nullptr, 3, "idA", "girl"}), json::array({"Bo", nullptr, nullptr, "idB", "boy"})});
}  // namespace

TEST_F(ProfilePanel, ListsTheChildrenAndFillsAMissingAvatarNumber) {
    show(kTwo);
    EXPECT_EQ(profile()->list().table().rowCount(), 2u);
    EXPECT_EQ(r.text("oldProfileRowName1"), "Ann");
    EXPECT_EQ(r.text("oldProfileRowName2"), "Bo");
    // The filled number is written back to the box, not just used for drawing: Bo's null has
    // become 1.
    EXPECT_EQ(r.qv()["childrensObjects"][1][2], 1);
    EXPECT_EQ(r.text("oldProfileInfoName"), "Ann");
    EXPECT_EQ(profile()->info().portrait().picture()->path, "images/qv/avatar/avatar-3.png");
}

TEST_F(ProfilePanel, RowPressMakesTheChildActiveThenAsksBadgeAndInfoInThatOrder) {
    show(kTwo);
    size_t from = r.engineEvents.size();
    pressRow(2);
    EXPECT_EQ(r.qv().getNumber("activeChild"), 2);
    // Comparing the whole vector fixes the order and also rules out further events.
    EXPECT_EQ(since(from), (std::vector<std::string>{"changeAvatar", "changeProfileInfo"}));
    // The info still shows the old child during the cross-fade, so name and picture are read after
    // it.
    r.h.advance(700);
    EXPECT_EQ(r.text("oldProfileInfoName"), "Bo");
    EXPECT_EQ(profile()->info().portrait().picture()->path, "images/qv/avatar/avatar-1.png");
}

TEST_F(ProfilePanel, SecondInfoChangeWithinTheFadeIsIgnored) {
    show(kTwo);
    pressRow(2);
    // With the 20 inside pressRow this is 120 after the first press, still within the fade.
    r.h.advance(100);
    pressRow(1);
    // The second press does change the active child; only the info's redraw is dropped, so box and
    // info differ here.
    EXPECT_EQ(r.qv().getNumber("activeChild"), 1);
    r.h.advance(700);
    EXPECT_EQ(r.text("oldProfileInfoName"), "Bo");  // the first change's child
    EXPECT_FALSE(profile()->info().portrait().changing());
}

TEST_F(ProfilePanel, PressOnARowTheListNoLongerHasAsksForAddAChild) {
    show(kTwo);
    // Only the box loses Bo. The table keeps the row it has drawn, so the press at 430 still finds
    // row 2.
    r.qv()["childrensObjects"].erase(1);
    size_t from = r.engineEvents.size();
    // A plain tap replaces pressRow, whose advance of 20 would let the frame with the panel switch
    // run before the next check.
    r.h.tap(700, 250 + 120 + 60);
    EXPECT_EQ(since(from), std::vector<std::string>{"changeScene"});  // the switch waits for the next frame
    r.h.advance(700);
    EXPECT_EQ(since(from), (std::vector<std::string>{"changeScene", "removeFunctions", "createAddChildObjects"}));
    EXPECT_EQ(r.qv().getNumber("activeScreen"), 10);
    // The press on the missing row must not store 2 as the active child.
    EXPECT_EQ(r.qv().getNumber("activeChild"), 1);
    EXPECT_NE(r.panel<QVAddAChild>(), nullptr);
}

TEST_F(ProfilePanel, AddAChildButtonAsksForPanelTen) {
    show(kTwo);
    ASSERT_TRUE(r.h.tapNamed("oldProfileAddChild"));
    r.h.advance(700);
    EXPECT_EQ(r.qv().getNumber("activeScreen"), 10);
    EXPECT_NE(r.panel<QVAddAChild>(), nullptr);
}

TEST_F(ProfilePanel, EmptyListDrawsNoRowAndNoChild) {
    show(json::array());
    EXPECT_EQ(profile()->list().table().rowCount(), 0u);
    EXPECT_EQ(profile()->info().portrait().picture(), nullptr);
    EXPECT_EQ(r.h.find("oldProfileInfoName"), nullptr);
    EXPECT_TRUE(r.qv()["childrensObjects"].empty());
    // Sent by hand, because no row exists to press. Without a child no fade may begin, or
    // changing() could stay set.
    engineBus(r.h.app()).dispatch("changeProfileInfo", "");
    r.h.advance(700);
    EXPECT_FALSE(profile()->info().portrait().changing());
}

TEST_F(ProfilePanel, ActiveChildOutsideTheListDrawsNoChildAndWritesNothing) {
    show(kTwo, 5);
    EXPECT_EQ(profile()->info().portrait().picture(), nullptr);
    // Number 5 is past the two children, and it is kept rather than pulled back to 1 or 2.
    EXPECT_EQ(r.qv().getNumber("activeChild"), 5);
}

TEST_F(ProfilePanel, ClosingSendsRemoveFunctionsAndStopsEveryListener) {
    show(kTwo);
    auto& bus = engineBus(r.h.app());
    EXPECT_EQ(bus.listenerCount("changeProfileInfo"), 1u);
    EXPECT_EQ(bus.listenerCount("changeScene"), 1u);
    r.showPanel(2);
    EXPECT_EQ(r.count("removeFunctions"), 1u);
    EXPECT_EQ(bus.listenerCount("changeProfileInfo"), 0u);
    EXPECT_EQ(bus.listenerCount("changeScene"), 0u);
    r.showPanel(12);
    // Showing the panel twice in a row must close the first before the second listens. The counts
    // stay at 1; left-over listeners would make them 2 and handle each event twice.
    r.showPanel(12);
    EXPECT_EQ(bus.listenerCount("changeProfileInfo"), 1u);
    EXPECT_EQ(bus.listenerCount("changeScene"), 1u);
}

TEST_F(ProfilePanel, EveryTwentyFifthRowIsALowCategoryRow) {
    json many = json::array();
    // One row more than 25 gives an ordinary row after the category row to compare with.
    for (int i = 1; i <= 26; ++i) many.push_back(json::array({"Kid" + std::to_string(i), nullptr, 2, "id", "boy"}));
    show(many);
    auto& table = profile()->list().table();
    ASSERT_EQ(table.rowCount(), 26u);
    // Table rows count from 0, so row(24) is the twenty-fifth child.
    EXPECT_TRUE(table.row(24).options.isCategory);
    EXPECT_DOUBLE_EQ(table.row(24).options.rowHeight, 24);
    EXPECT_FALSE(table.row(25).options.isCategory);
    EXPECT_DOUBLE_EQ(table.row(25).options.rowHeight, 120);
}
