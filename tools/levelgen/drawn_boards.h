#pragma once
// The drawn boards, one stretch of levels a file, so that stretches can be drawn apart.
// A level appears in at most one stretch; `drawnLevel` looks through them all.

#include <span>

#include "levelgen/drawn.h"

namespace zembrio::levelgen {

std::span<const DrawnLevel> drawnBoards002to050();
std::span<const DrawnLevel> drawnBoards051to100();
std::span<const DrawnLevel> drawnBoards101to160();
std::span<const DrawnLevel> drawnBoards161to220();
std::span<const DrawnLevel> drawnBoards221to280();
std::span<const DrawnLevel> drawnBoards281to340();
std::span<const DrawnLevel> drawnBoards341to400();

}  // namespace zembrio::levelgen
