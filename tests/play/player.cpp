/*
 * Plays the game through its screen: the constructor boots a headless app on its own data folder,
 * and each later call moves that app's clock forward by frames or milliseconds. Drawing becomes
 * touches at cell centres, button presses become taps found by name, and results are read back
 * from the live context or a screen dump. A level has to be started before anything is drawn, and
 * drawn before it is played. The path search and the hover search at the end ask the rules
 * directly, so a route is known to be drivable before the finger draws it.
 */
#include "player.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <deque>
#include <fstream>
#include <map>

#include "board/level.h"
#include "core/level_data.h"
#include "play/play.h"
#include "rules/board.h"
#include "rules/drawing.h"
#include "rules/run.h"

namespace zembrio::testing {

namespace {
// The process id keeps test processes running side by side apart, the counter keeps Players within
// one process apart: the third in process 4242 gets "zembrio-play-4242-2". Removing first clears
// what an earlier process with the same id may have left.
std::filesystem::path freshDataDir() {
  static std::atomic<int> counter{0};
  auto dir = std::filesystem::temp_directory_path() /
             ("zembrio-play-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}
}  // namespace

// Breadth-first search, so the path found has the fewest cells. `came` holds the cell each one was
// reached from; the start maps to 0, which is no cell, and that ends the walk back. With `from`
// equal to `to` the path is that single cell.
std::vector<int> roadPath(const rules::Board& b, int vehicle, int from, int to) {
  std::map<int, int> came{{from, 0}};
  std::deque<int> open{from};
  while (!open.empty()) {
    const int c = open.front();
    open.pop_front();
    if (c == to) break;
    for (rules::Direction d : rules::kDirections) {
      const int n = rules::neighbour(static_cast<rules::Cell>(c), d);
      if (n == 0 || came.count(n) ||
          !rules::canStep(b, vehicle, static_cast<rules::Cell>(c), static_cast<rules::Cell>(n))) {
        continue;
      }
      came[n] = c;
      open.push_back(n);
    }
  }
  if (!came.count(to)) return {};
  std::vector<int> path;
  for (int c = to; c != 0; c = came[c]) path.insert(path.begin(), c);
  return path;
}

Player::Player(const std::string& device, engine::Store store, const std::string& lang,
               const std::string& platformVersion)
    : dataDir_(freshDataDir()) {
  engine::headless::DriverOptions o;
  o.device = device;
  o.store = store;
  o.lang = lang;
  o.platformVersion = platformVersion;
  o.defaultResDir = ZEMBRIO_RES_DIR;
  o.dataDir = dataDir_;
  // The callback keeps `this`, so the Player must stay where it was built for as long as the
  // driver may boot the game.
  o.boot = [this](engine::App& app) { game_ = core::Game::boot(app).get(); };
  driver_ = std::make_unique<engine::headless::HeadlessDriver>(o);
}

const rules::LevelState& Player::state() { return ctx().level->state(); }

bool Player::startLevel(int level) {
  if (!ctx().game->levelSelected(level)) return false;
  driver_->app().runBetweenFrames();
  driver_->wait(1110);
  return ctx().level->loaded();
}

// One frame passes after each touch, so the game handles every phase by itself; the fixed id 1
// makes them all the same finger.
void Player::touch(engine::TouchPhase phase, float x, float y) {
  driver_->app().touch(phase, 1, x, y);
  driver_->step();
}

// Every centre is read before the finger goes down. A single cell gives a press and a release with
// no move between.
void Player::drag(const std::vector<int>& cells) {
  if (cells.empty()) return;
  std::vector<engine::Point> points;
  for (int c : cells) points.push_back(ctx().level->cellCentre(c));
  touch(engine::TouchPhase::began, points[0].x, points[0].y);
  for (std::size_t i = 1; i < points.size(); ++i) {
    const engine::Point from = points[i - 1], to = points[i];
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    // Moves are at most 8 units long: a 60-unit gap takes 8 moves of 7.5. A repeated cell has
    // length 0 and still gets one move on the spot.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / 8)));
    for (int s = 1; s <= steps; ++s) {
      const float t = static_cast<float>(s) / steps;
      touch(engine::TouchPhase::moved, from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
    }
  }
  touch(engine::TouchPhase::ended, points.back().x, points.back().y);
}

bool Player::drawHint(int level) {
  const rules::HintRecord* hint = ctx().levelData->hint(level);
  if (hint == nullptr) return false;
  for (int h = 0; h < rules::kHintVehicles; ++h) {
    // A slot without a vehicle or without lines is skipped. The lines leave out the vehicle's own
    // cell, so it is put in front for the finger to start there.
    if (hint->hintCarId[h] == 0 || hint->linesCar[h].empty()) continue;
    std::vector<int> path{hint->hintCarId[h]};
    path.insert(path.end(), hint->linesCar[h].begin(), hint->linesCar[h].end());
    drag(path);
  }
  return true;
}

bool Player::press(const std::string& control) { return driver_->tap(control); }

nlohmann::json Player::dump() {
  const std::filesystem::path file = dataDir_ / "dump.json";
  std::string error;
  const auto script =
      engine::headless::parseScript("dump " + file.string() + "\n", &driver_->app().scriptCommands());
  if (!script.ok() || !driver_->run(script, error)) return nullptr;
  std::ifstream in(file);
  // Text that does not parse comes back as a discarded value, not as an exception.
  return nlohmann::json::parse(in, nullptr, false);
}

// Depth first, an object before its children. The "kind" test passes over objects that merely
// carry the name. The result points into `dump`, which must outlive it.
const nlohmann::json* Player::findNode(const nlohmann::json& dump, const std::string& name) {
  if (dump.is_object()) {
    if (dump.value("name", "") == name && dump.contains("kind")) return &dump;
    for (const auto& [key, value] : dump.items()) {
      if (value.is_structured()) {
        if (const nlohmann::json* found = findNode(value, name)) return found;
      }
    }
  } else if (dump.is_array()) {
    for (const auto& value : dump) {
      if (const nlohmann::json* found = findNode(value, name)) return found;
    }
  }
  return nullptr;
}

bool Player::playFast() {
  press("playButton");
  if (state().phase != rules::Phase::Running) return false;
  press("ffButton");
  return waitForResult();
}

// Counts game time in steps of 50, so a limit of 120 waits 150 ms, with one last look after the
// final wait.
bool Player::waitForResult(long long limitMs) {
  for (long long t = 0; t < limitMs; t += 50) {
    if (ctx().data.current.resultShowing) return true;
    driver_->wait(50);
  }
  return ctx().data.current.resultShowing;
}

// The step of the drawn board's run in which the hoverboard leaves a button it pressed.
namespace {
// Plays the board in the rules alone, leaving the game on screen untouched. Gives -1 when no step
// fits.
int pressStep(const rules::Board& b, int copter) {
  rules::RunState run = rules::startRun(b);
  rules::RunEvents events;
  std::vector<int> pressedAt;
  int found = -1;
  for (int t = 0; t < 200; ++t) {
    events.clear();
    const bool more = rules::tick(b, run, &events);
    bool pressed = false, moved = false;
    for (int i = 0; i < events.count; ++i) {
      const rules::RunEvent& e = events.items[i];
      if (e.vehicle != copter) continue;
      if (e.kind == rules::RunEventKind::ButtonPressed) pressed = true;
      // The tick is already complete when its events are read, so `nextLine` below the route's
      // length means there are lines left after this move.
      if (e.kind == rules::RunEventKind::Move &&
          run.vehicles[copter].nextLine < static_cast<int>(b.routes[copter].size())) {
        moved = true;
      }
    }
    if (pressed) pressedAt.push_back(t);
    if (pressed && moved && found < 0) found = t;
    if (!more) break;
  }
  // Crates left where they lie end the run later; a crash would end it at once.
  if (found < 0 || run.failReason == rules::FailReason::Collision ||
      run.failReason == rules::FailReason::ClosedBridge) {
    return -1;
  }
  // With the press at step 3, another at step 4 or 5 rules the board out, while one at step 6 does
  // not.
  for (int later : {found + 1, found + 2}) {
    if (std::find(pressedAt.begin(), pressedAt.end(), later) != pressedAt.end()) return -1;
  }
  return found;
}

}  // namespace

// Tries the hover levels in order and stops at the first that works, leaving it loaded, drawn and
// not yet running, so the caller can press play at once.
HoverPress drawHoverPress(Player& p) {
  for (int level = 281; level <= 400; ++level) {
    if (!p.startLevel(level)) continue;
    rules::Board board = p.state().board;
    int copter = -1;
    for (int v = 0; v < board.vehicleCount(); ++v) {
      if (board.vehicles[v].isCopter()) copter = v;
    }
    if (copter < 0) continue;
    // Four cells on from its start, never back.
    std::vector<int> route{board.vehicles[copter].start};
    // Takes the first open neighbour each time and never backtracks; a dead end gives up the
    // level.
    while (route.size() < 5) {
      const int at = route.back();
      int next = 0;
      for (rules::Direction d : rules::kDirections) {
        const int n = rules::neighbour(static_cast<rules::Cell>(at), d);
        if (n != 0 && std::find(route.begin(), route.end(), n) == route.end() &&
            rules::canStep(board, copter, static_cast<rules::Cell>(at), static_cast<rules::Cell>(n)) &&
            rules::vehicleAt(board, static_cast<rules::Cell>(n)) < 0) {
          next = n;
          break;
        }
      }
      if (next == 0) break;
      route.push_back(next);
    }
    if (route.size() < 5) continue;
    // Still the local copy: the game sees the button only once the board is shown, which must come
    // before the drag.
    rules::Tile& t = board.tile(static_cast<rules::Cell>(route[1]));
    if (t.hasBridge() || t.material == rules::Material::House) continue;
    t.buttonColour = rules::KeyColour::Violet;
    t.buttonUp = true;
    p.ctx().level->showPaintedBoard(board, 0);
    p.drag(route);
    const rules::Board& drawn = p.state().board;
    // A drawn route leaves out the start, so five cells dragged must give four entries; fewer
    // means the game did not take the whole drag.
    if (drawn.routes[copter].size() + 1 != route.size()) continue;
    const int tick = pressStep(drawn, copter);
    if (tick >= 0) return {level, copter, tick};
  }
  return {};
}

}  // namespace zembrio::testing
