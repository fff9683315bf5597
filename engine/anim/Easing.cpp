/*
 * Turns a fraction of elapsed time, 0 to 1, into a fraction of the way to go. The functions keep
 * no state. All but continuousLoop lead from 0 to 1, though the back and elastic curves leave that
 * range on the way.
 */
#include "anim/Easing.h"

#include <cmath>

namespace engine::easing {

double linear(double t) { return t; }
double inQuad(double t) { return t * t; }
double outQuad(double t) { return t * (2 - t); }
double inOutQuad(double t) { return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t; }
double inCubic(double t) { return t * t * t; }
double outCubic(double t) { double u = t - 1; return u * u * u + 1; }
double inOutCubic(double t) { return t < 0.5 ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1; }
double inSine(double t) { return 1 - std::cos(t * M_PI / 2); }
double outSine(double t) { return std::sin(t * M_PI / 2); }
double inOutSine(double t) { return -(std::cos(M_PI * t) - 1) / 2; }
// 2 to the power -10 is about 0.001, so without the test the curve would not start at exactly 0.
double inExpo(double t) { return t <= 0 ? 0 : std::pow(2, 10 * (t - 1)); }
double outExpo(double t) { return t >= 1 ? 1 : 1 - std::pow(2, -10 * t); }
double inOutExpo(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
}
// Dips below 0 before rising: at 0.5 it gives about -0.088.
double inBack(double t) { const double s = 1.70158; return t * t * ((s + 1) * t - s); }
double outBack(double t) { const double s = 1.70158; double u = t - 1; return u * u * ((s + 1) * u + s) + 1; }
double outElastic(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * (2 * M_PI / 3)) + 1;
}
double outBounce(double t) {
    // n is d squared, so each arc reaches 1 where the next begins; the dips bottom out at 0.75,
    // 0.9375 and 0.984375.
    const double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5 / d; return n * t * t + 0.75; }
    if (t < 2.5 / d) { t -= 2.25 / d; return n * t * t + 0.9375; }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}
// Goes out and back: 0.25 gives 0.5, 0.5 gives 1, and 0.75 gives 0.5 again.
double continuousLoop(double t) { return t < 0.5 ? t * 2 : (1 - t) * 2; }

}  // namespace engine::easing
