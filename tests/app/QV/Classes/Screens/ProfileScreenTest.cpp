// The profile screen through the headless app: the list of children, the active child's
// panel, row presses and their events, and the top bar's badge following them.
#include "ChildScreensRun.h"
#include "support/Picture.h"

#include <gtest/gtest.h>

namespace {

// The tests fill the app's settings with children, open the profile screen and press rows, then
// compare the settings, the recorded events, the active child's panel, the top bar's badge and the
// saved file. All of these depend on "childrensObjects" and on "activeChild", which counts from 1,
// while pressRow counts from 0. A press stores the new number at once and sends "changeAvatar" on
// the app bus, then "changeProfileInfo" on the scene's bus; badge and panel follow with a fade, so
// time must pass before their texts are read. Each pair here is a name and an avatar number.
const std::vector<std::pair<std::string, int>> kThree = {{"Ann", 2}, {"Bo", 7}, {"Cy", 11}};

struct ProfileRun : ChildScreensRun {
    // The area is opened first and the children are stored before the event, because the screen
    // draws its list from the settings when it is shown.
    void showProfile(const std::vector<std::pair<std::string, int>>& children, int active = 1) {
        openArea();
        seed(children, active);
        showScreen("profileScreen");
    }
    QV::Classes::Screens::ProfileInfo& info() { return scene()->profileInfo(); }
};

}  // namespace

TEST(ProfileScreen, ListsEveryChildAndShowsTheActiveOne) {
    ProfileRun r;
    r.openArea();
    r.seed(kThree, 2);
    // Sent by hand so that the test can stop 100 ms into the slide and see the flag still set.
    r.scene()->bus.dispatch("onQVState", "showScreen", {{"screen", "profileScreen"}});
    r.h.advance(100);
    EXPECT_TRUE(r.qv().getBool("screenChanging")) << "set while the panel slides in";
    r.h.advance(500);
    EXPECT_FALSE(r.qv().getBool("screenChanging"));
    // The profile is made up of three separate screens, and one event has to bring all of them to
    // rest.
    for (auto* s : std::initializer_list<QV::Classes::Screens::FamilyScreen*>{
             &r.scene()->profileScreen(), &r.scene()->profileTableView(), &r.scene()->profileInfo()})
        EXPECT_DOUBLE_EQ(s->group->y, 0);
    EXPECT_EQ(r.text("profileTitle"), "Your Kids");
    ASSERT_EQ(r.scene()->profileTableView().list()->rowCount(), 3u);
    for (size_t i = 0; i < kThree.size(); ++i) {
        // Object names count from 1, so kThree[1], Bo with avatar 7, is "profileRowName2" with
        // "avatar-7.png".
        std::string n = std::to_string(i + 1);
        EXPECT_EQ(r.text("profileRowName" + n), kThree[i].first);
        EXPECT_EQ(r.imagePath("profileRowAvatar" + n), "images/qv/avatar/avatar-" + std::to_string(kThree[i].second) + ".png");
    }
    EXPECT_EQ(r.text("profileInfoName"), "Bo");
    EXPECT_EQ(r.imagePath("profileInfoAvatar"), "images/qv/avatar/avatar-7.png");
    // For an object that does not exist, text() returns this marker instead of failing.
    EXPECT_EQ(r.text("statsTitle"), "<none: statsTitle>") << "the report slid out";
    EXPECT_TRUE(savePicture(r.h.engine(), r.shotPath("profile-three-children.png")));

    // Shown again, it is rebuilt from the box as it stands: never two lists.
    r.seed({{"Ann", 2}}, 1);
    // Sent on the app bus this time: the screen answers there as well as on the scene's bus.
    r.h.app().app.dispatch("onQVState", "showScreen", {{"screen", "profileScreen"}});
    r.h.advance(600);
    EXPECT_EQ(r.scene()->profileTableView().list()->rowCount(), 1u);
    EXPECT_EQ(r.scene()->view->findAll("profileList").size(), 1u);
    EXPECT_EQ(r.scene()->view->findAll("profileInfoName").size(), 1u);
    EXPECT_EQ(r.text("profileInfoName"), "Ann");
}

TEST(ProfileScreen, PressingARowSelectsTheChildInEventOrder) {
    ProfileRun r;
    r.showProfile(kThree, 1);
    // Row 1 is the second row, so the active child becomes number 2, Bo.
    r.pressRow(1);
    EXPECT_EQ(r.qv()["activeChild"], 2);
    // The order is part of the check: the badge is told before the panel.
    EXPECT_EQ(r.qvEvents, (std::vector<std::string>{"app:changeAvatar", "scene:changeProfileInfo"}));
    r.h.advance(700);
    EXPECT_EQ(r.text("profileInfoName"), "Bo");
    EXPECT_EQ(r.imagePath("profileInfoAvatar"), "images/qv/avatar/avatar-7.png");
    EXPECT_EQ(r.text("avatarName"), "Bo");
    EXPECT_EQ(r.imagePath("avatarPicture"), "images/qv/avatar/avatar-7.png");
    EXPECT_EQ(r.boxFile()["activeChild"], 2) << "the badge saved the choice";

    // The row of the child already active runs the same change with the same child.
    r.qvEvents.clear();
    r.pressRow(1);
    // The change is under way straight after the press, even though the child stays the same, and
    // is over within the 700 ms.
    EXPECT_TRUE(r.info().changing());
    r.h.advance(700);
    EXPECT_FALSE(r.info().changing());
    EXPECT_EQ(r.text("profileInfoName"), "Bo");
    EXPECT_EQ(r.scene()->view->findAll("profileInfoAvatar").size(), 1u);
}

TEST(ProfileScreen, ASecondPressDuringTheFadeEndsOnTheChildPressedLast) {
    ProfileRun r;
    r.showProfile(kThree, 1);
    r.pressRow(1);
    r.h.advance(100);  // the old avatar is fading out; badge and panel are busy
    r.pressRow(2);
    // The choice is stored although both fades are still busy with Bo. That is how they can end on
    // the right child later.
    EXPECT_EQ(r.qv()["activeChild"], 3);
    EXPECT_EQ(r.qvEvents, (std::vector<std::string>{"app:changeAvatar", "scene:changeProfileInfo", "app:changeAvatar",
                                                    "scene:changeProfileInfo"}));
    r.h.advance(500);  // the first change has ended on Bo and starts over for Cy
    // The restarted change needs its own time, so the wait for the first one is not enough.
    r.h.advance(700);
    EXPECT_EQ(r.text("profileInfoName"), "Cy");
    EXPECT_EQ(r.imagePath("profileInfoAvatar"), "images/qv/avatar/avatar-11.png");
    EXPECT_EQ(r.text("avatarName"), "Cy");
    EXPECT_EQ(r.imagePath("avatarPicture"), "images/qv/avatar/avatar-11.png");
    // Two overlapping changes could leave the earlier picture or name behind, so each must be
    // found exactly once.
    EXPECT_EQ(r.scene()->view->findAll("profileInfoAvatar").size(), 1u);
    EXPECT_EQ(r.scene()->view->findAll("profileInfoName").size(), 1u);
    EXPECT_EQ(r.scene()->view->findAll("avatarPicture").size(), 1u);
    // The second fade has run to its end and the picture is fully opaque, not stuck halfway.
    EXPECT_DOUBLE_EQ(r.h.find("profileInfoAvatar")->alpha, 1);
    EXPECT_EQ(r.boxFile()["activeChild"], 3);
    EXPECT_FALSE(r.info().changing());
}

TEST(ProfileScreen, AnEntryWithoutAvatarShowsAvatarOneAndKeepsIt) {
    ProfileRun r;
    r.openArea();
    // An entry holds the name at index 0 and the avatar number at index 2. Dee's entry ends before
    // index 2 and Eli's holds null there: two ways of having no avatar.
    r.qv()["childrensObjects"] = nlohmann::json::array({nlohmann::json::array({"Dee"}), nlohmann::json::array({"Eli", 3, nullptr, "c2"})});
    r.qv()["activeChild"] = 2;
    r.showScreen("profileScreen");
    EXPECT_EQ(r.imagePath("profileRowAvatar1"), "images/qv/avatar/avatar-1.png");
    EXPECT_EQ(r.imagePath("profileInfoAvatar"), "images/qv/avatar/avatar-1.png");
    // The default is written back into the settings, so the short entry has grown to reach index
    // 2.
    EXPECT_EQ(r.qv()["childrensObjects"][0][2], 1);
    EXPECT_EQ(r.qv()["childrensObjects"][1][2], 1);
}

TEST(ProfileScreen, AddAChildButtonAsksForThePopUpOncePerPress) {
    ProfileRun r;
    r.showProfile(kThree);
    // Drops sounds recorded before this point, so the two expected below belong to the two
    // presses.
    r.h.engine().audio().clearRecords();
    ASSERT_TRUE(r.h.tapNamed("addChildBtn"));
    ASSERT_TRUE(r.h.tapNamed("addChildBtn"));
    EXPECT_EQ(r.qv()["activeScreen"], 10);
    // Quick presses are not merged: each sends its own event and plays its own sound.
    EXPECT_EQ(r.qvEvents, (std::vector<std::string>{"scene:showScreen", "scene:showScreen"}));
    ASSERT_EQ(r.h.engine().audio().records().size(), 2u);
    EXPECT_EQ(r.h.engine().audio().records()[0].file, "media/audio/popbutton.mp3");
    EXPECT_DOUBLE_EQ(r.h.engine().audio().records()[0].volume, 0.5);
    r.h.advance(600);
    EXPECT_DOUBLE_EQ(r.scene()->profileScreen().group->y, 0) << "no pop-up yet: the profile stays";
}

TEST(ProfileScreen, ASlideInCutShortLeavesTheProfileButtonUsable) {
    ProfileRun r;
    r.openArea();
    r.scene()->bus.dispatch("onQVState", "showScreen", {{"screen", "profileScreen"}});
    r.h.advance(100);
    // Makes sure the slide is still running; otherwise the test would not cover the interrupted
    // case at all.
    ASSERT_TRUE(r.qv().getBool("screenChanging"));
    r.scene()->bus.dispatch("onQVState", "showScreen", {{"screen", "statsScreen"}});
    r.h.advance(600);
    // The slide-in never reached its end, so leaving the screen has to clear the flag. Left set,
    // it would claim that a change is still going on.
    EXPECT_FALSE(r.qv().getBool("screenChanging"));
    EXPECT_EQ(r.scene()->profileInfo().group->numChildren(), 0u);
}

struct NoChildCase {
    const char* what;
    nlohmann::json list;
    // Counts from 1, so 0 lies just below the list, and in an empty list even 1 points at nothing.
    int active;
};

TEST(ProfileScreen, NoActiveChildDrawsWhatItCanAndWritesNothing) {
    const NoChildCase cases[] = {
        {"empty list", nlohmann::json::array(), 1},
        {"index past the list", nlohmann::json::array({nlohmann::json::array({"Ann", 3, 2, "c1", "girl"})}), 4},
        {"index below the list", nlohmann::json::array({nlohmann::json::array({"Ann", 3, 2, "c1", "girl"})}), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProfileRun r;
        r.openArea();
        r.qv()["childrensObjects"] = c.list;
        r.qv()["activeChild"] = c.active;
        // Counted beforehand, so that lines already logged while the area opened do not matter.
        size_t before = r.h.engine().log().count("profile info: no active child");
        r.showScreen("profileScreen");
        EXPECT_EQ(r.h.engine().log().count("profile info: no active child"), before + 1) << "one line";
        // The list does not depend on the active child: the one entry is still drawn when the
        // index is wrong.
        EXPECT_EQ(r.scene()->profileTableView().list()->rowCount(), c.list.size());
        EXPECT_NE(r.h.find("profileInfoFrame"), nullptr);
        EXPECT_EQ(r.h.find("profileInfoName"), nullptr);
        // The two events that a row press would send, given by hand, to show that panel and badge
        // also cope with them when no child is active.
        r.h.app().app.dispatch("onQVState", "changeProfileInfo");
        r.h.app().app.dispatch("onQVState", "changeAvatar");
        r.pressRow(3);  // where no row is
        r.h.advance(700);
        EXPECT_EQ(r.qv()["childrensObjects"], c.list) << "nothing written";
        EXPECT_EQ(r.qv()["activeChild"], c.active);
        EXPECT_EQ(r.h.find("avatarName"), nullptr) << "the badge shows an empty frame";
        EXPECT_TRUE(savePicture(r.h.engine(), r.h.root() / "no-child.png"));

        // The avatar chooser keeps no choice and sends nothing.
        r.showScreen("avatarScreen");
        // Opening the chooser caused events of its own. From here on, only the tile and the save
        // button could add any.
        r.h.clearEvents();
        ASSERT_TRUE(r.touchTile("avatarTile3"));
        ASSERT_TRUE(r.h.tapNamed("saveAvatar"));
        r.h.advance(700);
        EXPECT_EQ(r.qv()["childrensObjects"], c.list);
        EXPECT_TRUE(r.h.phases("onParseState").empty());
        EXPECT_TRUE(r.h.phases("onQVState").empty());
        // No request is waiting either, so the refused choice did not leave the app by another
        // way.
        EXPECT_EQ(r.h.engine().http().pending(), 0u);
    }
}

TEST(ProfileScreen, AwkwardNamesAndQuickDoublePresses) {
    const std::string longName(200, 'W');
    // Quotes, an accent, emoji, right-to-left scripts and a 200-letter name: drawing and saving
    // must keep the text exactly as given.
    const std::vector<std::pair<std::string, int>> names = {
        {"Zoë \"Z\" O'Neil", 3}, {"Mia 🦄🐸", 14}, {"مريم", 5}, {"נועה ♥", 6}, {longName, 9}};
    ProfileRun r;
    r.showProfile(names, 1);
    ASSERT_EQ(r.scene()->profileTableView().list()->rowCount(), names.size());
    EXPECT_EQ(r.text("profileRowName1"), names[0].first);
    EXPECT_EQ(r.text("profileRowName2"), names[1].first);
    EXPECT_EQ(r.text("profileRowName3"), names[2].first);
    EXPECT_TRUE(savePicture(r.h.engine(), r.shotPath("profile-awkward-names.png")));

    // The long name is at the list's foot: scrolled into view and pressed twice quickly.
    r.scene()->profileTableView().list()->scrollTo(0, 10000);
    // The list starts at 250 with rows 120 high; four rows lie above and 60 reaches the middle of
    // the fifth, 790 in all. What the list has scrolled is taken off to get the place on the
    // stage.
    double y = 250 + 120 * 4 + 60 - r.scene()->profileTableView().list()->scrollPosition().y;
    for (int i = 0; i < 2; ++i) {
        // Both presses happen with no time between them, so the second arrives just as the first
        // change begins.
        r.h.engine().touchBegan(811, y);
        r.h.engine().touchEnded(811, y);
    }
    EXPECT_EQ(r.qv()["activeChild"], 5);
    // Room for two changes in a row, at the 700 ms the other tests allow for one.
    r.h.advance(1400);
    EXPECT_EQ(r.text("profileInfoName"), longName);
    EXPECT_EQ(r.text("avatarName"), longName);
    EXPECT_TRUE(savePicture(r.h.engine(), r.shotPath("profile-long-name.png")));
    EXPECT_EQ(r.boxFile()["childrensObjects"][4][0], longName);
}
