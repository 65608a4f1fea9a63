// The level title banner and the board's drop-in: every board object starts one screen
// height above its place and falls in, each kind with its own delay, time and easing, while
// the banner slides in with the level's name. Touch comes back when the drop-in is over.
#include "board/level.h"
#include "core/game_screen.h"
#include "core/set_tables.h"
#include "engine/transition.h"

namespace zembrio::board {

using engine::easing::inOutQuad;
using engine::easing::inQuad;
using engine::easing::outCubic;
using engine::easing::outQuad;

// A set outside 1 to kSetCount gives an empty string. A set beyond the language's list of cities
// only loses the city, so the text then begins with the three spaces.
std::string Level::levelName() const {
  const int set = ctx_.data.menu.setNumber;
  if (set < 1 || set > core::kSetCount) return "";
  const auto& cities = ctx_.texts.setNames(ctx_.language);
  const std::string city = set <= static_cast<int>(cities.size()) ? cities[set - 1] : "";
  return city + "   " + std::string(core::kLevelSetNames[set - 1]) + "-" +
         std::to_string(ctx_.data.menu.activeLevelNumber);
}

// The check mark and the coin board with its texts exclude each other. isLevel is tested first so
// that levelsCompleted is not indexed with a number that is no level.
void Level::titleChecks() {
  core::LevelStartTitle& t = ctx_.screen->levelStartTitle;
  const int level = ctx_.data.current.level;
  const bool done = rules::isLevel(level) && ctx_.data.progress.levelsCompleted[level];
  t.check->isVisible = done;
  t.coinboard->isVisible = !done;
  t.coinboardText->isVisible = !done;
  t.coinboardTextShadow->isVisible = !done;
}

// The modes "top", "center" and "centerrotated" bring the banner in; any other string sends it
// away. Nothing happens while the set or level number is 0.
void Level::showLevelTitle(std::string_view mode) {
  core::GameData& data = ctx_.data;
  if (data.menu.activeLevelNumber == 0 || data.menu.setNumber == 0) return;
  core::GameScreen& screen = *ctx_.screen;
  // All three moves act on the same banner, so they stop before a new one starts; the second half
  // of the introduction, for one, would pull the banner away and hide it.
  for (const char* name : {"levelTitleStartMover", "levelTitleHideTrans", "levelTitleShowTrans"}) {
    ctx_.transitions.cancel(name);
  }
  titleChecks();
  auto& group = screen.levelStartTitleGroup;
  const bool center = mode == "center" || mode == "centerrotated";
  if (mode == "top" || center) {
    group->rotation = mode == "centerrotated" ? static_cast<float>(ctx_.randomInt(-5, 5)) : 0.0f;
    const std::string name = levelName();
    screen.levelStartTitle.titleText->setText(name);
    screen.levelStartTitle.titleTextShadow->setText(name);
    group->toFront();
    screen.levelStartTitle.box->setSequence(std::string(core::kLevelColors[data.menu.setNumber - 1]));
    group->isVisible = true;
    const float y =
        center ? 0.35f * ctx_.H() - s(80) : screen.levelStartTitleGroupOriginalY + ctx_.gui.bannerAdMargin;
    ctx_.transitions.store("levelTitleShowTrans", engine::to(ctx_.scheduler(), group, {.y = y}, 400, 0,
                                                             mode == "centerrotated" ? inQuad : outQuad));
    return;
  }
  // Hiding a banner that is not shown only stops its moves.
  if (!group->isVisible) return;
  core::GameScreen* sc = &screen;
  // The banner leaves upwards by one screen height from wherever it stands and is hidden only on
  // arrival. The fail cross gets its plain size back there, with its shadow 1 percent larger.
  ctx_.transitions.store(
      "levelTitleHideTrans",
      engine::to(ctx_.scheduler(), group, {.y = group->y - ctx_.H()}, 400, 0, inQuad, [sc] {
        sc->levelStartTitleGroup->isVisible = false;
        sc->levelStartTitle.failX->xScale = sc->levelStartTitle.failX->yScale = 1;
        sc->levelStartTitle.failXShadow->xScale = sc->levelStartTitle.failXShadow->yScale = 1.01f;
      }));
}

// The banner slides in for 1000 ms, rests for 1100 and leaves in 400. As animateBoardIn calls this
// after 600 ms, it arrives at about 1600, leaves at 2700 and is hidden at 3100.
void Level::introduceLevelTitle() {
  core::GameScreen& screen = *ctx_.screen;
  titleChecks();
  const std::string name = levelName();
  screen.levelStartTitle.titleText->setText(name);
  screen.levelStartTitle.titleTextShadow->setText(name);
  auto& group = screen.levelStartTitleGroup;
  group->rotation = 0;
  group->y = screen.levelStartTitleGroupOriginalY - ctx_.H();
  group->toFront();
  const int set = ctx_.data.menu.setNumber;
  if (set >= 1 && set <= core::kSetCount) {
    screen.levelStartTitle.box->setSequence(std::string(core::kLevelColors[set - 1]));
  }
  group->isVisible = true;
  core::GameContext* ctx = &ctx_;
  ctx_.transitions.store(
      "levelTitleStartMover",
      engine::to(ctx_.scheduler(), group,
                 {.y = screen.levelStartTitleGroupOriginalY + ctx_.gui.bannerAdMargin}, 1000, 0, outQuad,
                 [ctx] {
                   // Stored under the same name as the slide in, so that cancelling
                   // "levelTitleStartMover" reaches whichever half is under way.
                   auto& g = ctx->screen->levelStartTitleGroup;
                   ctx->transitions.store(
                       "levelTitleStartMover",
                       engine::to(ctx->scheduler(), g, {.y = g->y - ctx->H()}, 400, 1100, inQuad,
                                  [ctx] { ctx->screen->levelStartTitleGroup->isVisible = false; }));
                 }));
}

// Expects a board freshly built one screen height up, and runs once for it: several targets are
// the present height plus H, so a second run would send those pieces a screen too low.
void Level::animateBoardIn() {
  core::GameContext& ctx = ctx_;
  engine::Scheduler& scheduler = ctx.scheduler();
  const float H = ctx.H();
  ctx.data.current.uiactive = false;
  core::GameContext* c = &ctx;
  Level* self = this;
  ctx.timers.store("levelTitleTimer", scheduler.performWithDelay(600, [self](const engine::TimerEvent&) {
    self->introduceLevelTitle();
  }));

  dropIn_.prune();
  // R is drawn once, so houses and drop points land together at 900 + R ms; r() draws anew for
  // each crate, tree, vehicle and drop point help.
  const int R = ctx.randomInt(0, 200);
  auto r = [&] { return ctx.randomInt(0, 200); };

  for (Placed& piece : shadowTiles_) {
    piece.sprite->alpha = 0;
    // Shadows do not fall: they jump to their place unseen and fade in from 390 ms, just before
    // the first falling ground lands at 400.
    piece.sprite->y += H;
    move_(piece.sprite, {.alpha = 1}, 300, 390, engine::easing::linear);
  }

  for (int cell = 1; cell <= 121; ++cell) {
    TileView& tile = tiles_[cell];
    if (!tile.sprite) continue;
    tile.sprite->toFront();
    if (tile.material == "grass2") {
      tile.sprite->y += H;
    } else if (tile.house) {
      move_(tile.sprite, {.y = tile.originalY}, 400, 0, outQuad);
      HouseView& house = *tile.house;
      auto sprite = house.sprite.sprite;
      const float restY = house.sprite.originalY;
      const float xs = sprite->xScale, ys = sprite->yScale;
      // y grows downwards, so adding up10 presses the house below its rest and subtracting up30
      // lifts it above. With R = 100 the house lands at about 1000 ms, is squashed at 1120, lifted
      // at 1380 and settled at 1510.
      const float up10 = s(10), up30 = s(30);
      // Lands, squashes, stretches up and settles.
      move_(sprite, {.y = restY}, 700 + R, 200, inQuad, [this, sprite, restY, xs, ys, up10, up30] {
        move_(sprite, {.y = restY + up10, .xScale = 1.2f * xs, .yScale = 0.9f * ys}, 120, 0, outCubic,
              [this, sprite, restY, xs, ys, up30] {
                move_(sprite, {.y = restY - up30, .xScale = xs, .yScale = ys}, 200, 60, inOutQuad,
                      [this, sprite, restY] { move_(sprite, {.y = restY}, 120, 10, inQuad); });
              });
      });
    } else if (tile.material == "road") {
      move_(tile.sprite, {.y = tile.originalY}, 400, 100, outQuad);
    } else {
      move_(tile.sprite, {.y = tile.originalY}, 400, 0, outQuad);
    }

    if (tile.groundCargoTexture) {
      auto crate = tile.groundCargoTexture.sprite;
      // Here originalY is the starting height, unlike a house's. With r() = 50 the crate lands at
      // about 1150 ms, is flattest at 1250 and has its shape back at 1500.
      const float restY = tile.groundCargoTexture.originalY + H;
      const float xs = crate->xScale, ys = crate->yScale, down11 = s(11);
      move_(crate, {.y = restY}, 900 + r(), 200, inQuad, [this, crate, restY, xs, ys, down11] {
        move_(crate, {.y = restY + down11, .xScale = 1.1f * xs, .yScale = 0.7f * ys}, 100, 0, outQuad,
              [this, crate, restY, xs, ys] {
                move_(crate, {.y = restY, .xScale = xs, .yScale = ys}, 200, 50, inOutQuad);
              });
      });
    }
    if (tile.treeSprite)
      move_(tile.treeSprite.sprite, {.y = tile.treeSprite.originalY + H}, 900 + r(), 200, inQuad);
    if (tile.buttonBaseTexture) {
      // Base and top share one resting height: the base lands at 500 ms, and the top comes down on
      // it at 1000.
      const float restY = tile.buttonBaseTexture.originalY + H;
      move_(tile.buttonBaseTexture.sprite, {.y = restY}, 400, 100, outQuad);
      move_(tile.buttonTexture.sprite, {.y = restY}, 700, 300, outQuad);
    }
    if (tile.dropPoint) {
      DropPointView& dp = *tile.dropPoint;
      move_(dp.sprite, {.y = tile.sprite->y + H}, 700 + R, 200, outQuad);
      if (ctx.flags.releaseMode) {
        dp.moveTimer = engine::timerFor(
            dp.sprite, 1500,
            [self, cell](const engine::TimerEvent&) {
              // Finds the drop point again by its cell at each tick, as it may have been removed
              // since the timer was made.
              if (self->tiles_[cell].dropPoint) self->bobDropPoint(*self->tiles_[cell].dropPoint);
            },
            0);
      }
    }
  }

  for (int cell = 1; cell <= 121; ++cell) {
    TileView& tile = tiles_[cell];
    if (!tile.dropPointHelp) continue;
    move_(tile.dropPointHelp.sprite, {.x = tile.originalX, .y = tile.originalY - s(12)}, 900 + r(), 800,
          inQuad);
  }
  for (VehicleView& v : cars_) move_(v.group, {.y = v.group->y + H}, 500 + r(), 400, outQuad);

  // Vehicles land between 900 and 1100 ms, so touch returns just after the last of them; houses,
  // trees and the drop point help may still be moving.
  ctx.timers.store("ActivateUiTimer", scheduler.performWithDelay(1110, [c](const engine::TimerEvent&) {
    c->data.current.uiactive = true;
    c->data.view = "game";
  }));
}

// Follow-up steps started from a callback come through here too, so the one dropIn_.cancelAll() in
// clearLevel stops the board's moves at whatever stage they are.
void Level::move_(const engine::Handle<engine::Node>& target, const engine::Props& props, engine::Millis time,
                  engine::Millis delay, engine::Easing easing, std::function<void()> done) {
  dropIn_.append(engine::to(ctx_.scheduler(), target, props, time, delay, easing, std::move(done)));
}

}  // namespace zembrio::board
