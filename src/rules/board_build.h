#pragma once
// Builds the rules' board from a level record: materials, shapes and open sides with
// their loaded copies, hover-world grass, bridges and buttons, crates, the level's
// drop points and the vehicles in ascending start-cell order.

#include "rules/board.h"
#include "rules/level_format_result.h"
#include "rules/level_record.h"

namespace zembrio::rules {

// Levels above this one are the hover world: grass there is open on every side (only
// the hoverboard may enter it) and roads open toward grass.
inline constexpr int kLastPackedLevel = 280;

// A record that cannot make a board (a wrong number of entries, a name that is not one
// of the game's, more vehicles than the rules hold) gives a message naming `source`,
// the cell and the fault.
Parsed<Board> buildBoard(const LongLevelRecord& record, int levelNumber, std::string_view source = "level");
Parsed<Board> buildBoard(const ShortLevelRecord& record, int levelNumber, std::string_view source = "level");

}  // namespace zembrio::rules
