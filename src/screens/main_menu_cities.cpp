// The forty cities (one per level set), the islands' titles, and buying a set with coins.
#include <array>

#include "board/sprite_sheets.h"
#include "core/game.h"
#include "core/set_tables.h"
#include "engine/transition.h"
#include "rules/level_tables.h"
#include "screens/main_menu.h"
#include "services/services.h"

namespace zembrio::screens {

using engine::easing::outQuad;

namespace {
// Centre offsets of a page's four cities, left to right, before scaling. createMenuCities indexes
// them with k - 1, so their order is also the order of the set numbers on a page.
constexpr std::array<float, 4> kCityOffsets = {-238, -78, 82, 242};
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kBlack{0, 0, 0, 1};
}  // namespace

// Set numbers start at 1 and each set owns ten consecutive levels, so set 3 covers levels 21 to
// 30. The first level that is not done settles the answer.
bool MainMenu::setComplete(int set) const {
  for (int level = 10 * (set - 1) + 1; level <= 10 * set; ++level)
    if (!levelDone(level)) return false;
  return true;
}

// Perfect means complete, with every level's record between 1 and its par. A record equal to par
// passes, while a record of zero or less counts as no result and fails the set.
bool MainMenu::setPerfect(int set) const {
  const core::Progress& progress = ctx_.data.progress;
  for (int level = 10 * (set - 1) + 1; level <= 10 * set; ++level) {
    const int record = progress.levelRecord[level];
    if (!levelDone(level) || record <= 0 || record > rules::levelPar(level)) return false;
  }
  return true;
}

// Builds every page side by side in three shared groups, so a page is shown by moving the groups
// and not the single cities. With holdCurrentSetUnlit the city of menu.setNumber gets its unlit
// picture even when complete; updateStatus makes no such exception and lights it later.
void MainMenu::createMenuCities(bool holdCurrentSetUnlit) {
  core::GameData& data = ctx_.data;
  const std::string& textFont = ctx_.gui.textFont();
  const core::FontSizes& sizes = ctx_.gui.fonts;

  // The islands' titles.
  for (int p = 1; p <= core::kMenuPages; ++p) {
    const std::string title = " " + ctx_.text("chapterName" + std::to_string(p)) + " ";
    // Page 3 is centred 2.5 screen widths from the left. Pages for which hover() is true lie one
    // more width to the right, and the cities below add the same extra width so that they stay
    // under their title.
    const float x = W() * (static_cast<float>(p) - 0.5f) + (hover(p) ? W() : 0);
    const float y = H() / 2 - S(360);
    auto copy = newText(*menuChapterTexts_, title, x + S(4), y + S(4), textFont, S(sizes.menuTitleFontSize),
                        0, engine::TextStyle::Align::center);
    copy->fill = {0.12f, 0.25f, 0.35f, 0.8f};
    auto text = newText(*menuChapterTexts_, title, x, y, textFont, S(sizes.menuTitleFontSize), 0,
                        engine::TextStyle::Align::center);
    text->name = "menuPageTitle" + std::to_string(p);
    text->fill = kWhite;
    text->embossed = true;
    text->setEmbossColor(kBlack, kBlack);
  }

  const std::vector<std::string>& names = ctx_.texts.setNames(ctx_.language);
  for (int p = 1; p <= core::kMenuPages; ++p) {
    for (int k = 1; k <= 4; ++k) {
      // Sets are numbered from 1 across the pages: page 3, city 2 gives set 10. cities_ is indexed
      // by that number, while the colour and name tables start at 0 and need s - 1.
      const int s = 4 * (p - 1) + k;
      MenuCity& c = cities_[s];
      c.id = s;
      c.color = std::string(core::kLevelColors[s - 1]);
      const float x =
          W() / 2 + S(kCityOffsets[k - 1]) + W() * static_cast<float>(p - 1) + (hover(p) ? W() : 0);
      const float y = H() / 2 - S(118);
      const float signY = y + S(138);
      const bool complete = setComplete(s);
      c.isPerfect = setPerfect(s);

      const bool lit = complete && !(holdCurrentSetUnlit && s == data.menu.setNumber);
      c.image = ctx_.sheets->newSprite(*menuCities_,
                                       hover(p) ? "hoverLevelSetSequenceData" : "levelSetSequenceData",
                                       lit ? c.color + "on" : c.color);
      c.image->name = "city" + std::to_string(s);
      c.image->xScale = c.image->yScale = ctx_.gui.scaler;
      c.image->x = x;
      c.image->y = y;
      // Every city starts grey, and so does its sign below. showLockLook takes the grey away for
      // unlocked sets, so a locked city simply keeps what is set here.
      c.image->desaturation = 1;
      // Lights 1 to 9 fill a three by three grid row by row, and light 10 is a big one centred
      // beneath. Light 6, for example, has column index 5 % 3 = 2 and row index 5 / 3 = 1, which
      // puts it at offsets 17 and 1.
      for (int i = 1; i <= 10; ++i) {
        static constexpr std::array<float, 3> kColumns = {-17, 0, 17};
        static constexpr std::array<float, 3> kRows = {-13, 1, 15};
        auto light = ctx_.sheets->newSprite(*menuCities_, "cityLightSequenceData",
                                            i == 10 ? c.color + "big" : c.color);
        light->xScale = light->yScale = ctx_.gui.scaler;
        light->x = x + S(i == 10 ? 0 : kColumns[(i - 1) % 3]);
        light->y = y + S(i == 10 ? 32 : kRows[(i - 1) / 3]);
        // Light i stands for the set's i-th level, so light 4 of set 3 shows whether level 24 is
        // done.
        light->isVisible = levelDone(10 * (s - 1) + i);
        c.lights[i] = light;
      }
      c.lock = menuCities_->newImageRect(ctx_.sheets->imageFile("lock"), S(46), S(68));
      c.lock->x = x;
      c.lock->y = y + S(36);
      c.flag = menuCities_->newImageRect(ctx_.sheets->imageFile("flag"), S(64), S(64));
      c.flag->x = x;
      c.flag->y = y - S(68);
      c.flag->isVisible = false;

      c.citySign = ctx_.sheets->newSprite(
          *menuCitySigns_, hover(p) ? "hovercitySignSequenceData" : "citySignSequenceData", c.color);
      c.citySign->name = "citySign" + std::to_string(s);
      c.citySign->xScale = c.citySign->yScale = ctx_.gui.scaler;
      c.citySign->x = x;
      c.citySign->y = signY;
      c.citySign->desaturation = 1;
      // A language whose name list is shorter than the number of sets gives an empty sign instead
      // of a read past the end of the list.
      const std::string name = s <= static_cast<int>(names.size()) ? names[s - 1] : std::string();
      const float nameY = signY + S(16) + S(sizes.citySignYOffset);
      c.titleTextShadow = newText(*menuCitySigns_, name, x + S(2), nameY + S(2), textFont,
                                  S(sizes.citySignFontSize), S(216), engine::TextStyle::Align::center);
      c.titleTextShadow->fill = {0, 0, 0, 0.5f};
      c.titleText = newText(*menuCitySigns_, name, x, nameY, textFont, S(sizes.citySignFontSize), S(216),
                            engine::TextStyle::Align::center);
      c.titleText->name = "cityName" + std::to_string(s);
      c.titleText->fill = kWhite;
      c.coin = ctx_.sheets->newSprite(*menuCitySigns_, "cargoSequenceData", "coindown");
      // Kept beside the sprite because unlockSet shrinks the coin and needs this value to put it
      // back.
      c.coinScale = ctx_.gui.carScale;
      c.coin->xScale = c.coin->yScale = c.coinScale;
      c.coin->x = x - S(24);
      c.coin->y = signY + S(22);
      const std::string price = " " + std::to_string(levelSetCost(s));
      const float priceX = c.coin->x + S(70), priceY = c.coin->y - S(6);
      c.costTextShadow = newText(*menuCitySigns_, price, priceX + S(2), priceY + S(2), ctx_.gui.font, S(20),
                                 S(100), engine::TextStyle::Align::left);
      c.costTextShadow->fill = {0, 0, 0, 0.7f};
      c.costText = newText(*menuCitySigns_, price, priceX, priceY, ctx_.gui.font, S(20), S(100),
                           engine::TextStyle::Align::left);
      c.costText->name = "cityCost" + std::to_string(s);
      c.costText->fill = kWhite;

      // Has to follow the creation of the lock, coin, price, name, picture and sign, since it
      // changes all of them.
      showLockLook(c, data.progress.levelSetLocked[s]);
      c.image->addTouchListener([this, s](const engine::TouchEvent& e) { return cityTouched(s, e); });
      c.citySign->addTouchListener([this, s](const engine::TouchEvent& e) { return cityTouched(s, e); });
      c.flag->isVisible = data.progress.parMode() && c.isPerfect;
    }
  }
}

// The lock, coin and price share their place with the city's name, so exactly one of the two sides
// is visible. The grey is removed for an unlocked city but not put back for a locked one; that
// relies on createMenuCities having set it.
void MainMenu::showLockLook(MenuCity& c, bool locked) {
  for (auto n : {engine::Handle<engine::Node>(c.lock), engine::Handle<engine::Node>(c.coin),
                 engine::Handle<engine::Node>(c.costText), engine::Handle<engine::Node>(c.costTextShadow)})
    n->isVisible = locked;
  c.titleText->isVisible = c.titleTextShadow->isVisible = !locked;
  if (!locked) c.image->desaturation = c.citySign->desaturation = 0;
}

// Acts on the release of a tap alone. The scrollActive test matters for swipes that end over a
// city: menuBackgroundTouched sets the flag once the finger has moved more than 10 units, and
// without the test such a swipe could buy or open a set.
bool MainMenu::cityTouched(int set, const engine::TouchEvent& e) {
  const core::MenuState& menu = ctx_.data.menu;
  if (torn_ || openSetNumber_ != 0 || menu.enteringHq || menu.exitingHq ||
      e.phase != engine::TouchPhase::ended || menu.scrollActive || !menu.menuUIActive)
    return false;
  MenuCity& c = cities_[set];
  if (ctx_.data.progress.levelSetLocked[set]) {
    // Having exactly the price is enough. This is the one check of the balance, because unlockSet
    // subtracts the cost without looking again.
    if (ctx_.data.progress.money >= levelSetCost(set)) {
      unlockSet(c);
    } else {
      refuseUnlock(c);
    }
    return true;
  }
  closeSettingsFan();
  openLevelSet(set, false);
  return true;
}

// The money and the lock flag change at once, and the animation afterwards only alters the look.
// Leaving the menu halfway through the shrinking therefore does not undo the purchase.
void MainMenu::unlockSet(MenuCity& c) {
  core::Progress& progress = ctx_.data.progress;
  const int s = c.id;
  // Moves of 10 units or less shift these groups without setting scrollActive, so a tap can arrive
  // with the map slightly off its page. This puts it back in place.
  for (auto& g : {menuCities_, menuCitySigns_, menuChapterTexts_}) g->x = pageX(ctx_.data.menu.menuPage);
  progress.money -= levelSetCost(s);
  ctx_.services->coinCard().setMoney(progress.money);
  progress.levelSetLocked[s] = false;

  const int island = core::islandOfSet(s);
  // Only the first set bought on an island changes its icon. The new look is also written to
  // previousIslandStates, from which createIslandNavigator can start its next animation.
  if (!islandUnlocked_[island] && stars_[island]) {
    islandUnlocked_[island] = true;
    const std::string look = hover(island) ? "islandActiveFutu" : "islandActive";
    stars_[island]->setSequence(look);
    ctx_.data.menu.previousIslandStates[island] = look;
    // Stops a pulse still running from an earlier purchase, so that two tweens do not pull at the
    // icon scales together.
    iconScaler_.cancel();
    stars_[island]->xScale = stars_[island]->yScale = 1.5f * iconScale_;
    iconScaler_ = engine::to(ctx_.scheduler(), stars_[island], {.xScale = iconScale_, .yScale = iconScale_},
                             300, 0, outQuad);
  }

  // The lock goes away whatever else the menu cancels meanwhile.
  engine::Scheduler& sch = ctx_.scheduler();
  // Scales are taken relative to the node's current size, so a node at 0.8 goes to 0.08 while it
  // fades out. These tweens are not put into transitions_.
  auto shrink = [&](engine::Handle<engine::Node> n, std::function<void()> done = {}) {
    engine::to(sch, n, {.xScale = n->xScale * 0.1f, .yScale = n->yScale * 0.1f, .alpha = 0}, 300, 0, outQuad,
               std::move(done));
  };
  shrink(c.costText);
  shrink(c.costTextShadow);
  shrink(c.coin);
  // The lock's scale has to be read before its own shrink starts. The coin is already shrinking by
  // now, so its size comes from the stored field.
  const float lockScale = c.lock->xScale, coinScale = c.coinScale;
  // The callback finds the city again by set number. It hides the four nodes first and then
  // restores their scale and alpha unseen, so that a later showLockLook can show them at full
  // size.
  shrink(c.lock, [this, s, lockScale, coinScale] {
    MenuCity& city = cities_[s];
    showLockLook(city, false);
    city.lock->xScale = city.lock->yScale = lockScale;
    city.coin->xScale = city.coin->yScale = coinScale;
    for (auto n :
         {engine::Handle<engine::Node>(city.lock), engine::Handle<engine::Node>(city.coin),
          engine::Handle<engine::Node>(city.costText), engine::Handle<engine::Node>(city.costTextShadow)})
      n->alpha = 1;
    city.costText->xScale = city.costText->yScale = city.costTextShadow->xScale =
        city.costTextShadow->yScale = 1;
  });
  playSound("bigsuccesssound");
  // The flow writes the save on this event; with nobody listening the menu writes it itself.
  if (!group_->dispatchEvent("saveGame") && ctx_.game) ctx_.game->saveGame();
}

// Changes nothing in the progress. The lock and the coin card's coin and amount swell and settle,
// which points at both the price and the balance.
void MainMenu::refuseUnlock(MenuCity& c) {
  playSound("rejectsound");
  engine::Scheduler& s = ctx_.scheduler();
  services::CoinCard& card = ctx_.services->coinCard();
  // The start size comes from the normal size and not from the current one, so quick repeated taps
  // restart the pulse instead of making it grow. The lock jumps to 1.6 and returns to 1 each time.
  auto pulse = [&](const char* name, engine::Handle<engine::Node> n, float normal, float factor) {
    transitions_.cancel(name);
    n->xScale = n->yScale = normal * factor;
    transitions_.store(name, engine::to(s, n, {.xScale = normal, .yScale = normal}, 300, 0, outQuad));
  };
  pulse("lockPulse", c.lock, 1, 1.6f);
  pulse("coinPulse", card.licenseCoin, card.licenseCoinScale, 1.5f);
  pulse("moneyPulse", card.moneyCount, 1, 1.5f);
  pulse("moneyShadowPulse", card.moneyCountShadow, 1, 1.5f);
}

// Redraws the islands and cities of a range of pages from new completion flags. The range is cut
// to the existing pages, so 0 to 99 means all of them, and a range whose first page lies after its
// last redraws nothing but still returns true.
bool MainMenu::updateStatus(int firstPage, int lastPage, const core::PerLevel<bool>& completedFlags) {
  completed_ = completedFlags;
  firstPage = std::max(firstPage, 1);
  lastPage = std::min(lastPage, core::kMenuPages);
  for (int p = firstPage; p <= lastPage; ++p) {
    updateIslandIcon(p, false);
    // Page 3 owns sets 9 to 12, the same numbering that createMenuCities uses.
    for (int s = 4 * p - 3; s <= 4 * p; ++s) {
      MenuCity& c = cities_[s];
      for (int i = 1; i <= 10; ++i) {
        c.lights[i]->setSequence(i == 10 ? c.color + "big" : c.color);
        c.lights[i]->isVisible = levelDone(10 * (s - 1) + i);
      }
      c.image->setSequence(setComplete(s) ? c.color + "on" : c.color);
      c.citySign->setSequence(c.color);
      showLockLook(c, ctx_.data.progress.levelSetLocked[s]);
    }
  }
  return true;
}

// Applies the current par mode to the flags. It uses the isPerfect values stored when the cities
// were built and does not compare the records again.
bool MainMenu::refreshCitySelection() {
  const bool parMode = ctx_.data.progress.parMode();
  for (int s = 1; s <= core::kSetCount; ++s) cities_[s].flag->isVisible = parMode && cities_[s].isPerfect;
  return true;
}

}  // namespace zembrio::screens
