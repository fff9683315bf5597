#include "Classes/Utils/SecondsTracker.h"

#include "App.h"
#include "Classes/Utils/ResultsFile.h"

#include <algorithm>

namespace Classes::Utils {

SecondsTracker::SecondsTracker(App& app) : Component(app) {
    tt_ = std::make_unique<engine::Box>(app.documentsDir(), "TT");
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

void SecondsTracker::bookRunningSession() {
    if (!sessionOpen_) return;
    const int64_t now = app_.engine().clock().epochSeconds();
    const auto& opened = tt_->at("openTime");
    if (unbooked_ == 0 && opened.is_number_integer() && opened.get<int64_t>() >= now) return;
    bookUntilNow(now);
}

void SecondsTracker::bookUntilNow(int64_t now) {
    auto& tt = *tt_;
    int64_t opened = tt["openTime"].is_number_integer() ? tt["openTime"].get<int64_t>() : now;
    // A clock set back during the session gives no negative time.
    int64_t length = std::max<int64_t>(0, now - opened);
    app_.log("number of seconds open = " + std::to_string(length));
    int64_t total = tt["overallTimePlayed"].is_number() ? tt["overallTimePlayed"].get<int64_t>() : 0;
    tt["overallTimePlayed"] = total + length;
    // The seconds up to now are counted here; what follows belongs to the next booking.
    tt["openTime"] = now;
    // Seconds that met a locked file last time go with these.
    unbooked_ += length;
    if (unbooked_ > 0 && bookSeconds(unbooked_)) unbooked_ = 0;
    app_.log("overall time played  is " + std::to_string(total + length));
    tt.setSync(true);
    if (!tt.save()) app_.log("play-time box could not be saved: " + tt.lastError());
}

bool SecondsTracker::bookSeconds(int64_t seconds) {
    auto db = openResultsFile(app_.documentsDir(), [this](const std::string& l) { app_.log(l); });
    if (!db) return false;
    auto rows = db->query("SELECT id FROM seconds WHERE day = ?", {bookingDay_});
    if (auto* err = std::get_if<engine::SqlError>(&rows)) {
        app_.log("play time not booked yet: " + err->message);
        return false;
    }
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
    if (!st) app_.log("play time not booked yet: " + st.error->message);
    return static_cast<bool>(st);
}

}  // namespace Classes::Utils
