// The add-a-child pop-up through the headless app: opened by "showScreen", filled in,
// pressed, scrolled; what it sends and what the family box holds afterwards.
#include "AddChildRun.h"

#include "QV/Classes/PopUps/ChildFormCheck.h"
#include "support/Picture.h"

#include <gtest/gtest.h>

using nlohmann::json;
using namespace QV::Classes::PopUps;

// The form's messages, as the family area words them.
const char* const nameBlank = "Child Name Can't be blank";
// The tests compare these texts with the alerts character for character, so spacing and
// punctuation count. A wording changed in the form must be changed here too.
const char* const badDay = "Day should be 1 or2 numbers. Eg. 12";
const char* const badMonth = "Month should be 2 numbers. Eg. 02";
const char* const badYear = "Year should be 4 numbers. Eg. 2007";
const char* const noGender = "You need to select Boy or Girl";

namespace {

// Gives the text as alertMessages() returns it, with the title in front of the message.
std::string alertOf(const char* message) { return std::string("Error: ") + message; }

// Null when nothing has that name and also when the object found is no image. Tests that
// dereference the result at once rely on the name being there.
engine::Image* image(AddChildRun& r, const std::string& name) { return dynamic_cast<engine::Image*>(r.h.find(name)); }

// A valid form with the boy chosen and avatar 3 tapped.
void fillValid(AddChildRun& r, const std::string& name = "Ann") {
    r.fill(name, "9", "3", "2016");
    // A failed ASSERT returns from this helper only; the calling test runs on with a form that is
    // not fully filled.
    ASSERT_TRUE(r.h.tapNamed("boy"));
    ASSERT_TRUE(r.h.tapNamed("avatarTile3"));
}

}  // namespace

// Opens the pop-up by hand, because show() would advance 600 ms and the start and middle of the
// slide could not be seen.
TEST(AddAChildPopUp, SlidesUpWithItsPanelFieldsAndTiles) {
    AddChildRun r;
    r.open();
    r.scene()->bus.dispatch("onQVState", "showScreen", {{"screen", "addAChildScreen"}});
    double H = r.h.app().screen.dH;
    // No time has passed since the dispatch, so the groups are built at once and start one full
    // screen height down.
    EXPECT_DOUBLE_EQ(r.popUp().group->y, H);
    EXPECT_DOUBLE_EQ(r.avatars().group->y, H);
    r.h.advance(250);
    EXPECT_NEAR(r.popUp().group->y, H / 2, 1e-6);  // linear, 500 ms
    // 250 + 350 = 600 ms, past the 500 ms slide, so the positions must now be exactly 0 and not
    // merely near it.
    r.h.advance(350);
    for (auto* g : {r.popUp().group.get(), r.fields().group.get(), r.avatars().group.get()}) EXPECT_DOUBLE_EQ(g->y, 0);

    auto* panel = image(r, "addChildPanel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->path, "images/qv/addchild/add-child-bg.png");
    EXPECT_DOUBLE_EQ(panel->x, 512);
    EXPECT_DOUBLE_EQ(panel->y, 380);
    EXPECT_DOUBLE_EQ(panel->w, 857);
    EXPECT_EQ(r.text("addChildTitle"), "Add a Child");
    auto* title = dynamic_cast<engine::Text*>(r.h.find("addChildTitle"));
    EXPECT_EQ(title->font, "GROBOLD");
    EXPECT_DOUBLE_EQ(title->size, 52);
    EXPECT_DOUBLE_EQ(title->x, 362);
    EXPECT_DOUBLE_EQ(title->y, 110);
    for (const char* label : {"addChildNameLabel", "addChildDateLabel", "addChildDayLabel", "addChildMonthLabel",
                              "addChildYearLabel"})
        EXPECT_TRUE(r.h.find(label)) << label;
    EXPECT_DOUBLE_EQ(image(r, "boy")->x, 462);
    EXPECT_DOUBLE_EQ(image(r, "girl")->x, 612);
    EXPECT_DOUBLE_EQ(image(r, "addChildButton")->y, 640);

    // One row per text field. `numbers` is compared both ways: the date fields must ask for the
    // number keyboard and the name field must not.
    struct Place { engine::TextField* f; double left, top, w; bool numbers; };
    for (Place p : {Place{r.fields().nameField(), 380, 185, 300, false}, Place{r.fields().dayField(), 380, 278, 100, true},
                    Place{r.fields().monthField(), 500, 278, 110, true}, Place{r.fields().yearField(), 620, 278, 100, true}}) {
        ASSERT_TRUE(p.f);
        EXPECT_DOUBLE_EQ(p.f->x, p.left);
        EXPECT_DOUBLE_EQ(p.f->y, p.top);
        EXPECT_DOUBLE_EQ(p.f->width(), p.w);
        EXPECT_EQ(p.f->text(), "");
        EXPECT_EQ(p.f->options().keyboard == engine::TextFieldOptions::Keyboard::Number, p.numbers);
    }

    auto* view = r.avatars().scrollView();
    ASSERT_TRUE(view);
    EXPECT_DOUBLE_EQ(view->x, 145);
    EXPECT_DOUBLE_EQ(view->y, 390);
    EXPECT_DOUBLE_EQ(view->width(), 732);
    EXPECT_DOUBLE_EQ(view->scrollWidth(), 1400);
    // The first and last tile stand for the row. Tile 1 sits at 20 and tile 14 at 168 * 13 + 20 =
    // 2204, measured in the scrolled content and not on the screen.
    for (int n : {1, 14}) {
        auto* tile = image(r, "avatarTile" + std::to_string(n));
        ASSERT_TRUE(tile);
        EXPECT_DOUBLE_EQ(tile->x, 168.0 * (n - 1) + 20);
        EXPECT_EQ(image(r, "avatarTilePicture" + std::to_string(n))->path, "images/qv/avatar/avatar-" + std::to_string(n) + ".png");
        EXPECT_EQ(r.text("avatarTileCaption" + std::to_string(n)), "Avatar " + std::to_string(n));
    }
    EXPECT_DOUBLE_EQ(image(r, "avatarArrowRight")->x, 870);
    EXPECT_DOUBLE_EQ(image(r, "avatarArrowLeft")->x, 60);
}

TEST(AddAChildPopUp, NameFieldRisesFromBelowItsBox) {
    AddChildRun r;
    r.open();
    r.scene()->bus.dispatch("onQVState", "showScreen", {{"screen", "addAChildScreen"}});
    // The name field has a move of its own besides the group's slide: it starts at 1000 while the
    // day field already has its final place within the group.
    EXPECT_DOUBLE_EQ(r.fields().nameField()->y, 1000);
    EXPECT_DOUBLE_EQ(r.fields().dayField()->y, 278);
    // At 300 ms the group is still sliding (it takes 500), yet the name field has already reached
    // its own resting place.
    r.h.advance(300);
    EXPECT_DOUBLE_EQ(r.fields().nameField()->y, 185);
}

TEST(AddAChildPopUp, FormAlertsThroughThePopUp) {
    // One row is one filled form and one press of the add button. Exactly one of two outcomes is
    // expected: a single alert with nothing sent, or one request with no alert.
    struct Case {
        const char *name, *day, *month, *year;
        const char* gender;  // "" for none chosen
        const char* alert;   // "" when the child is sent
    };
    const Case cases[] = {
        {"", "", "", "", "", nameBlank},  // only the first alert, not one per field
        {"Ann", "9", "3", "2016", "", noGender},
        {"Ann", "0", "3", "2016", "girl", badDay},
        {"Ann", "-1", "3", "2016", "girl", badDay},
        {"Ann", "2e03", "3", "2016", "girl", badDay},
        {"Ann", "32", "3", "2016", "girl", badDay},
        {"Ann", "9", "0", "2016", "girl", badMonth},
        {"Ann", "9", "13", "2016", "girl", badMonth},
        {"Ann", "9", "3", "95", "girl", badYear},
        {"Ann", "9", "3", "2027", "girl", badYear},  // the test clock stands in 2026
        {"Ann", "9", "3", "2026", "girl", ""},
        {"   ", "9", "3", "1995", "boy", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "|" + c.day + "|" + c.month + "|" + c.year + "|" + c.gender);
        // A new app for each row, so no alert, request or sent child carries over from the row
        // before.
        AddChildRun r;
        r.show();
        // Texts such as "-1" and "2e03" can reach the check only because fill() sets them directly
        // instead of typing them.
        r.fill(c.name, c.day, c.month, c.year);
        // An empty gender string skips the tap, which leaves the choice unset.
        if (*c.gender) {
            ASSERT_TRUE(r.h.tapNamed(c.gender));
        }
        r.pressAdd();
        if (*c.alert) {
            // Comparing with a one-element list also shows that no second alert follows the first.
            EXPECT_EQ(r.alertMessages(), std::vector<std::string>{alertOf(c.alert)});
            EXPECT_TRUE(r.requests().empty());
            // The one recorded "showScreen" is the opening itself. A second would be the request
            // for the profile screen, which must not come after a refused form.
            EXPECT_TRUE(r.scenePhase("showScreen").size() == 1u) << "the pop-up stays";
            EXPECT_EQ(r.fields().dayField()->text(), c.day) << "the form keeps its texts";
        } else {
            EXPECT_TRUE(r.alertMessages().empty());
            ASSERT_EQ(r.requests().size(), 1u);
            // The name goes out as typed: the row with three blanks sends three blanks.
            EXPECT_EQ(r.requests()[0].str("childName"), c.name);
        }
    }
}

TEST(AddAChildPopUp, ValidSaveSendsTheTrimmedDigitsThenAsksForTheProfile) {
    AddChildRun r;
    r.show();
    r.fill("Ann", " 5", "03 ", " 2016 ");
    ASSERT_TRUE(r.h.tapNamed("girl"));
    ASSERT_TRUE(r.h.tapNamed("avatarTile3"));
    // Drops the "showScreen" of the opening; otherwise the count of one further down would come
    // out as two.
    r.sceneEvents.clear();
    r.h.clearEvents();
    size_t requestsWhenShown = 0, clicksWhenShown = 0;
    // The listener runs while the event is being dispatched, so it notes what had happened by
    // then. Counts read after pressAdd() could not show the order.
    auto probe = r.scene()->bus.listen("onQVState", [&](const engine::Event& e) {
        if (e.phase == "showScreen") requestsWhenShown = r.requests().size();
        if (e.phase == "showScreen") clicksWhenShown = r.h.engine().audio().records().size();
    });
    // Starts the sound list afresh, so that its first record belongs to the add button and not to
    // an earlier tap.
    r.h.engine().audio().clearRecords();
    r.pressAdd();
    // The click comes after the button's event has been handled.
    EXPECT_EQ(clicksWhenShown, 0u);
    const auto& played = r.h.engine().audio().records();
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played[0].what, "play");
    EXPECT_EQ(played[0].file, "media/audio/popbutton.mp3");
    EXPECT_DOUBLE_EQ(played[0].volume, 0.5);
    auto requests = r.requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& sent = requests[0];
    EXPECT_EQ(sent.str("childName"), "Ann");
    EXPECT_EQ(sent.str("gender"), "girl");
    // The day, month and year travel as text: the blanks around them go, but the leading zero of
    // "03" stays.
    EXPECT_EQ(sent.str("ageDay"), "5");
    EXPECT_EQ(sent.str("ageMonth"), "03");
    EXPECT_EQ(sent.str("ageYear"), "2016");
    // The add button's event, then the request, then the profile screen is asked for.
    EXPECT_EQ(r.scenePhase("finishedAddAChild").size(), 1u);
    auto shows = r.scenePhase("showScreen");
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].str("screen"), "profileScreen");
    // Being 1 and not the initial 0, this shows that the request came first. It also proves that
    // the listener ran, which gives the 0 clicks above their meaning.
    EXPECT_EQ(requestsWhenShown, 1u);

    // The box file holds the choices and the new child in place of the placeholder.
    auto file = r.boxFile();
    // boxFile() parses without exceptions, and a missing or broken file gives a value that is no
    // object. This check stops the test before such a value is indexed.
    ASSERT_TRUE(file.is_object());
    EXPECT_EQ(file["sex"], "girl");
    EXPECT_EQ(file["addingChildAvatar"], 3);
    EXPECT_EQ(file["activeChild"], 1);
    ASSERT_EQ(file["childrensObjects"].size(), 1u);
    EXPECT_EQ(file["childrensObjects"][0][0], "Ann");
    // Slot 2 holds the avatar. The placeholder's 4 stays there although avatar 3 was tapped; the
    // new choice is kept under "addingChildAvatar".
    EXPECT_EQ(file["childrensObjects"][0][2], 4) << "only the name changes";
    EXPECT_FALSE(file.contains("userPassword")) << "the box file never holds the password";
}

TEST(AddAChildPopUp, PlaceholderIsRenamedBeforeTheProfileScreenComes) {
    AddChildRun r;
    r.show();
    fillValid(r, "Zed");
    std::string nameWhenShown;
    // Copies the name at the moment the profile screen is asked for. Reading the box after the
    // press would also pass if the rename came too late.
    auto probe = r.scene()->bus.listen("onQVState", [&](const engine::Event& e) {
        if (e.phase == "showScreen") nameWhenShown = r.qv()["childrensObjects"][0][0];
    });
    r.pressAdd();
    EXPECT_EQ(nameWhenShown, "Zed");
}

TEST(AddAChildPopUp, OnlyALonePlaceholderIsRenamed) {
    // Gives the children list and active number before the press, and what both must be after it.
    struct Case {
        const char* what;
        json children;
        int activeChild;
        json expected;
        int expectedActive;
    };
    const json placeholder = json::array({"Child", 3, 4, "objectId", "girl"});
    const json bo = json::array({"Bo", 3, 2, "c1", "boy"});
    // The active number changes only together with a rename: 5 becomes 1 for the lone placeholder,
    // while 3 stays 3 for an empty list.
    const Case cases[] = {
        {"lone placeholder, active out of range", json::array({placeholder}), 5,
         json::array({json::array({"Ann", 3, 4, "objectId", "girl"})}), 1},
        {"one real child", json::array({bo}), 1, json::array({bo}), 1},
        {"placeholder and another", json::array({placeholder, bo}), 2, json::array({placeholder, bo}), 2},
        {"no child at all", json::array(), 1, json::array(), 1},
        {"no child, active out of range", json::array(), 3, json::array(), 3},
        {"an entry that is no list", json::array({"Child"}), 1, json::array({"Child"}), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AddChildRun r;
        r.show();
        // Set after show() and before the press, so that the save meets exactly this list.
        r.qv()["childrensObjects"] = c.children;
        r.qv()["activeChild"] = c.activeChild;
        // Chooses the boy, yet the renamed placeholder is expected to keep "girl": the rename
        // touches no other slot.
        fillValid(r);
        r.pressAdd();
        r.h.advance(700);  // the badge's cross-fade runs for whatever child it finds
        // The child is sent in every row; whether the placeholder is renamed has no bearing on the
        // request.
        EXPECT_EQ(r.requests().size(), 1u);
        EXPECT_EQ(r.qv()["childrensObjects"], c.expected);
        EXPECT_EQ(r.qv()["activeChild"], c.expectedActive);
        EXPECT_EQ(r.boxFile()["childrensObjects"], c.expected);
    }
}

TEST(AddAChildPopUp, TwoQuickPressesSendOneChild) {
    AddChildRun r;
    r.show();
    fillValid(r);
    // Three tries to save within one opening: two taps with no time between them, then a direct
    // call 100 ms later.
    ASSERT_TRUE(r.h.tapNamed("addChildButton"));
    ASSERT_TRUE(r.h.tapNamed("addChildButton"));
    r.h.advance(100);
    r.fields().saveChild();
    EXPECT_EQ(r.requests().size(), 1u);
    // Both taps still raise the button's event. The limit of one child per opening is therefore
    // kept where the child is saved, not by the button.
    EXPECT_EQ(r.scenePhase("finishedAddAChild").size(), 2u);
    EXPECT_TRUE(r.alertMessages().empty());
    // A fresh opening takes the next child.
    r.scene()->bus.dispatch("onQVState", "showScreen", {{"screen", "statsScreen"}});
    // Lets the pop-up finish sliding away before it is opened again.
    r.h.advance(400);
    r.showAgain();
    fillValid(r, "Bo");
    r.pressAdd();
    // The list still holds the first child's request, so the second child is at index 1.
    ASSERT_EQ(r.requests().size(), 2u);
    EXPECT_EQ(r.requests()[1].str("childName"), "Bo");
}

TEST(AddAChildPopUp, AwkwardNamesAreSentAndStoredAsTyped) {
    std::string longName;  // as long as a name field takes
    for (int i = 0; i < 100; ++i) longName += static_cast<char>('a' + i % 26);
    for (const std::string& name : {std::string("O'Brien \"Jr\" \\ & <b>"), std::string("Mia \xf0\x9f\xa6\x84\xf0\x9f\x91\xa7\xf0\x9f\x8f\xbd"),
                                   std::string("\xd7\xa9\xd7\xa8\xd7\x94 \xd9\x84\xd9\x8a\xd9\x84\xd9\x89"), longName}) {
        SCOPED_TRACE(name);
        AddChildRun r;
        r.show();
        // The name is typed and not set, so it passes through the field's editing events, which
        // also fill "addingChildName".
        r.typeInto(r.fields().nameField(), name);
        r.fields().dayField()->setText("1");
        r.fields().monthField()->setText("2");
        r.fields().yearField()->setText("2019");
        ASSERT_TRUE(r.h.tapNamed("girl"));
        r.pressAdd();
        r.h.advance(700);
        ASSERT_EQ(r.requests().size(), 1u);
        EXPECT_EQ(r.requests()[0].str("childName"), name);
        EXPECT_EQ(r.boxFile()["childrensObjects"][0][0], name);
        EXPECT_EQ(r.boxFile()["addingChildName"], name);
        EXPECT_TRUE(savePicture(r.h.engine(), r.h.root() / "awkward-name.png"));
    }
}

TEST(AddAChildPopUp, BoyAndGirlButtons) {
    struct Case {
        std::vector<const char*> presses;
        double boyAlpha, girlAlpha;
        const char* sex;  // "" for unset
    };
    // The half-bright button marks the latest choice. Girl, boy, boy runs: girl dims; boy dims and
    // girl brightens; boy brightens again. Both end at 1 while the choice remains "boy".
    const Case cases[] = {
        {{}, 1, 1, ""},
        {{"boy"}, 0.5, 1, "boy"},
        {{"girl"}, 1, 0.5, "girl"},
        {{"boy", "boy"}, 1, 1, "boy"},  // a second press brightens, the choice stays
        {{"boy", "girl"}, 1, 0.5, "girl"},
        {{"girl", "boy", "boy"}, 1, 1, "boy"},
    };
    for (const auto& c : cases) {
        std::string trace;
        for (auto* p : c.presses) trace += std::string(p) + " ";
        SCOPED_TRACE(trace);
        AddChildRun r;
        r.qv()["sex"] = "girl";  // left from an earlier visit: cleared at the build
        r.show();
        for (auto* p : c.presses) ASSERT_TRUE(r.h.tapNamed(p));
        EXPECT_DOUBLE_EQ(image(r, "boy")->alpha, c.boyAlpha);
        EXPECT_DOUBLE_EQ(image(r, "girl")->alpha, c.girlAlpha);
        // The row without presses expects "" here, which shows that the "girl" stored before the
        // opening was removed.
        EXPECT_EQ(r.qv().getString("sex"), c.sex);
    }
}

TEST(AddAChildPopUp, ArrowsPageTheAvatarsOnAVirtualClock) {
    AddChildRun r;
    r.show();
    auto right = [&] {
        ASSERT_TRUE(r.h.tapNamed("avatarArrowRight"));
        // Longer than one page move, so each press starts from a row at rest.
        r.h.advance(650);
    };
    std::vector<double> stops;
    for (int i = 0; i < 10; ++i) {
        right();
        stops.push_back(r.avatars().contentX());
    }
    // Each press moves the row by 170. Nine presses reach -1530; the tenth would reach -1700 but
    // stops at the end of the row, -1650.
    EXPECT_EQ(stops, (std::vector<double>{-170, -340, -510, -680, -850, -1020, -1190, -1360, -1530, -1650}));
    right();
    EXPECT_DOUBLE_EQ(r.avatars().contentX(), -1650);

    // The last tile shows now; a tap on its picture chooses it and leaves the row where it is.
    r.sceneEvents.clear();
    // Screen position of a point on tile 14: view left 145, row shifted by -1650, tile at 2204,
    // then 75 further in, which gives x = 774. That is inside the view, which spans 145 to 877.
    r.h.tap(145 - 1650 + 168 * 13 + 20 + 25 + 50, 390 + 20 + 55);
    EXPECT_DOUBLE_EQ(r.avatars().contentX(), -1650);
    EXPECT_EQ(r.qv()["addingChildAvatar"], 14);
    auto changes = r.scenePhase("changeAvatar");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].fields["avatar"], 14);

    ASSERT_TRUE(r.h.tapNamed("avatarArrowLeft"));
    r.h.advance(300);
    double midway = r.avatars().contentX();
    EXPECT_GT(midway, -1650);
    // Strict bounds on both sides show that the row glides and does not jump.
    EXPECT_LT(midway, -1480);
    r.h.advance(350);
    // A page counts from where the row stands: -1650 + 170 = -1480, which is not one of the stops
    // met on the way right.
    EXPECT_DOUBLE_EQ(r.avatars().contentX(), -1480);

    // Back at the start the left arrow stays there.
    for (int i = 0; i < 12; ++i) {
        // From -1480 eight presses reach -120, the ninth would pass the start and stops at 0, and
        // the last three must change nothing.
        ASSERT_TRUE(r.h.tapNamed("avatarArrowLeft"));
        r.h.advance(650);
    }
    EXPECT_DOUBLE_EQ(r.avatars().contentX(), 0);
}

TEST(AddAChildPopUp, FieldsKeepTheScratchValuesAndTellTheBadge) {
    AddChildRun r;
    r.show();
    r.sceneEvents.clear();
    r.typeInto(r.fields().nameField(), "Al");
    auto changes = r.scenePhase("changeAvatar");
    // Began, the typing, submitted, ended: each tells the badge the name so far.
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes[0].fields["newName"], "");
    EXPECT_EQ(changes[1].fields["newName"], "Al");
    EXPECT_EQ(changes[3].fields["newName"], "Al");
    EXPECT_EQ(r.qv()["addingChildName"], "Al");
    // The return key ends the edit and leaves no field focused.
    EXPECT_EQ(r.fields().textInput().focused(), nullptr);

    r.typeInto(r.fields().monthField(), "11");
    r.typeInto(r.fields().dayField(), "7", false);
    // A date part is stored when its edit ends, not while it is typed: the month was submitted,
    // but the day is still being edited and its slot is empty.
    EXPECT_EQ(r.qv()["addingChildDate"], json::array({"", "11", ""}));
    // Moving straight on to the next field keeps the focus there.
    r.fields().textInput().setFocus(r.fields().yearField());
    // Setting the focus on the year ends the day's edit. The handling of that end must not clear
    // the focus the year has just received.
    EXPECT_EQ(r.fields().textInput().focused(), r.fields().yearField());
    EXPECT_EQ(r.qv()["addingChildDate"], json::array({"7", "11", ""}));
}

TEST(AddAChildPopUp, TappingAFieldFocusesItAndTheBackdropTakesTheFocusAway) {
    AddChildRun r;
    r.show();
    ASSERT_TRUE(r.h.tapNamed("addChildDay"));
    EXPECT_EQ(r.fields().textInput().focused(), r.fields().dayField());
    // The focus must become null here, not move to another field.
    r.h.tap(300, 650);  // the panel, over the backdrop
    EXPECT_EQ(r.fields().textInput().focused(), nullptr);
}

TEST(AddAChildPopUp, AnotherScreenSlidesThePopUpAway) {
    AddChildRun r;
    r.show();
    // Left without the return key, so the field is still being edited when the pop-up goes and the
    // removal has to end that edit.
    r.typeInto(r.fields().nameField(), "Ann", false);
    r.scene()->bus.dispatch("onQVState", "showScreen", {{"screen", "statsScreen"}});
    r.h.advance(400);
    EXPECT_EQ(r.h.find("addChildPanel"), nullptr);
    EXPECT_EQ(r.h.find("avatarScroller"), nullptr);
    // The fields object outlives the form and gives null for a removed field, so callers must
    // check before using one.
    EXPECT_EQ(r.fields().nameField(), nullptr);
    EXPECT_EQ(r.fields().textInput().focused(), nullptr);
    r.fields().saveChild();  // a late event finds no form to save
    EXPECT_TRUE(r.requests().empty());
    // An alert here would mean that saveChild() had checked an empty form; with no form it must do
    // nothing at all.
    EXPECT_TRUE(r.alertMessages().empty());
    // Opened again: empty fields and no gender, the scratch name kept.
    r.showAgain();
    EXPECT_EQ(r.fields().nameField()->text(), "");
    // The key itself is gone, not merely set to an empty text.
    EXPECT_FALSE(r.qv().has("sex"));
    EXPECT_EQ(r.qv()["addingChildName"], "Ann");
    EXPECT_EQ(r.popUp().group->numChildren() > 0, true);
}

TEST(AddAChildPopUp, PictureWithAnAvatarChosenAndTheFieldsFilled) {
    AddChildRun r;
    r.show();
    r.typeInto(r.fields().nameField(), "Zoë");
    r.typeInto(r.fields().dayField(), "9");
    r.typeInto(r.fields().monthField(), "3");
    r.typeInto(r.fields().yearField(), "2016");
    ASSERT_TRUE(r.h.tapNamed("girl"));
    ASSERT_TRUE(r.h.tapNamed("avatarArrowRight"));
    r.h.advance(650);
    // After one page to the right, tile 5 starts at 145 - 170 + 692 = 667 on the screen, well
    // inside the view.
    ASSERT_TRUE(r.h.tapNamed("avatarTile5"));
    // Gives the badge's cross-fade time to end, so the picture shows a settled scene.
    r.h.advance(700);
    EXPECT_TRUE(savePicture(r.h.engine(), r.h.root() / "add-a-child.png"));
    // With the variable set, a second copy goes to that folder, outside the run's own root.
    // Without it getenv gives null and the step is skipped.
    if (const char* dir = std::getenv("PEMDOR_SHOT_DIR")) {
        EXPECT_TRUE(savePicture(r.h.engine(), std::filesystem::path(dir) / "add-a-child.png"));
    }
}
