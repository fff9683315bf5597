#pragma once
// The time source: milliseconds since the run began, and wall-clock epoch seconds. The real
// clock follows the machine; the virtual one moves only when a test advances it.
#include <cstdint>
#include <ctime>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double nowMs() const = 0;        // monotonic, from the start of the run
    virtual std::time_t epochSeconds() const = 0;  // wall clock
};

class RealClock : public Clock {
public:
    RealClock();
    double nowMs() const override;
    std::time_t epochSeconds() const override;

private:
    int64_t startNs_;
};

class VirtualClock : public Clock {
public:
    explicit VirtualClock(std::time_t epochStart = 1767261600 /* 2026-01-01 10:00 UTC */)
        : epochStart_(epochStart) {}
    double nowMs() const override { return ms_; }
    std::time_t epochSeconds() const override {
        return epochStart_ + static_cast<std::time_t>(ms_ / 1000.0) + wallOffset_;
    }
    void advanceMs(double ms) { ms_ += ms; }
    // Moves the wall clock alone (a changed system time), not the monotonic one.
    void shiftWallSeconds(std::time_t s) { wallOffset_ += s; }
    void setEpoch(std::time_t epoch) {
        epochStart_ = epoch - static_cast<std::time_t>(ms_ / 1000.0);
        wallOffset_ = 0;
    }

private:
    double ms_ = 0;
    std::time_t epochStart_;
    std::time_t wallOffset_ = 0;
};

}  // namespace engine
