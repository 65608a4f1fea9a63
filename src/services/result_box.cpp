/*
 * Builds the won-level scene once and then animates it through a chain of timers and transitions.
 * play() resets the scene with hide(), slides the groups in and sets a timer for driveTruck(). On
 * a first completion the end of the drive calls dropCoins(), and each coin's fall ends in
 * coinLanded(), which raises the balance shown on the coin card; a replay ends with the drive. The
 * steps share the home positions recorded by create(), and coins change groups on the way, so
 * hide() must bring them back before the next run.
 */
#include "services/result_box.h"

#include <string>

#include "board/sprite_sheets.h"
#include "core/game_screen.h"
#include "engine/transition.h"
#include "services/services.h"

namespace zembrio::services {

// Needs ctx.screen, because the buttons take their places from its run controls. The groups are
// separate because the scene treats them differently: panel and buttons rise at different speeds,
// the coin stack comes from above, and only the drop group is masked.
void ResultBox::create(std::function<bool(const engine::TouchEvent&)> onNext,
                       std::function<bool(const engine::TouchEvent&)> onRetry) {
  if (created()) return;
  core::GameContext& ctx = ctx_;
  engine::Group& root = ctx.stage().rootGroup();
  const float W = ctx.W(), H = ctx.H();
  group_ = root.newGroup("resultBoxGroup");
  buttonGroup_ = root.newGroup("resultBoxButtonGroup");
  coinTransportGroup_ = root.newGroup("resultCoinTransportGroup");
  coinDropGroup_ = root.newGroup("resultCoinDropGroup");

  const float cx = W / 2, cy = H / 2 - ctx.S(80);
  panel_ = group_->newImageRect(ctx.sheets->imageFile("resultbox"), ctx.S(512), ctx.S(512));
  panel_->name = "resultbox";
  panel_->x = cx;
  panel_->y = cy;
  ctx.services->coinCard().setResultPanelPosition(cx, cy);
  auto tree = [&](const char* name, float y) {
    return ctx.sheets->newSprite(*group_, "treeSequenceData", "tree1", name, cx, y, ctx.gui.carScale);
  };
  // Made before the bank and the truck, so it lies behind them; tree1 and tree2 are made after the
  // truck and lie in front. The sequence given here holds until placeTrees() picks the set's own.
  tree3_ = tree("tree3", cy - ctx.S(105));
  bank_ = group_->newImageRect(ctx.sheets->imageFile("bankicon"), ctx.S(68), ctx.S(102));
  bank_->name = "bank";
  bank_->x = cx;
  bank_->y = cy - ctx.S(105);
  const engine::TextStyle style{ctx.gui.font, ctx.S(32)};
  moneyY_ = bank_->y - ctx.S(74);
  moneyTextShadow_ = group_->newText(" ", bank_->x + ctx.S(4), moneyY_ + ctx.S(4), style);
  moneyTextShadow_->setFillColor(0, 0, 0, 0.8f);
  moneyTextShadow_->name = "newmoneytextshadow";
  moneyText_ = group_->newText(" ", bank_->x, moneyY_, style);
  moneyText_->setFillColor(1, 0.85f, 0.1f);
  moneyText_->name = "newmoneytext";
  // The truck's home, 150 units left of the bank. It is kept in members because hide() returns
  // truck, shadow and coins to it after every run.
  carX_ = bank_->x - ctx.S(150);
  carY_ = bank_->y + ctx.S(86);
  carShadow_ = ctx.sheets->newSprite(*group_, "truckShadowSequenceData", "rightcargo0");
  carShadow_->name = "carshadow";
  carShadow_->xScale = carShadow_->yScale = ctx.gui.carScale;
  carShadow_->x = carX_;
  carShadow_->y = carY_;
  car_ = ctx.sheets->newSprite(*group_, "truckSequenceData", "redright");
  car_->name = "resultCar";
  car_->xScale = car_->yScale = ctx.gui.carScale;
  car_->x = carX_;
  car_->y = carY_;
  tree1_ = tree("tree1", H / 2 - ctx.S(50));
  tree2_ = tree("tree2", H / 2 - ctx.S(50));
  // Shown only while the photo of the panel is taken.
  frame_ = group_->newImageRect(ctx.sheets->imageFile("resultsframe"), ctx.S(512), ctx.S(512));
  frame_->name = "resultboxframe";
  frame_->x = cx;
  frame_->y = cy - ctx.S(28);
  frame_->isVisible = false;
  // The stack grows upwards with the index: coin 0 sits 27 units above carY_, coin 19 sits 217
  // above. dropCoins() relies on this when it takes the highest index first.
  for (int i = 0; i < kCoins; ++i) {
    auto coin = ctx.sheets->newSprite(*coinTransportGroup_, "cargoSequenceData", "coinright");
    coin->xScale = coin->yScale = ctx.gui.carScale;
    coin->x = carX_;
    coin->y = carY_ - ctx.S(17 + 10 * (i + 1));
    coin->name = "resultCoin";
    coins_[i] = coin;
  }
  core::GameScreen& screen = *ctx.screen;
  // A button in the place of a run control (or where that control stands on a default layout).
  auto button = [&](const char* table, const char* sequence, const char* name, const core::Control& place,
                    float fallbackX, float& homeY, std::function<bool(const engine::TouchEvent&)> onTouch) {
    auto b = ctx.sheets->newSprite(*buttonGroup_, table, sequence);
    b->name = name;
    b->xScale = b->yScale = ctx.gui.scaler;
    // A stored coordinate of 0 counts as "no place recorded" and selects the fallback.
    b->x = place.originalX != 0 ? place.originalX : fallbackX;
    // homeY refers to nextY_ or retryY_, so the resting height chosen here is the one hide()
    // restores later.
    homeY = place.originalY != 0 ? place.originalY : H - ctx.S(90);
    b->y = homeY;
    b->addTouchListener(std::move(onTouch));
    return b;
  };
  // The share buttons live in the button group, so they slide in with the others and stay up when
  // the scene group is hidden. Panel and frame must exist by now, since their handles are handed
  // over.
  share_.create(*buttonGroup_, group_, panel_, frame_,
                screen.playButton.originalX != 0 ? screen.playButton.originalX : W / 2,
                screen.playButton.originalY != 0 ? screen.playButton.originalY : H - ctx.S(90));
  nextButton_ = button("nextButtonSequenceData", "nextactive", "nextButton", screen.ffButton, W - ctx.S(90),
                       nextY_, std::move(onNext));
  retryButton_ = button("controlButtonSequenceData", "retryactive", "resultRetryButton", screen.stopButton,
                        W - ctx.S(250), retryY_, std::move(onRetry));
  // Must come last: created() is already true at this point, so hide() goes on to use the coins,
  // both buttons and their home heights.
  hide();
}

// The choice is a pure function of the set number, so a set shows the same scene at each win.
// Within either list the three index formulas never meet, so the three trees always differ. Set 7
// gives xA -115, xB 145, xC -115 and the trees tree11, tree9 and tree8.
ResultTrees resultTrees(int set) {
  // Two trees in front of the road, one behind it beside the bank; the hover world's sets
  // (29 to 40) grow its own kinds.
  static constexpr const char* kGreen[] = {"tree1", "tree2", "tree3", "tree4",
                                           "tree5", "tree8", "tree9", "tree11"};
  static constexpr const char* kHover[] = {"tree13", "tree14", "tree15", "tree16"};
  // Numbers outside 1 to 40 use the scene of set 1, which also keeps the remainders below from
  // going negative as list indices.
  const int s = set >= 1 && set <= 40 ? set : 1;
  ResultTrees t;
  t.xA = -(100.f + 15.f * static_cast<float>((s * 3) % 5));
  t.xB = 100.f + 15.f * static_cast<float>((s * 5) % 4);
  // Odd sets put the rear tree left of the bank, even sets right of it, 100 to 175 units away.
  t.xC = (s % 2 == 1 ? -1.f : 1.f) * (100.f + 15.f * static_cast<float>((s * 7) % 6));
  if (s >= 29) {
    // Set 30 has remainder 2 and gets tree15, tree16 and, wrapping round, tree13.
    t.a = kHover[s % 4], t.b = kHover[(s + 1) % 4], t.c = kHover[(s + 2) % 4];
  } else {
    t.a = kGreen[s % 8], t.b = kGreen[(s * 3 + 1) % 8], t.c = kGreen[(s * 5 + 2) % 8];
  }
  return t;
}

void ResultBox::placeTrees(int set) {
  const ResultTrees t = resultTrees(set);
  const float cx = panel_->x;
  tree1_->x = cx + ctx_.S(t.xA);
  tree2_->x = cx + ctx_.S(t.xB);
  tree3_->x = cx + ctx_.S(t.xC);
  tree1_->setSequence(t.a);
  tree2_->setSequence(t.b);
  tree3_->setSequence(t.c);
}

// Doubles as the reset between runs: whatever the last run moved, turned, masked or moved to
// another group returns to its starting state. It does not stop running transitions. Coin
// visibility is left to play(), which knows how many to show.
void ResultBox::hide() {
  if (!created()) return;
  for (auto* g : {&group_, &buttonGroup_, &coinTransportGroup_, &coinDropGroup_}) {
    (*g)->isVisible = false;
    (*g)->y = 0;
    (*g)->x = 0;
  }
  coinDropGroup_->clearMask();
  car_->x = carX_;
  car_->y = carY_;
  car_->rotation = 0;
  carShadow_->x = carX_;
  carShadow_->y = carY_;
  // The wheelie narrows the shadow; the truck's own xScale is never animated, so it serves as the
  // reference.
  carShadow_->xScale = car_->xScale;
  carShadow_->setSequence("rightcargo0");
  for (int i = 0; i < kCoins; ++i) {
    // Coins that fell now belong to the drop group. Inserting them in index order rebuilds the
    // stack with its original layering.
    coinTransportGroup_->insert(coins_[i]);
    coins_[i]->x = carX_;
    coins_[i]->y = carY_ - ctx_.S(17 + 10 * (i + 1));
    coins_[i]->setSequence("coinright");
  }
  moneyText_->isVisible = moneyTextShadow_->isVisible = false;
  nextButton_->y = nextY_;
  retryButton_->y = retryY_;
}

void ResultBox::play(int coins, bool firstCompletion, int oldMoney, const std::string& truckColour,
                     bool flagPole) {
  if (!created()) return;
  // Kept in a member because driveTruck() reads it only when the timer fires.
  flagPole_ = flagPole;
  core::GameContext& ctx = ctx_;
  engine::Scheduler& sched = ctx.scheduler();
  hide();
  const float H = ctx.H();
  nextButton_->setSequence("nextactive");
  retryButton_->setSequence("retryactive");
  // An empty colour leaves the sequence of the last run, or the red one from create(). "blue"
  // becomes "blueright".
  if (!truckColour.empty()) car_->setSequence(truckColour + "right");
  placeTrees(ctx.data.menu.setNumber);
  // The order of this list is the layering: the last group raised, the drop group, ends up on top.
  for (auto* g : {&group_, &buttonGroup_, &coinTransportGroup_, &coinDropGroup_}) {
    (*g)->toFront();
    (*g)->isVisible = true;
  }
  group_->y = H;
  buttonGroup_->y = H;
  // The stack waits one screen height above. Only a first completion brings it down, so on a
  // replay the coins stay out of sight although they are marked visible.
  coinTransportGroup_->y = -H;
  // At most kCoins sprites stand for the payment. With 35 coins and an old balance of 100, 20 are
  // shown and the card starts at 115; the 20 landings then count it from 116 to 135.
  const int shown = coins < kCoins ? coins : kCoins;
  // The card counts the coins up as they land, to the balance the win has booked.
  if (firstCompletion) ctx.services->coinCard().setMoney(oldMoney + coins - shown);
  for (int i = 0; i < kCoins; ++i) coins_[i]->isVisible = i < shown;
  share_.hideButton();
  ctx.transitions.store("resultBoxScroller",
                        engine::to(sched, group_, {.y = 0}, 400, 0, engine::easing::outQuad));
  ctx.transitions.store("resultBoxButtonScroller",
                        engine::to(sched, buttonGroup_, {.y = 0}, 600, 0, engine::easing::outQuad));
  // The drop ends 1400 ms after the start, before the truck sets off at 1600, so the coins lie on
  // the bed by then.
  if (firstCompletion) {
    ctx.transitions.store(
        "coinDropper", engine::to(sched, coinTransportGroup_, {.y = 0}, 1000, 400, engine::easing::inQuad));
  }
  // The truck sets off once the panel stands.
  ctx.timers.store("cashCarMoverStarter", sched.performWithDelay(1600, [this, firstCompletion, shown, coins,
                                                                        oldMoney](const engine::TimerEvent&) {
    driveTruck(firstCompletion, shown, coins, oldMoney);
  }));
}

// Truck and shadow move as separate sprites and need equal distance, time, delay and easing to
// stay together. The same holds for the coin stack on a first completion.
void ResultBox::driveTruck(bool firstCompletion, int shown, int coins, int oldMoney) {
  core::GameContext& c = ctx_;
  engine::Scheduler& s = c.scheduler();
  const float bankX = bank_->x;
  if (flagPole_ && c.screen && c.screen->hud.flagPole) c.screen->flagPoleResultAnim();
  share_.truckSetOff(firstCompletion);
  if (!firstCompletion) {
    // A replay pays nothing: the truck drives on past the bank.
    c.timers.store("resultCarSoundDelayer", s.performWithDelay(700, [this](const engine::TimerEvent&) {
      ctx_.services->playSound("closeshavesound");
    }));
    c.transitions.store("cashCarMover",
                        engine::to(s, car_, {.x = bankX + c.S(130)}, 1400, 200, engine::easing::inOutQuad));
    c.transitions.store("cashCarShadowMover", engine::to(s, carShadow_, {.x = bankX + c.S(130)}, 1400, 200,
                                                         engine::easing::inOutQuad));
    // Every other replay or so, a wheelie on the way.
    if (c.randomInt(0, 1) == 1) {
      // The truck tips up from 200 to 500 ms, holds until 900 and comes down by 1600, just as the
      // drive ends. The starting height and shadow width are read first because the second half
      // returns to them.
      const float y = car_->y, shadowScale = carShadow_->xScale;
      c.transitions.store("cashCarRotator1", engine::to(s, car_, {.y = y - c.S(12), .rotation = -40}, 300,
                                                        200, engine::easing::inOutQuad));
      c.transitions.store("cashCarRotator2",
                          engine::to(s, car_, {.y = y, .rotation = 0}, 700, 900, engine::easing::inQuad));
      c.transitions.store("cashCarShadowRotator1", engine::to(s, carShadow_, {.xScale = 0.8f * shadowScale},
                                                              300, 200, engine::easing::inOutQuad));
      c.transitions.store("cashCarShadowRotator2", engine::to(s, carShadow_, {.xScale = shadowScale}, 700,
                                                              900, engine::easing::inQuad));
    }
    return;
  }
  // The stack moves as a group from x 0, so it gets the distance and not the target: 64 + 150 =
  // 214 units from the truck's home.
  const float delta = bankX + c.S(64) - car_->x;
  c.transitions.store("cashCarMover",
                      engine::to(s, car_, {.x = bankX + c.S(64)}, 800, 200, engine::easing::inOutQuad));
  c.transitions.store("cashCarShadowMover",
                      engine::to(s, carShadow_, {.x = bankX + c.S(64)}, 800, 200, engine::easing::inOutQuad));
  // The coins' transition carries the callback, so dropping begins when the stack has arrived,
  // 1000 ms after the truck set off.
  c.transitions.store("cashMover",
                      engine::to(s, coinTransportGroup_, {.x = delta}, 800, 200, engine::easing::inOutQuad,
                                 [this, shown, coins, oldMoney] { dropCoins(shown, coins, oldMoney); }));
}

// The coins leave the stack from the top, fly over the bank and drop into it.
void ResultBox::dropCoins(int shown, int coins, int oldMoney) {
  core::GameContext& c = ctx_;
  const float bx = bank_->x, by = bank_->y;
  // The bank's outline hides each coin as it falls in through the slot.
  if (c.screen) {
    coinDropGroup_->setMask(c.screen->houseMasks["red"]);
    coinDropGroup_->maskX = bx;
    coinDropGroup_->maskY = by - c.S(66);
    coinDropGroup_->maskScaleX = coinDropGroup_->maskScaleY = c.gui.scaler;
  }
  c.services->playSound("viuhsound");
  // Starts are 100 ms apart. With 20 coins the top one waits 100 ms and the bottom one 2000 ms,
  // and after 300 ms of flight and 400 ms of fall the last lands at 2700 ms.
  for (int n = shown; n >= 1; --n) {
    auto coin = coins_[n - 1];
    auto fall = [this, coin, n, coins, oldMoney] {
      coin->setSequence("coindown");
      // Only the drop group carries the mask, so the coin moves there for the fall. That group
      // stands at 0, 0, hence bank coordinates can be used directly.
      coinDropGroup_->insert(coin);
      coin->x = bank_->x;
      coin->y = bank_->y - ctx_.S(90);
      ctx_.transitions.append(engine::to(
          ctx_.scheduler(), coin, {.x = bank_->x + ctx_.S(1), .y = bank_->y + ctx_.S(10)}, 400, 0,
          engine::easing::outQuad,
          [this, coin, n, coins, oldMoney] { coinLanded(coin, n, coins, oldMoney); }));
    };
    // The stack rides in the transport group: fly to the slot in the coin's own space.
    c.transitions.append(engine::to(c.scheduler(), coin,
                                    {.x = bx + c.S(16) - coinTransportGroup_->x, .y = by - c.S(90) - coinTransportGroup_->y},
                                    300, (shown - n + 1) * 100, engine::easing::outQuad, fall));
  }
}

void ResultBox::coinLanded(const engine::Handle<engine::Sprite>& coin, int n, int coins, int oldMoney) {
  core::GameContext& c = ctx_;
  coin->isVisible = false;
  // With 20 coins the sound plays for 18, 15, 12, 9, 6, 3 and 1, so the last landing is always
  // heard.
  if (n % 3 == 0 || n == 1) c.services->playSound("smallsuccesssound");
  CoinCard& card = c.services->coinCard();
  card.setMoney(oldMoney + (coins - n + 1));
  for (auto* t : {&card.moneyCount, &card.moneyCountShadow}) {
    (*t)->xScale = (*t)->yScale = 1.2f;
    c.transitions.append(
        engine::to(c.scheduler(), *t, {.xScale = 1, .yScale = 1}, 90, 0, engine::easing::inOutQuad));
  }
  // Coins land from the highest n down, so n == 1 is the last one. Clearing the mask or showing
  // the amount earlier would disturb coins still falling.
  if (n != 1) return;
  coinDropGroup_->clearMask();
  card.setLevelsCompleted(c.data.progress.numberOfLevelsCompleted);
  const std::string text = " +$" + std::to_string(coins);
  moneyText_->setText(text);
  moneyTextShadow_->setText(text);
  moneyText_->isVisible = moneyTextShadow_->isVisible = true;
  // The fade of an earlier win left both texts at alpha 0 and raised, so alpha and height are set
  // afresh.
  moneyText_->alpha = 1;
  moneyTextShadow_->alpha = 0.8f;
  moneyText_->y = moneyY_;
  moneyTextShadow_->y = moneyY_ + c.S(4);
  engine::Scheduler& sc = c.scheduler();
  c.transitions.append(engine::to(sc, moneyText_, {.y = moneyY_ - c.S(30)}, 500, 0, engine::easing::outQuad));
  // The shadow starts 4 units below the text and ends at -26 against -30, which keeps the offset
  // while both rise.
  c.transitions.append(
      engine::to(sc, moneyTextShadow_, {.y = moneyY_ - c.S(26)}, 500, 0, engine::easing::outQuad));
  c.transitions.append(engine::to(sc, moneyText_, {.alpha = 0}, 100, 400));
  c.transitions.append(engine::to(sc, moneyTextShadow_, {.alpha = 0}, 100, 350));
}

}  // namespace zembrio::services
