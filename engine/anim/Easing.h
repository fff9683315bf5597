#pragma once
// Easing curves: map progress t in [0, 1] to eased progress.
#include <functional>

namespace engine::easing {

using Fn = std::function<double(double)>;

double linear(double t);
double inQuad(double t);
double outQuad(double t);
double inOutQuad(double t);
double inCubic(double t);
double outCubic(double t);
double inOutCubic(double t);
double inSine(double t);
double outSine(double t);
double inOutSine(double t);
double inExpo(double t);
double outExpo(double t);
double inOutExpo(double t);
double inBack(double t);
double outBack(double t);
double outElastic(double t);
double outBounce(double t);
// Goes to the target and back: 0 → 1 → 0 over the transition.
double continuousLoop(double t);

}  // namespace engine::easing
