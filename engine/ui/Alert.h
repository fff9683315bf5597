#pragma once
// Native-style alerts: a title, a message and a row of buttons on a modal panel over the
// stage. Alerts queue and show one at a time; a button press closes its alert and runs the
// alert's callback exactly once.
#include "display/Display.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct AlertEvent {
    enum class Action { Clicked, Cancelled };
    Action action = Action::Clicked;
    int index = -1;  // the button pressed, counted from 0; -1 when the alert was cancelled
};

using AlertCallback = std::function<void(const AlertEvent&)>;
using AlertId = uint64_t;

// One alert as it was asked for.
struct Alert {
    AlertId id = 0;
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    AlertCallback onComplete;
};

class Alerts {
public:
    // Font names the panel asks the font table for (the engine maps them to system fonts).
    static constexpr const char* kFont = "native.systemFont";
    static constexpr const char* kBoldFont = "native.systemFontBold";

    Alerts(Group& stage, double stageW, double stageH);
    ~Alerts();
    Alerts(const Alerts&) = delete;
    Alerts& operator=(const Alerts&) = delete;

    // Shows the alert, or queues it behind the ones already waiting. An alert without
    // buttons gets one "OK" button.
    AlertId show(std::string title, std::string message, std::vector<std::string> buttons,
                 AlertCallback onComplete = {});
    // Presses a button of the alert on screen, as a tap on it would; false when no alert
    // shows or it has no such button.
    bool press(int index);
    // Takes an alert away, on screen or waiting; its callback runs with Cancelled.
    bool cancel(AlertId id);

    // The alert on screen, or null.
    const Alert* current() const { return showing_ ? &queue_.front() : nullptr; }
    // Shown or still waiting.
    bool isOpen(AlertId id) const;
    // Alerts waiting behind the one on screen.
    size_t waiting() const { return queue_.empty() ? 0 : queue_.size() - (showing_ ? 1 : 0); }
    Group& layer() { return *layer_; }
    // Lays out a text with the renderer's font metrics, so the panel fits its message.
    void setMeasure(std::function<void(const Text&)> fn) { measure_ = std::move(fn); }

private:
    void presentNext();
    void draw(const Alert& a);
    void finish(AlertEvent ev);

    Group& stage_;
    double w_, h_;
    GroupPtr layer_;
    std::deque<Alert> queue_;
    bool showing_ = false;
    bool finishing_ = false;
    // A touch began on the alert on screen. A tap presses a button only then, so the lift of
    // the press that opened the alert cannot close it before anyone saw it.
    bool touchBegan_ = false;
    AlertId nextId_ = 1;
    std::function<void(const Text&)> measure_;
};

}  // namespace engine
