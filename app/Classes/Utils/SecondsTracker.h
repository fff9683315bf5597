#pragma once
// Measures how long the app is open: each session runs from a start or resume to the next
// suspend or exit, and its seconds go to the box "TT" and to the day's row of table
// `seconds`, booked to the day the app was launched.
#include "Classes/Component.h"
#include "engine/store/Box.h"

#include <cstdint>
#include <memory>

namespace Classes::Utils {

class SecondsTracker : public Component {
public:
    explicit SecondsTracker(App& app);
    void init(const Params& p) override;
    void systemEvents();
    void applicationStart();
    void applicationClosing();

    engine::Box& TT() { return *tt_; }
    int64_t bookingDay() const { return bookingDay_; }
    bool sessionOpen() const { return sessionOpen_; }

private:
    void bookSeconds(int64_t seconds);

    std::unique_ptr<engine::Box> tt_;
    int64_t bookingDay_ = 0;
    bool sessionOpen_ = false;
};

}  // namespace Classes::Utils
