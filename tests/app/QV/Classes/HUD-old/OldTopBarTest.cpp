// The older top bar: the bar picture alone, the buttons' panel numbers and pop-in, and the
// badge's cross-fade, save and teardown.
#include "app/QV/Classes/OldRun.h"
#include "QV/Classes/HUD-old/AvatarDisplay.h"
#include "QV/Classes/HUD-old/Buttons.h"
#include "QV/Classes/HUD-old/HUD.h"
#include "QV/Classes/Login.h"
#include "QV/Classes/Profile-old.h"
#include "QV/Classes/SignUp-old.h"

#include <fstream>

using namespace QV::Classes::Old;
using nlohmann::json;

// Covers the older top bar in three parts: its picture, its buttons and the avatar badge. A button
// tap writes a panel number to activeScreen and brings up the overlay, and the tests read both.
// The badge tests share a fixture that writes the children to the settings before it builds the
// badge, which shows the active child at once. From then on a changeAvatar event starts a fade and
// a save of the settings file, and leaveQV takes the badge down.
TEST(OldTopBar, BarIsThePictureAlone) {
    OldRun r;
    QVHUD bar(r.h.app());
    ASSERT_EQ(bar.group->numChildren(), 1u);
    auto* pic = dynamic_cast<engine::Image*>(bar.group->children()[0].get());
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->path, "images/qv/hud/hud-bg.png");
    EXPECT_DOUBLE_EQ(pic->x, 0);
    EXPECT_DOUBLE_EQ(pic->anchorX, 0);
}

TEST(OldTopBar, EachButtonWritesItsPanelNumberAndShowsThatPanel) {
    // Friends and stickers write 1, the same as sign-up, and so open the sign-up panel. A row
    // marked "?" has only its number checked, not the panel shown.
    const struct {
        const char* global;
        int number;
        const char* shows;  // the panel the overlay then holds, "" for none
    } cases[] = {
        {"QVHomeButton", 11, ""},       {"QVLoginBtn", 2, "login"},      {"QVSignUpBtn", 1, "signUp"},
        {"QVStatsBtn", 8, "?"},         {"QVAppsBtn", 9, "?"},           {"QVAvatarBtn", 4, "?"},
        {"QVFriendsBtn", 1, "signUp"},  {"QVProfileBtn", 12, "profile"}, {"QVAwardsBtn", 5, "?"},
        {"QVStickersBtn", 1, "signUp"}, {"QVSettingsBtn", 10, "?"},
    };
    OldRun r;
    r.open();
    // Fails when a button is added to the list without a row here.
    EXPECT_EQ(oldHudButtons().size(), std::size(cases));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.global);
        auto button = newOldHudButton(r.h.app(), c.global, 300, 300);
        ASSERT_NE(button, nullptr);
        r.h.engine().stage().insert(button->group);
        r.h.advance(1300);  // popped in
        // No row expects 0, so a tap that writes nothing cannot pass on the number left by the row
        // before.
        r.qv()["activeScreen"] = 0;
        size_t refresh = r.count("refreshBtn");
        // The picture is 100 by 90 with its corner at (300, 300), so this is its centre.
        r.h.tap(350, 345);
        EXPECT_EQ(r.qv().getNumber("activeScreen"), c.number);
        EXPECT_EQ(r.count("refreshBtn") - refresh, std::string(c.global) == "QVProfileBtn" ? 1u : 0u);
        r.h.advance(700);
        ASSERT_NE(r.overlay(), nullptr);
        std::string shown = r.panel<QVLogin>() ? "login" : r.panel<QVSignUp>() ? "signUp" : r.panel<QVProfile>() ? "profile" : r.overlay()->panel() ? "?" : "";
        if (std::string(c.shows) != "?") {
            EXPECT_EQ(shown, c.shows);
        }
        button.reset();
    }
}

TEST(OldTopBar, ProfileButtonClicksThenSendsRefreshThenSwitches) {
    OldRun r;
    r.open();
    auto button = newOldHudButton(r.h.app(), "QVProfileBtn");
    r.h.engine().stage().insert(button->group);
    r.h.advance(1300);
    auto clicks = [&] {
        size_t n = 0;
        for (const auto& a : r.h.engine().audio().records())
            if (a.what == "play" && a.file.find("popbutton") != std::string::npos) ++n;
        return n;
    };
    size_t before = clicks(), clicksAtRefresh = 0;
    double screenAtRefresh = -1;
    // Takes both values at the moment the event arrives, which shows the order: the click has
    // already been played, but activeScreen is not 12 yet. If the event never came,
    // clicksAtRefresh would stay 0 and could not equal before + 1.
    auto h = engineBus(r.h.app()).listen("refreshBtn", [&](const engine::Event&) {
        clicksAtRefresh = clicks();
        screenAtRefresh = r.qv().getNumber("activeScreen");
    });
    r.h.tap(610, 50);
    EXPECT_EQ(clicksAtRefresh, before + 1);
    EXPECT_NE(screenAtRefresh, 12);
    EXPECT_EQ(r.qv().getNumber("activeScreen"), 12);
}

TEST(OldTopBar, ButtonsTakeTheirDefaultsAndPopIn) {
    OldRun r;
    auto stats = newOldHudButton(r.h.app(), "QVStatsBtn");
    auto& pic = stats->picture();
    EXPECT_DOUBLE_EQ(pic.x - 50, 120);  // top-left corner (120, 5)
    EXPECT_DOUBLE_EQ(pic.y - 45, 5);
    // The scale starts at 0.01, is near 1 after 810 ms, overshoots to about 1.05 by 1010 ms and
    // rests at exactly 1 by 1260 ms. The checks on the way are loose because the animation is
    // still moving.
    EXPECT_NEAR(pic.xScale, 0.01, 1e-9);
    r.h.advance(810);
    EXPECT_NEAR(pic.xScale, 1, 0.03);
    r.h.advance(200);
    EXPECT_NEAR(pic.xScale, 1.05, 0.01);
    r.h.advance(250);
    EXPECT_DOUBLE_EQ(pic.xScale, 1);
    // An unknown name gives null, not a button with default values.
    EXPECT_EQ(newOldHudButton(r.h.app(), "QVLeaderboardBtn"), nullptr);
}

namespace {
// The badge is built by make() and not by SetUp(), so each test can choose its children first. It
// is declared after the run, so it is destroyed before the app it uses.
struct Badge : ::testing::Test {
    OldRun r;
    std::unique_ptr<AvatarDisplay> badge;
    void SetUp() override { r.open(); }
    void make(json children, int active = 1) {
        r.qv()["childrensObjects"] = std::move(children);
        r.qv()["activeChild"] = active;
        badge = std::make_unique<AvatarDisplay>(r.h.app(), 100, 200);
        r.h.engine().stage().insert(badge->group);
    }
    // Reads the file, not the settings in memory. A missing file, broken text or an absent key all
    // give a json null, so the caller's check fails without a throw.
    json storedChildren() {
        std::ifstream in(r.h.app().qvSettings->path());
        json j = json::parse(in, nullptr, false);
        return j.is_object() ? j.value("childrensObjects", json()) : json();
    }
};
}  // namespace

TEST_F(Badge, ShowsTheActiveChildTwentyUnitsIn) {
    make(json::array({json::array({"Child", 3, 4, "objectId", "girl"})}));
    auto* pic = badge->portrait().picture();
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->path, "images/qv/avatar/avatar-4.png");
    EXPECT_DOUBLE_EQ(pic->x, 120);
    EXPECT_DOUBLE_EQ(pic->y, 215);
    EXPECT_EQ(badge->portrait().name()->text, "Child");
    EXPECT_DOUBLE_EQ(badge->portrait().name()->x, 168.5);
    EXPECT_DOUBLE_EQ(badge->portrait().name()->y, 340);
}

TEST_F(Badge, ChangeFadesToTheChoiceAndSavesTheBox) {
    make(json::array({json::array({"Ann", nullptr, 4, "idA", "girl"})}));
    // The event carries no avatar, so the new choice must be in the settings before it is sent.
    r.qv()["childrensObjects"][0][2] = 7;
    engineBus(r.h.app()).dispatch("changeAvatar", "");
    r.h.advance(100);
    r.qv()["childrensObjects"][0][2] = 9;
    engineBus(r.h.app()).dispatch("changeAvatar", "");  // within the fade: ignored
    r.h.advance(600);
    // Picture and file differ here: the fade had already taken 7 when the second event was
    // ignored, while the save wrote the settings after they had changed to 9.
    EXPECT_EQ(badge->portrait().picture()->path, "images/qv/avatar/avatar-7.png");
    EXPECT_DOUBLE_EQ(badge->portrait().picture()->alpha, 1);
    EXPECT_EQ(storedChildren()[0][2], 9);  // the box as it was at the save
    // The fade leaves a single name behind, not one for each of the two portraits.
    EXPECT_EQ(r.h.engine().stage().findAll("oldBadgeName").size(), 1u);
}

TEST_F(Badge, EmptyListShowsTheFrameAndStillSaves) {
    make(json::array());
    EXPECT_EQ(badge->portrait().picture(), nullptr);
    EXPECT_NE(r.h.find("oldBadgeFrame"), nullptr);
    engineBus(r.h.app()).dispatch("changeAvatar", "");
    r.h.advance(700);
    // Even with nothing to show, the change has to finish, since a badge still marked as changing
    // ignores further events.
    EXPECT_FALSE(badge->portrait().changing());
    EXPECT_TRUE(storedChildren().is_array());
}

TEST_F(Badge, MissingAvatarSlotCountsAsOne) {
    // The entry has only a name, so there is no slot 2 to read and the picture falls back to
    // avatar 1.
    make(json::array({json::array({"Ann"})}));
    EXPECT_EQ(badge->portrait().picture()->path, "images/qv/avatar/avatar-1.png");
    EXPECT_EQ(badge->portrait().name()->text, "Ann");
}

TEST_F(Badge, LeaveQVTakesItAwayWithItsListeners) {
    make(json::array({json::array({"Ann", nullptr, 4, "idA", "girl"})}));
    auto& bus = engineBus(r.h.app());
    EXPECT_EQ(bus.listenerCount("changeAvatar"), 1u);
    // The fixture still owns the badge at this point, so the listeners go because of the event and
    // not through destruction. The leaveQV listener is itself removed too.
    bus.dispatch("leaveQV", "");
    EXPECT_EQ(bus.listenerCount("changeAvatar"), 0u);
    EXPECT_EQ(bus.listenerCount("leaveQV"), 0u);
    EXPECT_EQ(r.h.find("oldBadgeFrame"), nullptr);
}
