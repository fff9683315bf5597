#include "Classes/Utils/SecondsTracker.h"

#include "App.h"
#include "Classes/Utils/ResultsFile.h"

#include <algorithm>
#include <cmath>

namespace Classes::Utils {

SecondsTracker::SecondsTracker(App& app) : Component(app) {
    tt_ = app.openBox("TT");
    if (tt_->loadState() == engine::Box::LoadState::Corrupt)
        app.log("play-time box was damaged and has been set aside; starting a fresh one");
    bookingDay_ = app.today();
    app.log("newDateStamp = " + std::to_string(bookingDay_));
}

SecondsTracker::~SecondsTracker() { cancelTimersAndTweens(); }

void SecondsTracker::init(const Params& p) {
    Component::init({.scene = nullptr, .disp = p.disp});
    systemEvents();
    app_.timers().every(kBookEveryMs, [this] { bookRunningSession(); }, 0, this);
}

void SecondsTracker::systemEvents() {
    listen(app_.engine().system(), "system", [this](const engine::Event& e) {
        if (e.phase == "applicationStart") {
            applicationStart();
        } else if (e.phase == "applicationResume") {
            app_.log("applicationResume");
            applicationStart();
        } else if (e.phase == "applicationSuspend") {
            app_.log("applicationSuspend");
            applicationClosing();
        } else if (e.phase == "applicationExit") {
            app_.log("applicationExit");
            applicationClosing();
        }
    });
}

void SecondsTracker::applicationStart() {
    app_.log("App is starting");
    int64_t now = app_.engine().clock().epochSeconds();
    app_.log("starting time in secs = " + std::to_string(now));
    (*tt_)["openTime"] = now;
    sessionOpen_ = true;
    markMs_ = app_.engine().clock().nowMs();
    tt_->setSync(true);
    if (!tt_->save()) app_.log("play-time box could not be saved: " + tt_->lastError());
}

void SecondsTracker::applicationClosing() {
    app_.log("App is closing");
    // A session is counted once: an exit right after a suspend, or a second suspend, finds
    // no open session and adds nothing.
    if (!sessionOpen_) {
        app_.log("no open session; nothing to add");
        return;
    }
    sessionOpen_ = false;
    int64_t now = app_.engine().clock().epochSeconds();
    app_.log("closing time in secs = " + std::to_string(now));
    (*tt_)["closingTime"] = now;
    bookUntilNow(now);
}

int64_t SecondsTracker::secondsSinceMark() const {
    // To the nearest second: the mark moves by whole seconds, so the seconds booked stay
    // within half a second of the time played, however often it is booked.
    return std::max<int64_t>(0, std::llround((app_.engine().clock().nowMs() - markMs_) / 1000.0));
}

int64_t SecondsTracker::secondsNotInTable() const { return unbooked_ + (sessionOpen_ ? secondsSinceMark() : 0); }

void SecondsTracker::bookRunningSession() {
    if (!sessionOpen_) return;
    if (unbooked_ == 0 && secondsSinceMark() == 0) return;
    bookUntilNow(app_.engine().clock().epochSeconds());
}

void SecondsTracker::bookUntilNow(int64_t now) {
    auto& tt = *tt_;
    const int64_t length = secondsSinceMark();
    // Whole seconds are counted; the fraction left over goes with the next booking.
    markMs_ += static_cast<double>(length) * 1000.0;
    app_.log("number of seconds open = " + std::to_string(length));
    // A total that is not a whole number in range (a damaged or edited box) is no total.
    const int64_t total = tt_->getInteger("overallTimePlayed").value_or(0);
    tt["overallTimePlayed"] = total + length;
    // The seconds up to now are counted here; what follows belongs to the next booking.
    tt["openTime"] = now;
    // Seconds that the file could not take last time go with these.
    unbooked_ += length;
    if (unbooked_ > 0 && bookSeconds(unbooked_)) unbooked_ = 0;
    app_.log("overall time played  is " + std::to_string(total + length));
    tt.setSync(true);
    if (!tt.save()) app_.log("play-time box could not be saved: " + tt.lastError());
}

bool SecondsTracker::bookSeconds(int64_t seconds) {
    // A failure is logged once; the seconds wait for the next booking.
    auto failed = [this](const std::string& why) {
        if (!bookingFailed_) app_.log("play time not booked yet: " + why + "; it waits for the next booking");
        bookingFailed_ = true;
        return false;
    };
    std::string why;
    auto db = openResultsFile(app_.documentsDir(), [&why](const std::string& l) { why = l; });
    if (!db) return failed(why);
    auto rows = db->query("SELECT id FROM seconds WHERE day = ?", {bookingDay_});
    if (auto* err = std::get_if<engine::SqlError>(&rows)) return failed(err->message);
    engine::SqlStatus st;
    if (!std::get<0>(rows).empty()) {
        app_.log("adding " + std::to_string(seconds));
        app_.log("today is " + std::to_string(bookingDay_));
        st = db->run("UPDATE seconds SET seconds = seconds + ? WHERE day = ?", {seconds, bookingDay_});
        app_.log(std::to_string(st ? 0 : st.error->code));
    } else {
        st = db->run("INSERT INTO seconds (childName, seconds, day) VALUES (?, ?, ?)",
                     {std::string("zub"), seconds, bookingDay_});
    }
    if (!st) return failed(st.error->message);
    if (bookingFailed_) app_.log("play time booked again");
    bookingFailed_ = false;
    return true;
}

}  // namespace Classes::Utils
