// The headless script verbs the game adds for tests and for looking: `level N` starts level N
// as the level-set view does, `dump FILE` writes the game's state and display tree as JSON.
#pragma once

#include <string>

#include "core/context.h"

namespace zembrio::core {

void registerTestCommands(GameContext& ctx);
// The JSON `dump` writes.
std::string dumpState(GameContext& ctx);

}  // namespace zembrio::core
