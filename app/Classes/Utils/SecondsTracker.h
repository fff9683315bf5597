#pragma once
// Measures how long the app is open: each session runs from a start or resume to the next
// suspend or exit, and its seconds go to the box "TT" and to the day's row of table
// `seconds`, booked to the day the app was launched. A running session is booked every
// half minute as well, its open time moving on each time, so a killed app loses at most
// that much and no second is counted twice. Lengths are measured on the monotonic clock: a
// wall clock set forward or back, or a machine asleep, adds nothing; the box's open and
// closing times are wall-clock epoch seconds.
#include "Classes/Component.h"
#include "engine/store/Box.h"

#include <cstdint>
#include <memory>

namespace Classes::Utils {

class SecondsTracker : public Component {
public:
    static constexpr double kBookEveryMs = 30000;

    explicit SecondsTracker(App& app);
    ~SecondsTracker() override;
    void init(const Params& p) override;
    void systemEvents();
    void applicationStart();
    void applicationClosing();
    // Books the seconds of the running session so far; the session goes on from now.
    void bookRunningSession();

    engine::Box& TT() { return *tt_; }
    int64_t bookingDay() const { return bookingDay_; }
    bool sessionOpen() const { return sessionOpen_; }
    // Seconds played but not yet in "data.db", because the file could not take them.
    int64_t unbookedSeconds() const { return unbooked_; }
    // Seconds played in this run that the table does not hold yet: the unbooked ones and those
    // of the open session since its last booking.
    int64_t secondsNotInTable() const;

private:
    // Whole seconds since the session's start or its last booking.
    int64_t secondsSinceMark() const;
    // Adds the seconds since the last mark to the total and to the table; TT.openTime becomes now.
    void bookUntilNow(int64_t now);
    bool bookSeconds(int64_t seconds);

    std::unique_ptr<engine::Box> tt_;
    int64_t bookingDay_ = 0;
    bool sessionOpen_ = false;
    // Monotonic milliseconds up to which the open session is counted.
    double markMs_ = 0;
    int64_t unbooked_ = 0;
    // A failed booking is logged once until one succeeds.
    bool bookingFailed_ = false;
};

}  // namespace Classes::Utils
