// Native-style alerts on a headless engine: queueing, one callback per alert, the drawn panel
// taking every touch, and presses through the drawn buttons.
#include "engine/core/Engine.h"
#include "engine/ui/Alert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// One entry for each callback run, with the title of the alert it belonged to.
struct Pressed {
    std::string alert;
    AlertEvent::Action action;
    int index;
};

class AlertTest : public ::testing::Test {
protected:
    Engine engine{EngineOptions{}};
    // Has to stand after engine, since members are initialised in the order they are declared.
    Alerts& alerts = engine.alerts();
    std::vector<Pressed> pressed;

    AlertId show(const std::string& title, std::vector<std::string> buttons = {"Yes", "No"}) {
        // The title is captured by value because the callback runs long after show() has returned.
        return alerts.show(title, "A message", std::move(buttons), [this, title](const AlertEvent& e) {
            pressed.push_back({title, e.action, e.index});
        });
    }
    // The centre of a drawn object, in stage units.
    Point centreOf(const std::string& name) {
        auto* o = engine.stage().find(name);
        EXPECT_NE(o, nullptr) << name;
        // EXPECT_NE does not end the function, so a missing object has to be caught here before it
        // is used.
        if (!o) return {};
        // Local coordinates are measured from the anchor: with a width of 200, an anchor of 0.5
        // gives 0 and an anchor of 0 gives 100.
        return o->localToContent((0.5 - o->anchorX) * o->width(), (0.5 - o->anchorY) * o->height());
    }
};

TEST_F(AlertTest, ShowsOneAtATimeInTheOrderAsked) {
    AlertId first = show("first");
    AlertId second = show("second");
    ASSERT_NE(alerts.current(), nullptr);
    EXPECT_EQ(alerts.current()->id, first);
    // waiting() leaves out the alert on screen, while isOpen() is true for a queued one as well.
    EXPECT_EQ(alerts.waiting(), 1u);
    EXPECT_TRUE(alerts.isOpen(second));

    // The press closes the first alert and brings up the second before it returns.
    EXPECT_TRUE(alerts.press(1));
    ASSERT_NE(alerts.current(), nullptr);
    EXPECT_EQ(alerts.current()->title, "second");
    EXPECT_FALSE(alerts.isOpen(first));
    EXPECT_TRUE(alerts.press(0));
    EXPECT_EQ(alerts.current(), nullptr);
    // The layer stays on the stage when the queue runs dry and is only hidden.
    EXPECT_FALSE(engine.stage().find("alertLayer")->isVisible);

    ASSERT_EQ(pressed.size(), 2u);
    EXPECT_EQ(pressed[0].alert, "first");
    EXPECT_EQ(pressed[0].index, 1);
    EXPECT_EQ(pressed[1].alert, "second");
    EXPECT_EQ(pressed[1].index, 0);
}

TEST_F(AlertTest, EachCallbackRunsOnceAndAStrayPressChangesNothing) {
    show("only");
    EXPECT_FALSE(alerts.press(2)) << "no third button";
    EXPECT_FALSE(alerts.press(-1));
    EXPECT_NE(alerts.current(), nullptr);
    EXPECT_TRUE(alerts.press(0));
    EXPECT_FALSE(alerts.press(0)) << "the alert is gone";
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed[0].action, AlertEvent::Action::Clicked);
}

TEST_F(AlertTest, AnAlertAskedForInACallbackWaitsBehindTheQueuedOnes) {
    // The callback asks for its alert while "queued" is already waiting, so the new one joins the
    // end of the line instead of following at once.
    alerts.show("first", "", {"Go"}, [this](const AlertEvent&) { show("from callback"); });
    show("queued");
    alerts.press(0);
    ASSERT_NE(alerts.current(), nullptr);
    EXPECT_EQ(alerts.current()->title, "queued");
    alerts.press(0);
    ASSERT_NE(alerts.current(), nullptr);
    EXPECT_EQ(alerts.current()->title, "from callback");
}

TEST_F(AlertTest, CancelTakesAnAlertAwayWithoutAButton) {
    AlertId first = show("first");
    AlertId second = show("second");
    AlertId third = show("third");
    // The second is taken out while it waits, the first while it is on screen; only the latter
    // brings up the next alert, which is then the third.
    EXPECT_TRUE(alerts.cancel(second));
    EXPECT_TRUE(alerts.cancel(first));
    ASSERT_NE(alerts.current(), nullptr);
    EXPECT_EQ(alerts.current()->id, third);
    EXPECT_FALSE(alerts.cancel(second)) << "already gone";
    // An alert cancelled before it was ever shown still gets its callback, with index -1 because
    // no button was pressed.
    ASSERT_EQ(pressed.size(), 2u);
    for (auto& p : pressed) {
        EXPECT_EQ(p.action, AlertEvent::Action::Cancelled);
        EXPECT_EQ(p.index, -1);
    }
}

TEST_F(AlertTest, AnAlertWithoutButtonsGetsOK) {
    // No callback is given either, so the press below also shows that an alert can close without
    // one.
    alerts.show("note", "text", {});
    ASSERT_NE(alerts.current(), nullptr);
    EXPECT_EQ(alerts.current()->buttons, std::vector<std::string>{"OK"});
    EXPECT_TRUE(alerts.press(0));
}

TEST_F(AlertTest, ItsButtonsAreDrawnInOrderAndATapPressesThem) {
    show("three", {"One", "Two", "Three"});
    for (int i = 0; i < 3; ++i) {
        // The cast gives null both when the label is missing and when it is not a Text.
        auto* label = dynamic_cast<Text*>(engine.stage().find("alertButtonLabel" + std::to_string(i)));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text, (std::vector<std::string>{"One", "Two", "Three"})[i]);
    }
    // Three buttons stand one above the other, in order.
    EXPECT_LT(centreOf("alertButton0").y, centreOf("alertButton1").y);
    EXPECT_LT(centreOf("alertButton1").y, centreOf("alertButton2").y);
    Point p = centreOf("alertButton2");
    engine.tap(p.x, p.y);
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed[0].index, 2);
}

TEST_F(AlertTest, ThePanelCoversEverythingAndTakesEveryTouch) {
    // Something drawn after the alerts layer was made, with listeners of its own.
    int below = 0;
    auto button = newRect(&engine.stage(), 100, 100, 150, 150, Color{1, 0, 0, 1});
    // The comma counts the event first and then returns true.
    button->onTap([&](const TouchEvent&) { return ++below, true; });
    button->onTouch([&](const TouchEvent&) { return ++below, true; });
    show("modal");
    // The last child is drawn on top. The button was added after the alert layer, so showing an
    // alert has to move the layer back to the end.
    EXPECT_EQ(engine.stage().children().back()->name, "alertLayer");
    engine.tap(100, 100);
    engine.drag(90, 90, 120, 140);
    EXPECT_EQ(below, 0);
    // The touches landed on the panel away from its button, so they were swallowed without
    // pressing anything.
    EXPECT_TRUE(pressed.empty());
    alerts.press(0);
    engine.tap(100, 100);
    // More than zero and not an exact number, since the tap and touch listeners share one counter.
    EXPECT_GT(below, 0) << "with the alert gone the stage reacts again";
}

TEST_F(AlertTest, TheLiftOfThePressThatOpenedItDoesNotPressItsButton) {
    // Find where the alert's button will stand, then put a button there that opens the alert
    // as soon as a finger goes down on it.
    show("probe", {"OK"});
    const Point spot = centreOf("alertButton0");
    alerts.press(0);
    // Drops the probe's own press, so that only presses of the second alert are counted.
    pressed.clear();
    auto opener = newRect(&engine.stage(), spot.x, spot.y, 200, 80, Color{0, 0, 1, 1});
    opener->onTouch([&](const TouchEvent& e) {
        // Opens the alert in the middle of the tap: the finger went down on the opener, but it
        // lifts where the alert's button now stands.
        if (e.phase == TouchPhase::Began) show("Parameter Missing", {"OK"});
        return true;
    });

    engine.tap(spot.x, spot.y);
    ASSERT_NE(alerts.current(), nullptr) << "the alert stays until a press that began on it";
    EXPECT_EQ(alerts.current()->title, "Parameter Missing");
    EXPECT_TRUE(pressed.empty());

    engine.tap(spot.x, spot.y);
    EXPECT_EQ(alerts.current(), nullptr) << "a fresh tap closes it";
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed[0].index, 0);
}

TEST_F(AlertTest, APressThatBeganOnAnEarlierAlertDoesNotCarryToTheNextOne) {
    show("first", {"OK"});
    show("second", {"OK"});
    // Both alerts have the same message and a single OK, so the second one's button is expected at
    // the spot measured on the first.
    const Point spot = centreOf("alertButton0");
    engine.touchBegan(spot.x, spot.y);
    alerts.press(0);  // the first one goes by other means while the finger is down
    engine.touchEnded(spot.x, spot.y);
    // The press was sent in pieces, so the tap that would follow the lift is sent by hand too. It
    // began on the first alert and must not close the second.
    engine.touches().tap(spot.x, spot.y);
    ASSERT_NE(alerts.current(), nullptr);
    EXPECT_EQ(alerts.current()->title, "second");
    // This press begins and ends on the second alert, so it counts.
    engine.tap(spot.x, spot.y);
    EXPECT_EQ(alerts.current(), nullptr);
}

}  // namespace
}  // namespace engine
