#pragma once
// The drawn boards, one stretch of levels a file, so that stretches can be drawn apart.
// A level appears in at most one stretch; `drawnLevel` looks through them all.

#include <array>
#include <span>

#include "levelgen/drawn.h"

namespace zembrio::levelgen {

std::span<const DrawnLevel> drawnBoards002to050();
std::span<const DrawnLevel> drawnBoards051to100();
std::span<const DrawnLevel> drawnBoards101to160();
std::span<const DrawnLevel> drawnBoards161to220();
std::span<const DrawnLevel> drawnBoards221to250();
std::span<const DrawnLevel> drawnBoards251to280();
std::span<const DrawnLevel> drawnBoards281to310();
std::span<const DrawnLevel> drawnBoards311to330();
std::span<const DrawnLevel> drawnBoards331to340();
std::span<const DrawnLevel> drawnBoards341to370();
std::span<const DrawnLevel> drawnBoards371to380();
std::span<const DrawnLevel> drawnBoards381to390();
std::span<const DrawnLevel> drawnBoards391to400();

// Every stretch, in level order.
inline constexpr std::array<std::span<const DrawnLevel> (*)(), 13> kDrawnStretches = {
    drawnBoards002to050, drawnBoards051to100, drawnBoards101to160, drawnBoards161to220, drawnBoards221to250,
    drawnBoards251to280, drawnBoards281to310, drawnBoards311to330, drawnBoards331to340, drawnBoards341to370,
    drawnBoards371to380, drawnBoards381to390, drawnBoards391to400};

}  // namespace zembrio::levelgen
