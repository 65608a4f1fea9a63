#include "player.h"

#include <atomic>
#include <cmath>
#include <deque>
#include <map>

#include "board/level.h"
#include "core/level_data.h"
#include "play/play.h"
#include "rules/board.h"
#include "rules/drawing.h"

namespace zembrio::testing {

namespace {
std::filesystem::path freshDataDir() {
  static std::atomic<int> counter{0};
  auto dir = std::filesystem::temp_directory_path() /
             ("zembrio-play-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}
}  // namespace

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

Player::Player(const std::string& device, engine::Store store, const std::string& lang)
    : dataDir_(freshDataDir()) {
  engine::headless::DriverOptions o;
  o.device = device;
  o.store = store;
  o.lang = lang;
  o.defaultResDir = ZEMBRIO_RES_DIR;
  o.dataDir = dataDir_;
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

void Player::touch(engine::TouchPhase phase, float x, float y) {
  driver_->app().touch(phase, 1, x, y);
  driver_->step();
}

void Player::drag(const std::vector<int>& cells) {
  if (cells.empty()) return;
  std::vector<engine::Point> points;
  for (int c : cells) points.push_back(ctx().level->cellCentre(c));
  touch(engine::TouchPhase::began, points[0].x, points[0].y);
  for (std::size_t i = 1; i < points.size(); ++i) {
    const engine::Point from = points[i - 1], to = points[i];
    const float length = std::hypot(to.x - from.x, to.y - from.y);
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
    if (hint->hintCarId[h] == 0 || hint->linesCar[h].empty()) continue;
    std::vector<int> path{hint->hintCarId[h]};
    path.insert(path.end(), hint->linesCar[h].begin(), hint->linesCar[h].end());
    drag(path);
  }
  return true;
}

bool Player::press(const std::string& control) { return driver_->tap(control); }

bool Player::playFast() {
  press("playButton");
  if (state().phase != rules::Phase::Running) return false;
  press("ffButton");
  return waitForResult();
}

bool Player::waitForResult(long long limitMs) {
  for (long long t = 0; t < limitMs; t += 50) {
    if (ctx().data.current.resultShowing) return true;
    driver_->wait(50);
  }
  return ctx().data.current.resultShowing;
}

}  // namespace zembrio::testing
