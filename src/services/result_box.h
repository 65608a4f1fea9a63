// The result box: the panel over the greyed board after a won level, a bank between trees,
// the truck of the last delivery driving to it (on a first completion with the level's coins
// on its bed, which then drop into the bank), the amount earned rising above the bank, and
// the next and retry buttons in the places of the run controls. Built once, hidden; each win
// plays it again from the same starting places.
#pragma once

#include <array>
#include <functional>

#include "core/context.h"
#include "engine/display.h"
#include "services/result_share.h"

namespace zembrio::services {

// The scene's trees for a set (`resultTreeX`, `resultTreeTypes`): x offsets from the panel's
// centre in design units and tree sequences, a and b in front of the road, c behind it.
struct ResultTrees {
  float xA = 0, xB = 0, xC = 0;
  const char* a = "tree1";
  const char* b = "tree1";
  const char* c = "tree1";
};
ResultTrees resultTrees(int set);

class ResultBox {
 public:
  static constexpr int kCoins = 20;

  explicit ResultBox(core::GameContext& ctx) : ctx_(ctx), share_(ctx) {}
  ResultBox(const ResultBox&) = delete;
  ResultBox& operator=(const ResultBox&) = delete;

  // `createResultBox`; does nothing when built already.
  void create(std::function<bool(const engine::TouchEvent&)> onNext,
              std::function<bool(const engine::TouchEvent&)> onRetry);
  bool created() const { return group_.alive(); }

  // The scene of one win, from its start (the title phase is the caller's): `coins` is the
  // level's coin value, paid now on a first completion.
  // `flagPole`: the run was at par in par mode, so the flag pole lands when the truck sets off.
  void play(int coins, bool firstCompletion, int oldMoney, const std::string& truckColour,
            bool flagPole = false);
  // Hides every group and puts the truck and the coins home.
  void hide();
  // The buttons are up (the scene itself hides while the share menu shows its picture).
  bool showing() const { return buttonGroup_.alive() && buttonGroup_->isVisible; }

  engine::Handle<engine::Sprite> nextButton() const { return nextButton_; }
  engine::Handle<engine::Sprite> retryButton() const { return retryButton_; }
  engine::Handle<engine::Text> moneyText() const { return moneyText_; }
  engine::Handle<engine::Group> group() const { return group_; }
  engine::Handle<engine::Image> frame() const { return frame_; }
  // The share button and its menu.
  ResultShare& share() { return share_; }

 private:
  void placeTrees(int set);
  void driveTruck(bool firstCompletion, int shown, int coins, int oldMoney);
  void dropCoins(int shown, int coins, int oldMoney);
  void coinLanded(const engine::Handle<engine::Sprite>& coin, int n, int coins, int oldMoney);

  core::GameContext& ctx_;
  engine::Handle<engine::Group> group_, buttonGroup_, coinTransportGroup_, coinDropGroup_;
  engine::Handle<engine::Image> panel_, bank_, frame_;
  engine::Handle<engine::Sprite> car_, carShadow_, tree1_, tree2_, tree3_, nextButton_, retryButton_;
  engine::Handle<engine::Text> moneyText_, moneyTextShadow_;
  std::array<engine::Handle<engine::Sprite>, kCoins> coins_;
  float carX_ = 0, carY_ = 0, moneyY_ = 0, nextY_ = 0, retryY_ = 0;
  bool flagPole_ = false;
  ResultShare share_;
};

}  // namespace zembrio::services
