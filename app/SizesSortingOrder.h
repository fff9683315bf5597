#pragma once
// Not loaded by the running app; balloon size sorting: five white balloons of different sizes in a row; the child drags them
// into order, smallest on the left. Dragging one past its neighbour swaps the two; a release
// that leaves the row in order pops the balloons one by one and ends the question.
#include "Classes/Game/GameActivity.h"

#include <array>
#include <memory>
#include <vector>

class SizesSortingOrder : public Classes::Game::GameActivity {
public:
    static constexpr int kSlots = 7;
    static constexpr double kSlotY = 400;
    static constexpr std::array<double, kSlots + 1> kSlotX = {0, -300, 300, 440, 580, 720, 860, 1860};
    static constexpr double kSlideMs = 400;
    static constexpr double kPopStepMs = 300, kEndAfterFirstPopMs = 2500;

    struct Balloon {
        std::shared_ptr<engine::Image> image;
        double number = 0;
        int id = 0;  // the slot it belongs to
    };

    explicit SizesSortingOrder(App& app);

    void start() override;
    // One touch phase on a balloon.
    bool touch(Balloon& b, const engine::TouchEvent& e);
    void youGotItRight();
    void leaveScene() override;

    // In-place shuffle with the app's random numbers: for i from the end down to the second,
    // swap element i with a uniform pick among the first i.
    static void shuffle(App& app, std::vector<double>& list);

    const std::vector<double>& sizes() const { return sizes_; }
    // The balloon of a slot (1 to 7); null once it has popped.
    Balloon* slot(int s) { return s >= 1 && s <= kSlots ? slots_[s] : nullptr; }
    bool solved() const { return solved_; }
    bool inOrder() const;

private:
    void judge();

    std::vector<double> sizes_ = {0.6, 0.8, 1, 1.2, 1.3};
    std::vector<std::unique_ptr<Balloon>> balloons_;
    std::array<Balloon*, kSlots + 1> slots_{};
    Balloon* dragged_ = nullptr;
    double grabDx_ = 0, grabDy_ = 0;
    // Set at the verdict: no drag or judgement until the next question.
    bool solved_ = false;
};
