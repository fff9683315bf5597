#pragma once
// The breathing of the round buttons: every frame the width grows while the height shrinks,
// turning when the running sum passes 0.03 or -0.02, so the button pulses about every 50 frames.
namespace Classes::Game {

struct Breathing {
    bool rising = true;
    double p = 0, q = 0, r = 0;

    // Advances one frame; returns the x and y scale to show.
    void step(double& xScale, double& yScale) {
        if (rising) {
            p += 0.002;
            q += 0.002;
            r -= 0.005;
        } else {
            p -= 0.002;
            q -= 0.002;
            r += 0.005;
        }
        xScale = 1 + q;
        yScale = 1 + r;
        if (p > 0.03) rising = false;
        if (p < -0.02) rising = true;
    }
};

}  // namespace Classes::Game
