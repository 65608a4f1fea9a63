#include "levelgen/generate.h"
#include "rules/board_build.h"

namespace zembrio::levelgen {

rules::Board boardOf(const Design& design) {
  // Through the records the game reads, so a check never sees a board the game would not build.
  auto built = design.level <= rules::kLastPackedLevel ? rules::buildBoard(toShortRecord(design), design.level)
                                                       : rules::buildBoard(toLongRecord(design), design.level);
  return built ? std::move(*built.value) : rules::Board{};
}

}  // namespace zembrio::levelgen
