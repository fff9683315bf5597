#pragma once
// Not loaded by the running app; a strip of items side by side that the finger drags and flings, coasting with friction and
// snapping the item nearest the centre into place.
#include "engine/core/Engine.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quindarvelAssets::firstPageAssets {

struct SlideOptions {
    std::vector<std::string> tabObjects;  // image paths
    double width = 0, height = 0, xOffSet = 0, border = 0;
};

class SlideView {
public:
    SlideView(engine::Engine& engine, engine::Group* parent, const SlideOptions& opt, double W, double H);
    ~SlideView();

    engine::Group& strip() { return *strip_; }
    // Moves item i (from 1) to the centre in 100 ms.
    void centerManual(int i);
    void snapToCentre(std::optional<double> target = std::nullopt);
    void removeMe();
    int currentKey() const { return current_; }
    std::optional<double> speed() const { return xSpeed_; }
    bool clickPending() const { return click_; }

    bool touch(const engine::TouchEvent& e);
    void frame(double now);

private:
    engine::Engine& engine_;
    engine::GroupPtr strip_;
    std::vector<engine::GroupPtr> items_;
    double W_, border_;
    double rightLimit_ = 0, leftLimit_ = 0;
    bool isFocus_ = false, tracking_ = false, firstTouch_ = false, click_ = false;
    double posX_ = 0, startX_ = 0, lastTime_ = 0, dragClock_ = 0;
    std::optional<double> xSpeed_, prevX_;
    int current_ = 0;
    engine::TimerHandle tween_, tween2_, frame_;
};

}  // namespace quindarvelAssets::firstPageAssets
