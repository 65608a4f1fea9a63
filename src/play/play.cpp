#include "play/play.h"

namespace zembrio::play {

// Drawing and driving come with the route work; until then the board takes no input.
bool Play::tileTouched(const engine::TouchEvent&) { return true; }
bool Play::backgroundTouched(const engine::TouchEvent&) { return false; }
bool Play::dropPointHelpTouched(const engine::TouchEvent&, int) { return true; }
bool Play::gamePlayButtonTouched(const engine::TouchEvent&) { return true; }
bool Play::stopButtonTouched(const engine::TouchEvent&) { return true; }
bool Play::ffButtonTouched(const engine::TouchEvent&) { return true; }
bool Play::retryButtonTouched(const engine::TouchEvent&) { return true; }
bool Play::runUnderWay() const { return ctx_.timers.contains("carMoverTimer"); }
void Play::resetDrawingState() {}

}  // namespace zembrio::play
