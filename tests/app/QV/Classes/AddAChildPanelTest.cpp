// The older add-a-child panel: the check of what the fields hold at the press, what reaches
// the back end, the order of events around a save, and that a panel built again (or a
// second press) never sends a second request.
#include "OldRun.h"
#include "QV/Classes/AddAChild-old.h"
#include "engine/net/Pump.h"
#include "engine/net/RecordingServer.h"

using namespace QV::Classes::Old;
using namespace testsupport;
using nlohmann::json;

namespace {

// Points both back-end addresses at the same server, so requests through either one are recorded
// there.
HeadlessOptions pointedAt(const std::string& base) {
    HeadlessOptions o;
    o.config.parseRestBase = base;
    o.config.parseControllerBase = base;
    return o;
}

// Each test starts with the panel open on a scene whose back end is a recording server. The server
// is declared before the run because the run's options need its address, and so it also outlives
// the run.
struct AddAChildPanel : ::testing::Test {
    RecordingServer server;
    OldRun r{pointedAt(server.base())};
    void SetUp() override {
        // The one reply for the tests here; its id "kid1" is what the client later stores with the
        // child.
        server.reply({.status = 201, .body = R"({"objectId":"kid1","createdAt":"2026-01-01T10:00:00.000Z"})"});
        r.open();
        r.qv()["userId"] = "parent7";
        show();
    }
    // Used for the first build and for building the panel again. A failed ASSERT returns from
    // show() only, so a test body that called it carries on.
    void show() {
        r.showPanel(10, {.panel = "addAChild"});
        ASSERT_NE(panel(), nullptr);
        ASSERT_NE(fields().nameField(), nullptr);
    }
    // Looked up at each call and not kept, because show() may have replaced the panel since.
    QVAddAChild* panel() { return r.panel<QVAddAChild>(); }
    AddAChildTextFields& fields() { return panel()->fields(); }
    // Types field by field through the text input, as a user would, so the edit events run too. An
    // empty gender taps neither button, which leaves the choice open.
    void fill(const std::string& name, const std::string& day, const std::string& month, const std::string& year,
              const std::string& gender = "boy") {
        auto& f = fields();
        r.type(f.textInput(), f.nameField(), name);
        r.type(f.textInput(), f.dayField(), day);
        r.type(f.textInput(), f.monthField(), month);
        r.type(f.textInput(), f.yearField(), year);
        if (!gender.empty()) {
            ASSERT_TRUE(r.h.tapNamed(gender == "boy" ? "oldBoyButton" : "oldGirlButton"));
        }
    }
    // Puts texts straight into the fields, as a paste would: the number keyboard lets only
    // digits through, but other keyboards and pastes do not.
    void put(const std::string& name, const std::string& day, const std::string& month, const std::string& year,
             const std::string& gender) {
        auto& f = fields();
        f.nameField()->setText(name);
        f.dayField()->setText(day);
        f.monthField()->setText(month);
        f.yearField()->setText(year);
        if (!gender.empty()) {
            ASSERT_TRUE(r.h.tapNamed(gender == "boy" ? "oldBoyButton" : "oldGirlButton"));
        }
    }
    void press() {
        ASSERT_TRUE(r.h.tapNamed("oldAddChildButton"));
        r.h.advance(20);
    }
    // Waits until no request is pending before it counts, so a second request still on its way is
    // not missed. Requests other than the creation of a child are left out. The wait uses EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    std::vector<RecordedRequest> childPosts() {
        EXPECT_TRUE(pumpUntil(r.h.engine(), [&] { return r.h.engine().http().pending() == 0; }));
        std::vector<RecordedRequest> out;
        for (auto& q : server.requests())
            if (q.method == "POST" && q.target == "/1/classes/Child") out.push_back(q);
        return out;
    }
};

}  // namespace

// The checks run in the order name, day, month, year, gender, and only the first failure is told:
// the wholly empty form gives the name alert alone. The limits are tried on both sides, such as
// 1994 refused and 1995 accepted.
TEST_F(AddAChildPanel, CheckTable) {
    const std::string name = "Error: Child Name Can't be blank", day = "Error: Day should be 1 or2 numbers. Eg. 12",
                      month = "Error: Month should be 2 numbers. Eg. 02", year = "Error: Year should be 4 numbers. Eg. 2007",
                      gender = "Error: You need to select Boy or Girl";
    const struct {
        const char *n, *d, *m, *y, *g;
        std::string alert;  // "" when the form is valid
    } cases[] = {
        {"", "", "", "", "", name},
        {"   ", "5", "2", "2019", "boy", name},  // blanks alone are no name
        {"Ann", "", "2", "2019", "boy", day},
        {"Ann", "0", "2", "2019", "boy", day},
        {"Ann", "32", "2", "2019", "boy", day},
        {"Ann", "123", "2", "2019", "boy", day},
        {"Ann", "-1", "2", "2019", "boy", day},
        {"Ann", "1.5", "2", "2019", "boy", day},
        {"Ann", "5", "0", "2019", "boy", month},
        {"Ann", "5", "13", "2019", "boy", month},
        {"Ann", "5", "2e0", "2019", "boy", month},
        {"Ann", "5", "2", "95", "boy", year},
        {"Ann", "5", "2", "1994", "boy", year},
        {"Ann", "5", "2", "2027", "boy", year},  // after this year
        {"Ann", "5", "2", "2019", "", gender},
        {"Ann", "31", "12", "1995", "girl", ""},
        {"Ann", " 5 ", "02", "2026", "boy", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.n) + "|" + c.d + "|" + c.m + "|" + c.y + "|" + c.g);
        // Each row needs a panel without the last row's choices: the row with no gender follows
        // rows that tapped the boy button, and still has to get the gender alert.
        show();
        put(c.n, c.d, c.m, c.y, c.g);
        press();
        auto alerts = r.alerts();
        if (c.alert.empty()) {
            EXPECT_TRUE(alerts.empty());
            EXPECT_EQ(r.qv().getNumber("activeScreen"), 4);
        } else {
            // Compares the whole list, so a second alert beside the expected one fails as well.
            EXPECT_EQ(alerts, std::vector<std::string>{c.alert});
            EXPECT_NE(panel(), nullptr);  // the form stays up with its texts
        }
        r.h.advance(700);
    }
    // Only the last two rows are valid, so exactly two requests may have gone out; the refused
    // rows must have sent nothing.
    EXPECT_EQ(childPosts().size(), 2u);
}

// The name carries outer blanks, quotes, an apostrophe and a letter outside ASCII. Only the outer
// blanks may go; the rest must survive the trip through JSON unchanged.
TEST_F(AddAChildPanel, ValidSaveSendsTheTrimmedFormAsJsonThenAsksForTheAvatarChooser) {
    r.qv()["activeAvatarNumber"] = 6;
    fill("  Zoë \"Z\" O'Neil ", " 7", "3 ", "2018", "girl");
    // Remembers how many events came before the press, so that those from opening and filling in
    // the panel are not counted below.
    size_t from = r.engineEvents.size();
    press();
    EXPECT_EQ(r.qv().getNumber("activeScreen"), 4);
    std::vector<std::string> events(r.engineEvents.begin() + static_cast<long>(from), r.engineEvents.end());
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "finishedAddAChild");
    EXPECT_EQ(std::count(events.begin(), events.end(), "removeTextObjects"), 1);
    // childPosts() also pumps until the reply is in, so it has to come before the look at the list
    // of children.
    auto posts = childPosts();
    ASSERT_EQ(posts.size(), 1u);
    json body = json::parse(posts[0].body);
    EXPECT_EQ(body["childName"], "Zoë \"Z\" O'Neil");
    EXPECT_EQ(body["sex"], "girl");
    EXPECT_EQ(body["birthDate"], json::array({"7", "3", "2018"}));
    EXPECT_EQ(body["avatar"], 6);
    // The client adds the child when the reply comes.
    auto& list = r.qv()["childrensObjects"];
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.back()[0], "Zoë \"Z\" O'Neil");
    EXPECT_EQ(list.back()[3], "kid1");
}

TEST_F(AddAChildPanel, FieldsAreReadAtThePressEvenWhileOneHasTheFocus) {
    // The year is left empty here and typed below without submitting. A check that used only the
    // texts stored at the end of an edit would find no year and show an alert.
    fill("Ann", "5", "2", "", "boy");
    r.type(fields().textInput(), fields().yearField(), "2019", /*submit=*/false);
    press();
    EXPECT_TRUE(r.alerts().empty());
    EXPECT_EQ(childPosts().size(), 1u);
}

// No button is pressed: the name and date must be stored by the edits alone, while "sex" stays
// unset because neither gender button was tapped.
TEST_F(AddAChildPanel, EndingAnEditStoresTheTexts) {
    fill("Ann", "5", "2", "2019", "");
    EXPECT_EQ(r.qv().getString("addingChildName"), "Ann");
    EXPECT_EQ(r.qv()["addingChildDate"], json::array({"5", "2", "2019"}));
    EXPECT_FALSE(r.qv().has("sex"));
}

TEST_F(AddAChildPanel, GenderButtonsDimTheChoice) {
    auto* boy = r.h.find("oldBoyButton");
    auto* girl = r.h.find("oldGirlButton");
    ASSERT_TRUE(r.h.tapNamed("oldBoyButton"));
    EXPECT_DOUBLE_EQ(boy->alpha, 0.5);
    EXPECT_DOUBLE_EQ(girl->alpha, 1);
    ASSERT_TRUE(r.h.tapNamed("oldGirlButton"));
    EXPECT_DOUBLE_EQ(boy->alpha, 1);
    EXPECT_DOUBLE_EQ(girl->alpha, 0.5);
    EXPECT_EQ(r.qv().getString("sex"), "girl");
    // A second tap on the chosen button brings back its full alpha, yet the stored choice stays
    // "girl".
    ASSERT_TRUE(r.h.tapNamed("oldGirlButton"));
    EXPECT_DOUBLE_EQ(girl->alpha, 1);
    EXPECT_EQ(r.qv().getString("sex"), "girl");
}

// Leaves the panel and builds it twice more, then checks for a single listener; one left over from
// an earlier panel would answer the same event and send the child again.
TEST_F(AddAChildPanel, PanelBuiltAgainOrPressedTwiceSendsOnce) {
    r.showPanel(2);
    show();
    show();
    EXPECT_EQ(engineBus(r.h.app()).listenerCount("finishedAddAChild"), 1u);
    fill("Ann", "5", "2", "2019", "boy");
    // Taps directly and not through press(), which would advance time between the two taps.
    ASSERT_TRUE(r.h.tapNamed("oldAddChildButton"));
    r.h.tap(732, 600);  // the button is still there while the panel slides away
    r.h.advance(20);
    EXPECT_EQ(childPosts().size(), 1u);
}

TEST_F(AddAChildPanel, AddButtonSendsItsEventBeforeItsClick) {
    auto clicks = [&] {
        size_t n = 0;
        for (const auto& a : r.h.engine().audio().records())
            if (a.what == "play" && a.file.find("popbutton") != std::string::npos) ++n;
        return n;
    };
    // A start value unlike the real count, so the comparison fails if the event never arrives.
    size_t clicksAtEvent = 99;
    auto h = engineBus(r.h.app()).listen("finishedAddAChild", [&](const engine::Event&) { clicksAtEvent = clicks(); });
    size_t before = clicks();
    press();
    EXPECT_EQ(clicksAtEvent, before);
    EXPECT_EQ(clicks(), before + 1);
    // The event goes out even though the form is empty; the check comes after it and ends in the
    // alert.
    EXPECT_EQ(r.alerts(), std::vector<std::string>{"Error: Child Name Can't be blank"});
}
