#pragma once
// A run: every vehicle drives its route, one cell per tick, in lock-step. The run keeps
// its own state, so the board between runs is untouched and a reset is a fresh start.
// RunState is a fixed-size value and a tick allocates nothing: solvers copy and tick
// it freely.

#include <array>
#include <cstdint>

#include "rules/board.h"

namespace zembrio::rules {

// A set of cells as bits, by cell number.
struct CellBits {
  std::array<std::uint64_t, 2> words{};
  bool test(Cell c) const { return (words[c >> 6] >> (c & 63)) & 1U; }
  void set(Cell c, bool on = true) {
    const std::uint64_t bit = std::uint64_t{1} << (c & 63);
    words[c >> 6] = on ? (words[c >> 6] | bit) : (words[c >> 6] & ~bit);
  }
  void flip(Cell c) { words[c >> 6] ^= std::uint64_t{1} << (c & 63); }
  bool operator==(const CellBits&) const = default;
};

enum class RunOutcome : std::uint8_t { Undecided, Failed, Won };  // `levelComplete`: nil, false, true
enum class FailReason : std::uint8_t { None, Collision, WrongDelivery, ClosedBridge, Undelivered };

struct VehicleRun {
  Cell cell = kNoCell;         // where it is now (`id`)
  std::uint16_t nextLine = 0;  // index of the next route line to take (0-based)
  Cell previous = kNoCell;     // the cell it left on its latest move
  bool moving = false;
  bool hasFailed = false;         // refused at a house
  std::array<Colour, 3> cargo{};  // [2] is the top slot
  bool operator==(const VehicleRun&) const = default;
};

struct RunState {
  std::array<VehicleRun, kMaxVehicles> vehicles{};
  std::array<Colour, kCellCount + 1> groundCargo{};
  CellBits bridgeOpen;      // bridges open now
  CellBits buttonUp;        // buttons up now
  CellBits dropPointShown;  // drop points not yet used in this run
  CellBits houseDelivered;  // houses that took their crate
  std::int16_t cargosDelivered = 0;
  std::int16_t cargosTotal = 0;
  std::uint16_t ticks = 0;  // ticks run so far
  RunOutcome levelComplete = RunOutcome::Undecided;
  FailReason failReason = FailReason::None;
  Cell failId = kNoCell;     // the house that refused a crate
  Cell crashCell = kNoCell;  // where the last colliding pair met
  std::int8_t crashA = -1;   // the last colliding pair, in run order
  std::int8_t crashB = -1;
  bool finished = false;  // judged: nothing moved in the last tick
  bool operator==(const RunState&) const = default;
};

enum class RunEventKind : std::uint8_t {
  Move,           // vehicle took a line to `cell`
  Stop,           // vehicle stopped at the end of its route; `slot` 1 when it had lines
  Unload,         // crate `colour` left on a player drop point at `cell`
  Deliver,        // crate `colour` delivered into the house at `cell`
  Refused,        // the house at `cell` refused the vehicle: the run fails
  ButtonPressed,  // button at `cell`
  BridgeCrash,    // vehicle met a closed bridge at `cell`
  Collision,      // `vehicle` and `other` on one `cell`: the run fails (last pair only)
  CloseShave,     // `vehicle` on a crossing that `other` has just left
  PickUp,         // crate `colour` from `cell` into `slot` (1..3)
  PickUpRefused,  // vehicle full: the crate stays
};

struct RunEvent {
  RunEventKind kind{};
  std::int8_t vehicle = -1;
  std::int8_t other = -1;
  Cell cell = kNoCell;
  Colour colour = Colour::None;
  std::uint8_t slot = 0;
};

// What one tick did, for the game's animation and sounds.
struct RunEvents {
  static constexpr int kCapacity = 5 * kMaxVehicles + kMaxVehicles * (kMaxVehicles - 1) + 1;
  std::array<RunEvent, kCapacity> items{};
  int count = 0;
  void clear() { count = 0; }
  void push(const RunEvent& e) {
    if (count < kCapacity) items[count++] = e;
  }
};

struct RunResult {
  bool success = false;
  FailReason reason = FailReason::None;
  int cargosDelivered = 0;
  int cargosTotal = 0;
  int steps = 0;  // route lines of all vehicles: the score
  int ticks = 0;
  Cell failId = kNoCell;
  bool operator==(const RunResult&) const = default;
};

// The state at play: vehicles on their start cells with their loaded crates, every
// drop point unused, bridges and buttons as loaded.
RunState startRun(const Board& board);

// One tick. Returns false once the run is judged (a tick in which nothing moved).
// `events` is cleared and filled when given.
bool tick(const Board& board, RunState& run, RunEvents* events = nullptr);

// One tick with the moves given instead of read from the routes: `next[v]` is the cell
// vehicle v takes if it moves on in this tick, kNoCell when its route has ended. For
// searches that grow routes in time order; the result is the same as tick() on a
// board whose routes hold those cells.
using NextCells = std::array<Cell, kMaxVehicles>;
bool tick(const Board& board, RunState& run, const NextCells& next, RunEvents* events = nullptr);

// The judgement of a finished run (or of the run so far).
RunResult judge(const Board& board, const RunState& run);

// Plays a whole run from the start.
RunResult runToEnd(const Board& board);

}  // namespace zembrio::rules
