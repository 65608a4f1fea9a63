// What the map is drawn on: the island ground with the road to the headquarters, the strip
// into the hover world and the grass after the last island; the drifting sky, sea and
// clouds; and the trees.
#include <array>
#include <cmath>

#include "board/sprite_sheets.h"
#include "screens/main_menu.h"

namespace zembrio::screens {

namespace {

// Names of the four corner tiles of an island, as sequences of menuIslandSequenceData. The middle
// tiles are not listed because they depend only on whether the page is a hover page.
struct Corners {
  const char *upLeft, *upRight, *downLeft, *downRight;
};

// Each island's own coastline, pages 1 to 10.
constexpr std::array<Corners, 10> kCorners = {{
    {"upleft1", "upright1", "downleft1", "downright1"},
    {"upleft2", "upright2", "downleft2", "downright2"},
    {"upleft3", "upright3", "downleft3", "downright3"},
    {"upleft2", "upright2", "downleft3", "downright3"},
    {"upleft1", "upright2", "downleft2", "downright1"},
    {"upleft2", "upright3", "downleft3", "downright2"},
    {"upleft2", "upright1", "downleft1", "downright2"},
    {"upleft1futu", "upright1futu", "downleft1futu", "downright1futu"},
    {"upleft2futu", "upright1futu", "downleft2futu", "downright1futu"},
    {"upleft2futu", "upright2futu", "downleft2futu", "downright2futu"},
}};

}  // namespace

// Builds the two strips and the clouds directly on the stage's root group, outside the map groups,
// so they do not move when the map changes page.
void MainMenu::createSkyAndOcean() {
  engine::Group& root = ctx_.stage().rootGroup();
  // Whole tiles side by side rather than one rectangle with a repeating fill: the software
  // renderer mishandles some partial repeats, and four tiles a strip cost nothing.
  const float tile = S(256);
  // One tile more than the width needs, which leaves room for a shift of up to a whole tile: a
  // width of three tiles gives four.
  const int count = static_cast<int>(std::ceil(W() / tile)) + 1;
  // The tiles are made without an x of their own; applyOffsets() is called below once both strips
  // exist.
  auto strip = [&](const char* id, float y, const char* name) {
    auto g = root.newGroup(name);
    g->y = y;
    const std::string file = ctx_.sheets->imageFile(id);
    for (int k = 0; k < count; ++k) g->newImageRect(file, tile, tile);
    return g;
  };
  sky_ = strip("oceanup", S(128), "skyRectangle");
  ocean_ = strip("oceandown", H() - S(128), "oceanRectangle");
  skyOffset_ = oceanOffset_ = skyStart_ = oceanStart_ = 0;
  applyOffsets();

  // Two or three clouds start around the middle of the screen, two more 0.8 widths further right
  // and two at 1.2, so that new ones keep drifting in from the right. That makes six or seven in
  // total.
  clouds_.clear();
  spawnCloud(0);
  spawnCloud(0);
  if (ctx_.randomInt(0, 1) == 1) spawnCloud(0);
  spawnCloud(0.8f * W());
  spawnCloud(0.8f * W());
  spawnCloud(1.2f * W());
  spawnCloud(1.2f * W());
}

void MainMenu::spawnCloud(float shift) {
  const int kind = ctx_.randomInt(1, 3);
  Cloud c;
  // Between 0.012 and 0.12 scaled units, taken off x at each step of menuFrameUpdate(), so clouds
  // drift at clearly different speeds.
  c.velocity = ctx_.gui.scaler * static_cast<float>(ctx_.randomInt(4, 40)) * 0.003f;
  // Gives a scale from 0.9 to 1.4 in steps of a tenth; the cast comes before the division to keep
  // the fraction.
  const float scale = static_cast<float>(ctx_.randomInt(9, 14)) / 10;
  c.image = ctx_.stage().rootGroup().newImageRect(ctx_.sheets->imageFile("cloud" + std::to_string(kind)),
                                                  S(128), S(128));
  c.image->name = "cloud";
  c.image->xScale = c.image->yScale = scale;
  c.image->x = W() / 2 + S(static_cast<float>(ctx_.randomInt(-300, 300))) + shift;
  const int top = static_cast<int>(S(60)), bottom = static_cast<int>(H() / 2 - S(280));
  // On a low screen the lower bound can fall above the upper one. With S(v) equal to v and a
  // height of 640, bottom is 40 and top is 60; the max then gives the range 60 to 60 instead of a
  // reversed one.
  c.image->y = static_cast<float>(ctx_.randomInt(top, std::max(top, bottom)));
  clouds_.push_back(c);
}

// Lays the ground tiles of all pages into menuCities_. It has to run before plantMenuTrees(),
// which relies on terrainEnd_.
void MainMenu::createIslandTerrain() {
  const float y0 = std::floor(H() / 2 - S(112));
  const float y1 = y0 + S(255);  // the rows overlap by one unit; the lower row lies over the upper
  auto tile = [&](const char* sequence, float x, float y) {
    auto t = ctx_.sheets->newSprite(*menuCities_, "menuIslandSequenceData", sequence);
    t->xScale = t->yScale = ctx_.gui.scaler;
    t->x = x;
    t->y = y;
  };
  for (int p = 1; p <= core::kMenuPages; ++p) {
    // Hover pages start one screen width later, which leaves a gap for the strip after page 7. If
    // page 8 is a hover page, it begins at 8 widths and not at 7.
    const float x0 = static_cast<float>(p - 1) * W() + (hover(p) ? W() : 0);
    const float left = x0 + S(128), centre = x0 + S(384), right = x0 + S(640);
    if (p == 1) {
      // Three tiles carry the road to the left of the first island, centred at -128, -384 and -640
      // units, so they reach from the island's edge to 768 units out.
      for (int j = 1; j <= 3; ++j) tile("roadup", left - S(256) * j, y0);
      for (int j = 1; j <= 3; ++j) tile("roaddown", left - S(256) * j, y1);
    } else if (p == 7) {
      // Two road tiles and then one transition tile, in order from left to right, lead from the
      // last road island towards the hover world.
      const std::array<const char*, 3> up = {"roadup", "roadup", "fututransup"};
      const std::array<const char*, 3> down = {"roaddown", "roaddown", "fututransdown"};
      for (int j = 1; j <= 3; ++j) tile(up[j - 1], right + S(256) * j, y0);
      for (int j = 1; j <= 3; ++j) tile(down[j - 1], right + S(256) * j, y1);
    } else if (p == 10) {
      for (int j = 1; j <= 3; ++j) tile("grassfutuup", right + S(256) * j, y0);
      for (int j = 1; j <= 3; ++j) tile("grassfutudown", right + S(256) * j, y1);
    }
    const Corners& c = kCorners[p - 1];
    tile(c.upLeft, left, y0);
    tile(hover(p) ? "upcenterfutu" : "upcenter", centre, y0);
    tile(c.upRight, right, y0);
    tile(c.downLeft, left, y1);
    tile(hover(p) ? "downcenterfutu" : "downcenter", centre, y1);
    tile(c.downRight, right, y1);
  }
  // The number of ground tiles is also the position just above them in the group, where the back
  // trees are inserted.
  terrainEnd_ = menuCities_->numChildren();
}

// Plants one tree behind and one in front of the road on each of 11 screens: the ten pages plus
// the strip, which is the eighth. The later pages are therefore one screen further on, as in
// createIslandTerrain().
void MainMenu::plantMenuTrees() {
  const float base = H() / 2 + S(10);
  const int spread = static_cast<int>(0.41f * W());
  for (int s = 1; s <= 11; ++s) {
    const bool strip = s == 8;
    const bool hoverOnly = s == 9 || s == 10;
    auto plant = [&](engine::Group& parent, float y) {
      const int number = hoverOnly ? ctx_.randomInt(13, 16) : ctx_.randomInt(1, 16);
      auto tree = ctx_.sheets->newSprite(parent, "treeSequenceData", "tree" + std::to_string(number));
      tree->name = "menuTree";
      tree->xScale = tree->yScale = ctx_.gui.carScale;
      // Trees stay within 0.41 widths of the middle of their screen. For screen 8 that is 7.5
      // widths give or take 0.41, so none is centred near a screen's edge.
      tree->x = (static_cast<float>(s) - 0.5f) * W() + static_cast<float>(ctx_.randomInt(-spread, spread));
      tree->y = y;
      return tree;
    };
    // The back tree stands over the ground and under the cities.
    auto back =
        plant(*menuCities_,
              base - S(static_cast<float>(strip ? ctx_.randomInt(90, 100) : ctx_.randomInt(180, 210))));
    // The index goes up with each tree, so it keeps pointing just past the ground and the back
    // trees already planted.
    menuCities_->insert(terrainEnd_++, back);
    plant(*menuCitySigns_,
          base + S(static_cast<float>(strip ? ctx_.randomInt(30, 40) : ctx_.randomInt(100, 150))));
  }
}

// Moves sky, sea and clouds one step on every second frame: odd counts do the work, even ones
// return early.
void MainMenu::menuFrameUpdate() {
  if (torn_) return;
  ++frameCounter_;
  if (frameCounter_ % 2 == 0) return;
  // Keeps the counter small. It restarts on the odd count 5001, and that frame still does its
  // step.
  if (frameCounter_ > 5000) frameCounter_ = 0;
  // Taking off 1 instead of setting 0 keeps the fraction, so the strip does not jerk when it
  // wraps. The sea moves three times as fast as the sky.
  if (skyOffset_ >= 1) skyOffset_ -= 1;
  skyOffset_ += 0.0015f;
  if (oceanOffset_ >= 1) oceanOffset_ -= 1;
  oceanOffset_ += 0.0045f;
  applyOffsets();
  const bool scrolling = ctx_.data.menu.scrollActive;
  const float leftEdge = -S(128), reentry = W() + S(128);
  for (Cloud& c : clouds_) {
    engine::Image* image = c.image.get();
    if (!image) continue;
    image->x -= c.velocity;
    // While the map is being scrolled a cloud that has left the screen goes on drifting, and it
    // re-enters on the right at the first step after the scrolling ends.
    if (image->x < leftEdge && !scrolling) image->x = reentry;
  }
}

// Sets the sky alone; the sea keeps its offset, and the frame updates go on from the new value.
void MainMenu::setSkyTextureOffset(float offset) {
  skyOffset_ = offset;
  applyOffsets();
}

// Returns a fresh list, so adding or removing entries in it does not change the menu's own clouds.
std::vector<MainMenu::CloudSprite> MainMenu::cloudSprites() const {
  std::vector<CloudSprite> out;
  for (const Cloud& c : clouds_) out.push_back({c.image, c.velocity});
  return out;
}

}  // namespace zembrio::screens
