/*
 * Computes each curve in closed form from t alone, keeping no state between calls.
 */
#include "engine/easing.h"

#include <cmath>

namespace zembrio::engine::easing {

double linear(double t) { return t; }
double inQuad(double t) { return t * t; }
double outQuad(double t) { return t * (2.0 - t); }
double inOutQuad(double t) { return t < 0.5 ? 2.0 * t * t : -1.0 + (4.0 - 2.0 * t) * t; }
double outCubic(double t) {
  const double u = t - 1.0;
  return u * u * u + 1.0;
}
// Without the special case the curve would end at 1 - 2^-10, about 0.999, instead of 1.
double outExpo(double t) { return t >= 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t); }
double outBack(double t) {
  // The customary overshoot of about 10 %.
  constexpr double kS = 1.70158;
  const double u = t - 1.0;
  return u * u * ((kS + 1.0) * u + kS) + 1.0;
}

}  // namespace zembrio::engine::easing
