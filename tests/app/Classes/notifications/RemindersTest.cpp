/*
 * Sends system events to a headless app and follows two reminders through the notification queue:
 * leaving the app schedules them, coming back cancels them, and leaving twice still keeps one
 * pair. Time moves only through advance(), so the delays are tested without waiting. A last test
 * looks up translations in the app's own assets and parses a broken table.
 */
#include "Classes/notifications/notifications.h"
#include "Classes/translation/translations.h"
#include "support/ExtrasRig.h"

#include <gtest/gtest.h>

namespace {

struct ReminderRig : ExtrasRig {
    // Built from the base's app, so it is listening before a test sends its first event.
    Classes::notifications::ComeBackReminders reminders{h.app()};
    engine::Notifications& n() { return h.engine().notifications(); }
    void system(const char* phase) { h.engine().sendSystemEvent(phase); }
};

TEST(Reminders, LeavingSchedulesBothWithTheirTextsAndTimes) {
    for (const char* leave : {"applicationSuspend", "applicationExit"}) {
        ReminderRig r;
        EXPECT_EQ(r.logged("notifications running"), 1u);
        r.system(leave);
        ASSERT_EQ(r.n().pending().size(), 2u) << leave;
        // These references point into the pending list, so they are read before the clock moves
        // and delivered entries leave it.
        const auto& first = r.n().pending()[0].what;
        const auto& second = r.n().pending()[1].what;
        EXPECT_DOUBLE_EQ(first.delaySeconds, 60);
        EXPECT_DOUBLE_EQ(second.delaySeconds, 300);
        EXPECT_EQ(first.alert, "Come back and play");
        EXPECT_EQ(second.alert, "Hey its been too long!! I miss you");
        for (auto* w : {&first, &second}) {
            EXPECT_EQ(w->badge, 1);
            EXPECT_EQ(w->sound, "alarm.caf");
        }
        EXPECT_EQ(first.custom.value("anythingYouWant", ""), "standard");
        EXPECT_EQ(second.custom.value("anythingYouWant", ""), "2ndentry");
        EXPECT_EQ(r.h.engine().platform().notifications().size(), 2u);

        // advance() takes milliseconds while the delays are in seconds. 59 s is just short of the
        // first reminder, 60.1 s is past it, and another 240 s makes 300.1 s, past the second.
        r.h.advance(59 * 1000);
        EXPECT_TRUE(r.n().delivered().empty());
        r.h.advance(1100);
        ASSERT_EQ(r.n().delivered().size(), 1u);
        EXPECT_EQ(r.n().badge(), 1);
        EXPECT_EQ(r.logged("standard"), 1u);
        r.h.advance(240 * 1000);
        ASSERT_EQ(r.n().delivered().size(), 2u);
        EXPECT_EQ(r.logged("2ndentry"), 1u);
        EXPECT_TRUE(r.n().pending().empty());
    }
}

TEST(Reminders, ComingBackWithinAMinuteDeliversNothingAndClearsTheBadge) {
    for (const char* back : {"applicationResume", "applicationStart"}) {
        ReminderRig r;
        // Gives the return a badge to clear, as nothing is delivered within the 30 s away.
        r.n().setBadge(3);
        r.system("applicationSuspend");
        r.h.advance(30 * 1000);
        r.system(back);
        EXPECT_TRUE(r.n().pending().empty());
        EXPECT_EQ(r.n().badge(), 0);
        EXPECT_TRUE(r.h.engine().platform().notifications().empty());
        // Runs well past the longer delay of 300 s, so a reminder that was only hidden from the
        // list would show up here.
        r.h.advance(400 * 1000);
        EXPECT_TRUE(r.n().delivered().empty()) << back;
    }
}

TEST(Reminders, SuspendThenExitLeavesOnePair) {
    ReminderRig r;
    r.system("applicationSuspend");
    r.h.advance(10 * 1000);
    r.system("applicationExit");
    EXPECT_EQ(r.n().pending().size(), 2u);
    // Counted from the exit: nothing 55 s after the suspend, the first 60 s after the exit.
    r.h.advance(55 * 1000);
    // This is 65 s after the suspend: a reminder left over from it would have been delivered at 60
    // s.
    EXPECT_TRUE(r.n().delivered().empty());
    r.h.advance(5.5 * 1000);
    EXPECT_EQ(r.n().delivered().size(), 1u);
    r.h.advance(400 * 1000);
    EXPECT_EQ(r.n().delivered().size(), 2u);
    EXPECT_EQ(r.logged("notification: Come back and play"), 1u);
}

TEST(Translations, LookUps) {
    std::vector<std::string> log;
    auto t = Classes::translation::Translations::load(PEMDOR_ASSET_DIR, [&](const std::string& l) { log.push_back(l); });
    EXPECT_TRUE(log.empty());
    struct Case {
        const char* key;
        const char* lang;
        std::optional<std::string> text;
    };
    // An unknown key and an unknown language both give no value instead of the key itself. "World"
    // in English gives "world", so English texts come from the table too.
    const Case cases[] = {
        {"Hello", "en", "Hello"},  {"Hello", "fr", "Salut"}, {"Hello", "de", "Hallo"}, {"Hello", "es", "Hola"},
        {"Hello", "it", "Ciao"},   {"World", "en", "world"}, {"World", "de", "Welt"},  {"World", "it", "mondo"},
        {"Pick Your Level", "en", "Pick Your Level"},        {"Hello", "pt", std::nullopt},
        {"Goodbye", "en", std::nullopt},
    };
    for (auto& c : cases) EXPECT_EQ(t.lookup(c.key, c.lang), c.text) << c.key << "/" << c.lang;
    for (const char* lang : {"fr", "de", "es", "it"}) {
        auto text = t.lookup("Pick Your Level", lang);
        ASSERT_TRUE(text.has_value()) << lang;
        EXPECT_NE(*text, "Pick Your Level") << lang;
    }
    auto broken = Classes::translation::Translations::parse("{", [&](const std::string& l) { log.push_back(l); });
    EXPECT_EQ(broken.size(), 0u);
    // The log is shared with the loaded table, so a count of one also shows that the failed
    // look-ups above logged nothing.
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace
