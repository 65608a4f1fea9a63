// Easing curves: pure functions from progress t in [0, 1] to eased progress.
// They know nothing of what is being moved; transitions combine a curve with
// property setters. Every curve maps 0 to 0 and 1 to 1 (outBack overshoots between).
#pragma once

namespace zembrio::engine {

using Easing = double (*)(double t);

namespace easing {
double linear(double t);
double inQuad(double t);
double outQuad(double t);
double inOutQuad(double t);
double outCubic(double t);
double outExpo(double t);
double outBack(double t);
}  // namespace easing

}  // namespace zembrio::engine
