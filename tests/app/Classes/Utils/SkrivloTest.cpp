/*
 * Drives the debug console in headless apps and follows captured lines to where they come out: the
 * on-screen view and the saved log file. A console is given the previous print function and must
 * be started with init, which returns the new one. While the console is active, printed values are
 * captured; once its end date has passed, they go to the previous function instead. Button presses
 * lead to alerts, and the tests answer these by button index.
 */
#ifdef PEMDOR_DEBUG_TOOLS
#include "Classes/Utils/_skrivlo.h"
#include "Classes/Utils/skrivlo.h"

#include "support/HeadlessApp.h"
#include "support/ReadFile.h"
#include "support/ScopedTZ.h"
#include "support/Picture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using Classes::Utils::_skrivlo;

namespace {

// Moves on by one character after each hit, so overlapping matches count too: "aa" is found twice
// in "aaa".
size_t countOf(const std::string& hay, const std::string& needle) {
    size_t n = 0;
    for (size_t at = hay.find(needle); at != std::string::npos; at = hay.find(needle, at + 1)) ++n;
    return n;
}

// Member order matters. The time zone is set before the app starts, and the console comes last
// because it uses the app and its callback writes to `previous`; destruction runs the other way
// round.
struct SkrivloFixture : ::testing::Test {
    ScopedTZ tz{"UTC"};
    HeadlessApp h;
    std::vector<std::string> previous;
    std::unique_ptr<_skrivlo> console = std::make_unique<_skrivlo>(h.app(), [this](const _skrivlo::Values& v) {
        // A call with no first value is recorded as an empty string, so the size of the list still
        // tells how often the function was called.
        previous.push_back(v.empty() || !v[0] ? "" : *v[0]);
    });

    _skrivlo::PrintFn start(_skrivlo::Options o = {}) { return console->init(o); }
    void open() {
        console->openLog();
        // Gives the view time to finish opening; its buttons are pressed at their positions on
        // screen.
        h.advance(300);
    }
    // Presses and releases the centre of the named object, as a finger would.
    void press(const std::string& name) {
        auto* o = h.find(name);
        ASSERT_NE(o, nullptr) << name;
        const auto c = o->localToContent(0, 0);
        h.engine().touchBegan(c.x, c.y);
        h.engine().touchEnded(c.x, c.y);
    }
    std::vector<std::string> shownLines() {
        std::vector<std::string> lines;
        std::stringstream ss(console->viewText());
        std::string line;
        std::getline(ss, line);  // before the first line break
        while (std::getline(ss, line)) lines.push_back(line);
        return lines;
    }
};

TEST_F(SkrivloFixture, CaptureJoinsValuesUpToTheFirstAbsentOne) {
    auto print = start();
    ASSERT_TRUE(console->active());
    print({"one", std::nullopt, "three"});
    print({"a", "b"});
    print({});
    // Each value gets four spaces in front, and an absent value ends the line, so "three" is lost.
    // A call without values still adds an empty line.
    EXPECT_EQ(console->appFile(), (std::vector<std::string>{"    one", "    a    b", ""}));
    EXPECT_TRUE(previous.empty());
}

TEST_F(SkrivloFixture, ViewShowsNewestLinesFirstCutToFortyCharacters) {
    auto print = start();
    open();
    ASSERT_TRUE(console->viewOpen());
    EXPECT_TRUE(shownLines().empty());
    for (int i = 1; i <= 100; ++i) console->capture({std::to_string(i)});
    // With the four spaces the first string makes 40 characters and is shown whole. The second
    // makes 41, so the view keeps 40 of them and adds " ...".
    const std::string forty(36, 'x'), fortyOne(37, 'y');  // four spaces of capture in front
    console->capture({forty});
    console->capture({fortyOne});
    console->refreshLog();
    auto lines = shownLines();
    // Of the 102 captured lines the view shows 31: the two long ones, then 100 down to 72, which
    // are 29 more.
    ASSERT_EQ(lines.size(), 31u);
    EXPECT_EQ(lines[0], "    " + fortyOne.substr(0, 36) + " ...");
    EXPECT_EQ(lines[1], "    " + forty);
    EXPECT_EQ(lines[2], "    100");
    EXPECT_EQ(lines[30], "    72");
    EXPECT_EQ(console->appFile().back(), "    " + fortyOne);  // kept whole
    ASSERT_TRUE(savePicture(h.engine(), shotPath(ownShotDir(), "skrivlo-open.png")));

    press("BackFace");
    h.advance(300);
    EXPECT_FALSE(console->viewOpen());
    EXPECT_EQ(h.find("textBox"), nullptr);
    EXPECT_DOUBLE_EQ(h.find("btnMenuGroup")->y, -40);
}

TEST_F(SkrivloFixture, EndDateSwitchesTheConsoleOffAfterItsNoon) {
    struct Case {
        std::time_t now;
        bool active;
    };
    const std::time_t noon = 1767268800;  // 2026-01-01 12:00:00 UTC
    // Noon itself still counts as active, and one second later the console is off. The fixture's
    // UTC zone makes this noon the one the end date means.
    for (const Case c : {Case{noon, true}, Case{noon + 1, false}, Case{noon - 86400, true}}) {
        HeadlessOptions ho;
        ho.epoch = c.now;
        HeadlessApp app(ho);
        bool previousCalled = false;
        _skrivlo con(app.app(), [&](const _skrivlo::Values&) { previousCalled = true; });
        _skrivlo::Options o;
        o.endDate = _skrivlo::Date{2026, 1, 1};
        auto print = con.init(o);
        print({"x"});
        EXPECT_EQ(con.active(), c.active) << c.now;
        // Exactly one of the two takes the printed value: the console while active, the previous
        // function afterwards.
        EXPECT_EQ(previousCalled, !c.active) << c.now;
        EXPECT_EQ(app.find("skrivlo") != nullptr, c.active);
    }
}

TEST_F(SkrivloFixture, SendButtonNeedsBothAddressAndEndDate) {
    struct Case {
        bool email, endDate, send;
    };
    for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        HeadlessApp app;
        _skrivlo con(app.app(), {});
        _skrivlo::Options o;
        if (c.email) o.email = "dev@example.org";
        if (c.endDate) o.endDate = _skrivlo::Date{2099, 1, 1};
        con.init(o);
        EXPECT_EQ(app.find("SendFace") != nullptr, c.send) << c.email << c.endDate;
        // Widths of the four buttons in the order of the names below. They are the same whether or
        // not the send button is there.
        const double widths[] = {48, 48, 72, 72};
        int i = 0;
        for (const char* n : {"BackFace", "SaveFace", "DeleteFace", "MemoryFace"})
            EXPECT_DOUBLE_EQ(static_cast<engine::Rect*>(app.find(n))->w, widths[i++]);
    }
}

TEST_F(SkrivloFixture, SaveWritesTheReportThenEveryCapturedLine) {
    start();
    open();
    console->saveLog();  // no lines yet
    std::string file = readFile(console->logFile());
    const std::string marker = "----------- PRINT STATEMENTS -----------\n";
    ASSERT_GE(file.size(), marker.size());
    EXPECT_EQ(file.substr(file.size() - marker.size()), marker);
    // The 42 characters are a line break, 40 dashes and another line break, which open the report.
    EXPECT_EQ(file.substr(0, 42), "\n" + std::string(40, '-') + "\n");
    for (const char* label : {"Model:              ", "Platform Name:      ", "Platform Version:   ",
                              "Architecture:       ", "Max Texture Size:   ", "Used System Memory: ",
                              "Used TextureMemory: ", "Frames Per Second:  60"})
        EXPECT_NE(file.find(std::string("\n") + label), std::string::npos) << label;

    console->capture({"first"});
    press("SaveFace");
    ASSERT_NE(h.engine().alerts().current(), nullptr);
    EXPECT_EQ(h.engine().alerts().current()->message, "Save Skrivlo");
    // Button 1 confirms and button 0 declines. Pressing SaveFace only raises the question, and the
    // file is written after the answer.
    h.engine().alerts().press(1);
    console->capture({"second"});
    console->saveLog();
    file = readFile(console->logFile());
    // Saves add to the file and do not replace it. There were three: one with no lines, one with
    // "first", and one with "first" and "second", hence three markers and "first" twice.
    EXPECT_EQ(countOf(file, marker), 3u);
    EXPECT_EQ(countOf(file, "    first\n"), 2u);  // every save writes all lines again

    press("DeleteFace");
    h.engine().alerts().press(0);  // "No" keeps it
    EXPECT_TRUE(std::filesystem::exists(console->logFile()));
    press("DeleteFace");
    h.engine().alerts().press(1);
    EXPECT_FALSE(std::filesystem::exists(console->logFile()));
    // Deleting also clears the captured lines, so the next save starts a new file that ends right
    // at the marker.
    EXPECT_TRUE(console->appFile().empty());
    console->saveLog();
    file = readFile(console->logFile());
    EXPECT_EQ(countOf(file, marker), 1u);
    EXPECT_EQ(file.substr(file.size() - marker.size()), marker);
}

TEST_F(SkrivloFixture, MemoryAlertAndSendOnADevice) {
    HeadlessOptions ho;
    HeadlessApp sim(ho);
    _skrivlo con(sim.app(), {});
    _skrivlo::Options o;
    // The send button exists only with both an address and an end date, so this test sets up its
    // own console and not the fixture's.
    o.email = "dev@example.org";
    o.endDate = _skrivlo::Date{2099, 1, 1};
    auto print = con.init(o);
    con.measureMemory();
    EXPECT_GT(con.usedMem, 0);
    con.openLog();
    sim.advance(300);
    auto* mem = sim.find("MemoryFace");
    auto c = mem->localToContent(0, 0);
    sim.engine().touchBegan(c.x, c.y);
    sim.engine().touchEnded(c.x, c.y);
    ASSERT_NE(sim.engine().alerts().current(), nullptr);
    EXPECT_EQ(sim.engine().alerts().current()->title, "Memory Usage");
    const std::string msg = sim.engine().alerts().current()->message;
    EXPECT_EQ(msg.rfind("FPS: 60\nSystem Memory: ", 0), 0u) << msg;
    EXPECT_NE(msg.find("KB\nTexture Memory: "), std::string::npos);
    EXPECT_EQ(msg.substr(msg.size() - 2), "MB");
    // The memory alert has to be closed before the send button is pressed, so that the next alert
    // read is the send button's question.
    sim.engine().alerts().press(0);

    // On a device the mail form opens with the log's subject after a record is saved.
    auto* send = sim.find("SendFace");
    c = send->localToContent(0, 0);
    sim.engine().touchBegan(c.x, c.y);
    sim.engine().touchEnded(c.x, c.y);
    EXPECT_EQ(sim.engine().alerts().current()->message, "eMail Skrivlo");
    sim.engine().alerts().press(1);
    ASSERT_EQ(sim.engine().platform().mailForms().size(), 1u);
    EXPECT_EQ(sim.engine().platform().mailForms()[0].subject, "skrivlo.txt");
    EXPECT_EQ(sim.engine().platform().mailForms()[0].body, "betaTest");
    EXPECT_TRUE(std::filesystem::exists(con.logFile()));
}

TEST_F(SkrivloFixture, LowMemoryWhileSwitchedOffStillSavesARecord) {
    _skrivlo::Options o;
    // Long before the headless clock's date, so init leaves the console off and the low-memory
    // notice goes to the previous print function.
    o.endDate = _skrivlo::Date{2013, 3, 1};
    start(o);
    ASSERT_FALSE(console->active());
    h.engine().system().dispatch("system", "applicationLowMemory");
    EXPECT_EQ(previous, (std::vector<std::string>{"LOW MEMORY"}));
    const std::string file = readFile(console->logFile());
    EXPECT_EQ(countOf(file, "PRINT STATEMENTS"), 1u);
    // The last 41 characters are the marker line with its line break. The file ends there because
    // nothing was captured.
    EXPECT_EQ(file.substr(file.size() - 41), "----------- PRINT STATEMENTS -----------\n");

    // After clean the console no longer listens for system events, so the second low-memory event
    // leaves the list at one entry.
    console->clean();
    h.engine().system().dispatch("system", "applicationLowMemory");
    EXPECT_EQ(previous.size(), 1u);
}

TEST_F(SkrivloFixture, ExitSaveAndUnwritableLogFile) {
    _skrivlo::Options o;
    o.activate = {"saveOnExit", "alwaysOnTop"};
    auto print = start(o);
    print({"line"});
    h.engine().system().dispatch("system", "applicationExit");
    EXPECT_NE(readFile(console->logFile()).find("    line\n"), std::string::npos);

    std::filesystem::remove(console->logFile());
    // A folder of the same name makes opening the file fail whatever rights the test runs with.
    // saveLog must log the failure and return normally.
    std::filesystem::create_directory(console->logFile());  // a folder where the file should be
    console->saveLog();
    EXPECT_GE(h.engine().log().count("skrivlo: could not"), 1u);
}

TEST_F(SkrivloFixture, WrapperSwipeOpensTheViewWithTwentySixLines) {
    auto o = Classes::Utils::skrivlo::settings();
    // The wrapper's own end date has passed, so with it the console would stay off and build
    // neither swipe pad nor memory bar.
    o.endDate.reset();
    start(o);
    for (int i = 1; i <= 40; ++i) console->capture({std::to_string(i)});
    ASSERT_NE(h.find("swipePad"), nullptr);
    ASSERT_NE(h.find("capScreen"), nullptr);
    ASSERT_NE(h.find("memoryBar"), nullptr);
    // A pull of 30 is too short to open the view, while the pull of 170 below opens it.
    h.engine().drag(500, 30, 500, 60);  // not far enough
    h.advance(300);
    EXPECT_FALSE(console->viewOpen());
    h.engine().drag(500, 30, 500, 200);
    h.advance(300);
    ASSERT_TRUE(console->viewOpen());
    EXPECT_EQ(shownLines().size(), 26u);
    EXPECT_NE(static_cast<engine::Text*>(h.find("memoryBar"))->text.find("Memory Used - System: "), std::string::npos);
}

TEST_F(SkrivloFixture, CaptureStripTakesOneScreenShotPerDrag) {
    _skrivlo::Options o;
    o.activate = {"captureScreen"};
    auto print = start(o);
    h.engine().touchBegan(20, 100);
    // Eight moves in one drag. The first picture sets gotPic, which stays set until the finger
    // lifts, so the later moves take no more pictures.
    for (double y = 120; y <= 400; y += 40) h.engine().touchMoved(20, y);
    EXPECT_TRUE(console->gotPic);
    EXPECT_FALSE(h.find("btnLog")->isVisible);
    ASSERT_NE(h.engine().alerts().current(), nullptr);
    EXPECT_EQ(h.engine().alerts().current()->message, "Screen Shot Taken");
    h.engine().touchEnded(20, 400);
    EXPECT_FALSE(console->gotPic);
    EXPECT_TRUE(h.find("btnLog")->isVisible);
    EXPECT_EQ(console->appFile(), (std::vector<std::string>{"    Screen Shot Saved"}));
    // No second alert is waiting behind the first, and the single captured line above agrees: one
    // picture for the whole drag.
    EXPECT_EQ(h.engine().alerts().waiting(), 0u);
}

TEST(SkrivloWrapper, PastEndDateLeavesPrintingAsItWas) {
    HeadlessApp h;
    Classes::Utils::skrivlo wrapper(h.app());
    EXPECT_FALSE(wrapper.console().active());
    EXPECT_EQ(h.find("skrivlo"), nullptr);
    // Lets just over six seconds pass before the lines are counted. With the console off they
    // reach the engine's log, each of them once.
    h.advance(6100);
    EXPECT_EQ(h.engine().log().count("Hello Skrivlo"), 1u);
    EXPECT_EQ(h.engine().log().count("Skrivlo 3.01"), 1u);
    EXPECT_EQ(h.engine().log().count("Skrivlo 3.02"), 1u);
}

}  // namespace
#endif
