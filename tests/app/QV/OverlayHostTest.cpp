// The overlay scene of the older panels: which panel a number builds, the events it sends
// around a panel's life, and the switch between panels.
#include "QV/Classes/Old/OldPanel.h"
#include "QV/Classes/Old/OverlaySwitch.h"
#include "QV/sceneSignUpOverlay.h"
#include "engine/ui/TextField.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

using namespace QV::Classes::Old;

namespace {

// Collects the names of the engine bus's events in arrival order and leaves out "system". The
// callback holds this object's own address, so a log must stay where it was built while it
// listens.
struct EngineBusLog {
    std::vector<std::string> names;
    engine::ListenerHandle h;
    explicit EngineBusLog(App& app) {
        h = engineBus(app).listen("", [this](const engine::Event& e) {
            if (e.name != "system") names.push_back(e.name);
        });
    }
};

// Null both when no overlay is up and when the overlay is of another type, so tests check the
// pointer before they use it.
SceneSignUpOverlay* overlayOf(HeadlessApp& h) {
    return dynamic_cast<SceneSignUpOverlay*>(h.app().scenes().overlay());
}

}  // namespace

TEST(OverlayHost, NumberWithoutPanelDrawsNothingAndLogsOneLine) {
    HeadlessApp h;
    h.advance(100);
    // Start-up has logged lines of its own; counting from this mark keeps the check to what the
    // switch adds.
    size_t before = h.engine().log().lines().size();
    overlaySwitch(h.app(), 11);
    h.advance(600);
    auto* ov = overlayOf(h);
    ASSERT_NE(ov, nullptr);
    EXPECT_EQ(ov->panel(), nullptr);
    EXPECT_EQ(h.app().qvSettings->getNumber("activeScreen"), 11);
    int lines = 0;
    for (size_t i = before; i < h.engine().log().lines().size(); ++i)
        if (h.engine().log().lines()[i].find("no panel for screen 11") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}

TEST(OverlayHost, TapOutsideThePanelSendsBackgroundTapped) {
    HeadlessApp h;
    h.advance(100);
    overlaySwitch(h.app(), 11);
    h.advance(600);
    // Built after the switch has settled, so events from the overlay's coming in are not counted
    // with those of the tap.
    EngineBusLog log(h.app());
    h.tap(30, 700);
    EXPECT_EQ(std::count(log.names.begin(), log.names.end(), "backgroundTapped"), 1);
}

TEST(OverlayHost, AddAChildWithoutTheFamilyAreaSendsNothingAndStays) {
    HeadlessApp h;
    h.advance(100);
    overlaySwitch(h.app(), 10, {.panel = "addAChild"});
    h.advance(700);
    auto* ov = overlayOf(h);
    ASSERT_NE(ov, nullptr);
    ASSERT_NE(ov->panel(), nullptr);
    (*h.app().qvSettings)["sex"] = "boy";
    // Name, sex and the three date parts are all filled in, so a blank one among them cannot be
    // what holds the request back.
    auto& name = *dynamic_cast<engine::TextField*>(h.find("oldChildName"));
    name.setText("Ann");
    dynamic_cast<engine::TextField*>(h.find("oldChildDay"))->setText("5");
    dynamic_cast<engine::TextField*>(h.find("oldChildMonth"))->setText("2");
    dynamic_cast<engine::TextField*>(h.find("oldChildYear"))->setText("2019");
    engineBus(h.app()).dispatch("finishedAddAChild", "");
    h.advance(100);
    EXPECT_EQ(h.engine().http().pending(), 0u);
    EXPECT_EQ(h.app().qvSettings->getNumber("activeScreen"), 10);
    EXPECT_EQ(overlayOf(h)->panel(), ov->panel());
}
