#pragma once
// A breath over a still scene, as a menu's play button breathes: a soft picture ("button.png")
// over another ("ball.png"), with a third ("star.png") across its right end, sized up and
// down through 15 steps every 30 frames. The tests write the three pictures themselves.
#include "engine/display/Display.h"

#include <memory>

struct Breath {
    std::shared_ptr<engine::Image> button, star;

    explicit Breath(engine::Group& stage) {
        engine::newImage(&stage, "ball.png", 512, 420, 300, 200);
        button = engine::newImage(&stage, "button.png", 512, 420, 414, 127);
        star = engine::newImage(&stage, "star.png", 700, 440, 60, 60);
    }
    // Sizes the button for frame i of the breath; returns its step (0 at the resting size).
    int at(int i) const {
        const int step = i % 30 < 15 ? i % 30 : 30 - i % 30;
        button->xScale = 1 + 0.002 * step;
        button->yScale = 1 - 0.005 * step;
        return step;
    }
};
