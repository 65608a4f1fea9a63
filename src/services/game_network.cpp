/*
 * Signs the player in to the platform's game network, turns its answers into login state and
 * achievement flags, and reports achievements and the Apple leaderboard score back. signIn starts
 * one of two listener chains: on Apple the init answer loads the stored score, whose answer loads
 * the achievements; elsewhere a good login loads them directly. Both chains end in chapterTest,
 * which reports what the save has earned and the flags do not yet show. Login state, flags and
 * progress live in the shared context, so levelWon, the restore and the trophy button work on what
 * the listeners last wrote there.
 */
#include "services/game_network.h"

#include <algorithm>

#include "core/game.h"
#include "core/game_screen.h"
#include "engine/transition.h"
#include "rules/level_tables.h"
#include "screens/main_menu.h"
#include "services/services.h"

namespace zembrio::services {

namespace {
using Kind = engine::NetworkAnswer::Kind;

// Rounds up: level 40 gives (40 + 39) / 40 = 1 and level 41 gives 80 / 40 = 2. Level 0 would give
// chapter 0, so levelWon checks the range first.
int chapterOfLevel(int level) { return (level + kLevelsPerChapter - 1) / kLevelsPerChapter; }
}  // namespace

bool GameNetwork::serviceExists() const { return ctx_.flags.isApple || !ctx_.flags.isSimulatorRun; }

const std::vector<std::string>& GameNetwork::achievementIds() const { return service().ids().achievements; }

// Indexed by the 1-based achievement number, so slot 0 is unused. The reference points into the
// shared online data: what markCompleted writes through it is what chapterTest and levelWon read.
std::array<bool, core::kAchievementCount + 1>& GameNetwork::completedFlags() {
  return ctx_.flags.isApple ? ctx_.data.online.gcAchievementsCompleted
                            : ctx_.data.online.gpAchievementsCompleted;
}

void GameNetwork::signIn() {
  if (!serviceExists()) return;
  if (ctx_.flags.isApple) {
    // Set and cleared by gameCenterInitListener, from a cancelled and a signed-in answer.
    if (ctx_.data.online.gameCenterCanceled) return;
    service().init([this](const engine::NetworkAnswer& a) { gameCenterInitListener(a); }, true);
    return;
  }
  service().init(
      [this](const engine::NetworkAnswer& a) {
        // A service that failed to start gets no sign-in; the game goes on without it.
        if (a.isError) return;
        // Passes false where a tap on the trophy button passes true; both answers arrive in
        // googlePlayGamesListener.
        service().login(false, [this](const engine::NetworkAnswer& l) { googlePlayGamesListener(l); });
      },
      false);
}

void GameNetwork::setTrophySequence(const char* sequence) {
  // Without services the handle kept by attachTrophyButton stands in; an empty handle changes
  // nothing.
  engine::Handle<engine::Sprite> button = ctx_.services ? ctx_.services->coinCard().trophyButton : trophy_;
  if (button) button->setSequence(sequence);
}

void GameNetwork::gameCenterInitListener(const engine::NetworkAnswer& a) {
  core::OnlineState& online = ctx_.data.online;
  // Set even by a failed answer. unlock and submitHighScore also need loggedIntoGC, so on Apple
  // nothing is reported until an answer has signed the player in.
  online.gameCenterExists = true;
  if (a.signedIn) {
    online.loggedIntoGC = true;
    online.gameCenterCanceled = false;
    online.playerID = a.playerId;
    service().loadLocalScore(service().ids().leaderboard,
                             [this](const engine::NetworkAnswer& r) { gameCenterRequestListener(r); });
    return;
  }
  online.loggedIntoGC = false;
  setTrophySequence("trophyactive");
  // A cancel hides the button; other failures leave it showing its active sequence.
  if (a.errorCode == engine::GameNetwork::kCancelled) {
    online.gameCenterCanceled = true;
    if (ctx_.services && ctx_.services->coinCard().trophyButton)
      ctx_.services->coinCard().trophyButton->isVisible = false;
  }
}

// Matches by id: the entry at ids[i - 1] is achievement i. Flags are set here but not cleared. The
// id at index 12 sets flags[13], chapter 3 at par, which stays out of `chapters` because that
// holds completion achievements alone.
void GameNetwork::markCompleted(const engine::NetworkAnswer& a,
                                std::array<bool, kChapterCount + 1>* chapters) {
  const std::vector<std::string>& ids = achievementIds();
  auto& flags = completedFlags();
  for (const engine::AchievementEntry& entry : a.achievements) {
    if (!entry.completed) continue;
    for (int i = 1; i <= core::kAchievementCount && i <= static_cast<int>(ids.size()); ++i) {
      if (entry.id != ids[i - 1]) continue;
      flags[i] = true;
      if (chapters && i <= kChapterCount) (*chapters)[i] = true;
    }
  }
}

void GameNetwork::gameCenterRequestListener(const engine::NetworkAnswer& a) {
  if (a.kind == Kind::LocalScore) {
    const int completed = ctx_.data.progress.numberOfLevelsCompleted;
    // A missing stored score counts as lower. With 57 levels completed, a stored 50 sends 57 and a
    // stored 60 sends nothing.
    if (completed > 0 && (!a.score || *a.score < completed)) submitHighScore(completed);
    service().loadAchievements([this](const engine::NetworkAnswer& r) { gameCenterRequestListener(r); });
    return;
  }
  if (a.kind == Kind::Achievements) {
    // An answer without a list leaves gcAchievementsReceived_ alone, and the trophy button's
    // restore waits for it. chapterTest still runs, on the flags as they stood.
    if (a.hasList) {
      markCompleted(a, nullptr);
      gcAchievementsReceived_ = true;
    }
    chapterTest();
  }
}

void GameNetwork::googlePlayGamesListener(const engine::NetworkAnswer& a) {
  core::OnlineState& online = ctx_.data.online;
  if (a.kind == Kind::Achievements) {
    // Fresh for each answer, so the restore sees the chapters of this list and not flags gathered
    // earlier.
    std::array<bool, kChapterCount + 1> listed{};
    if (a.hasList) {
      markCompleted(a, &listed);
      // Comes before chapterTest so that restored levels are in place. Their flags were just set
      // by markCompleted, so those chapters are not reported back.
      if (ctx_.data.progress.numberOfLevelsCompleted == 0 && online.loggedIntoGC) {
        restoreProgressFromAchievements(listed);
      }
    }
    chapterTest();
    return;
  }
  if (a.kind == Kind::Login) {
    if (!a.isError) {
      if (service().isConnected()) {
        // The answer arrives on a later tick, so loggedIntoGC, which the restore in this listener
        // tests, is set by then.
        service().loadAchievements([this](const engine::NetworkAnswer& r) { googlePlayGamesListener(r); });
        online.loggedIntoGC = true;
        online.playerID = a.playerId;
      } else {
        online.loggedIntoGC = false;
      }
    } else {
      online.loggedIntoGC = false;
    }
  }
  setTrophySequence("controlleractive");
}

// True means the report was sent, not that the service took it. The completed flag stays as it is
// until a later achievement list sets it.
bool GameNetwork::unlock(int index, int percent) {
  if (index < 1 || index > core::kAchievementCount || index > static_cast<int>(achievementIds().size()))
    return false;
  const core::OnlineState& online = ctx_.data.online;
  // Apple learns this from the init answer, the other builds from their flags.
  const bool exists = ctx_.flags.isApple ? online.gameCenterExists : serviceExists();
  if (!exists || !online.loggedIntoGC) return false;
  auto listener = [this](const engine::NetworkAnswer& r) {
    if (ctx_.flags.isApple) {
      gameCenterRequestListener(r);
    } else {
      googlePlayGamesListener(r);
    }
  };
  service().reportAchievement(achievementIds()[index - 1], percent, true, listener);
  return true;
}

bool GameNetwork::unlockGameCenterAchievement(int index, int percent) {
  return ctx_.flags.isApple && unlock(index, percent);
}

bool GameNetwork::unlockGooglePlayAchievement(int index, int percent) {
  return !ctx_.flags.isApple && unlock(index, percent);
}

bool GameNetwork::submitHighScore(int score) {
  const core::OnlineState& online = ctx_.data.online;
  if (!ctx_.flags.isApple || !online.gameCenterExists || !online.loggedIntoGC ||
      !ctx_.flags.reportingEnabled) {
    return false;
  }
  service().submitScore(service().ids().leaderboard, score,
                        [this](const engine::NetworkAnswer& r) { gameCenterRequestListener(r); });
  return true;
}

bool GameNetwork::chapterComplete(int chapter) const {
  const auto& done = ctx_.data.progress.levelsCompleted;
  // Chapter 3 runs from (3 - 1) * 40 + 1 = 81 to 120.
  for (int level = (chapter - 1) * kLevelsPerChapter + 1; level <= chapter * kLevelsPerChapter; ++level) {
    if (!done[level]) return false;
  }
  return true;
}

bool GameNetwork::chapterAtPar(int chapter) const {
  const core::Progress& p = ctx_.data.progress;
  if (!p.parMode()) return false;
  for (int level = (chapter - 1) * kLevelsPerChapter + 1; level <= chapter * kLevelsPerChapter; ++level) {
    const int record = p.levelRecord[level];
    // A record of 0 or less fails first; it would otherwise pass as being under par.
    if (record <= 0 || record > rules::levelPar(level)) return false;
  }
  return true;
}

void GameNetwork::chapterTest() {
  auto& flags = completedFlags();
  auto report = [this](int index) {
    if (ctx_.flags.isApple) {
      unlockGameCenterAchievement(index, 100);
    } else {
      unlockGooglePlayAchievement(index, 100);
    }
  };
  // Chapter 2 stands for levels 41 to 80 and reports achievement 2 for completion and 12 for par.
  for (int k = 1; k <= kChapterCount; ++k) {
    if (chapterComplete(k) && !flags[k]) report(k);
    if (chapterAtPar(k) && !flags[k + kChapterCount]) report(k + kChapterCount);
  }
}

// Expects the win to be in Progress already: the submitted total, chapterComplete and the par test
// read it there.
void GameNetwork::levelWon(int level, bool firstCompletion, bool setCompleted) {
  if (level < 1 || level > core::kLevelCount) return;
  const int chapter = chapterOfLevel(level);
  auto report = [this](int index) {
    if (ctx_.flags.isApple) {
      unlockGameCenterAchievement(index, 100);
    } else {
      unlockGooglePlayAchievement(index, 100);
    }
  };
  if (firstCompletion && ctx_.flags.isApple) submitHighScore(ctx_.data.progress.numberOfLevelsCompleted);
  // The set's own completion asks nothing of the flags: the report is sent again.
  if (firstCompletion && setCompleted && chapterComplete(chapter)) report(chapter);
  const core::Progress& p = ctx_.data.progress;
  const int record = p.levelRecord[level];
  // chapterAtPar would test this level too; checking its record first skips the walk over 40
  // levels after a win above par.
  if (p.parMode() && record > 0 && record <= rules::levelPar(level) && chapterAtPar(chapter) &&
      !completedFlags()[chapter + kChapterCount]) {
    report(chapter + kChapterCount);
  }
}

bool GameNetwork::restoreProgressFromAchievements() {
  std::array<bool, kChapterCount + 1> completed{};
  // Copies slots 1 to 10 and leaves out the par achievements, which give nothing back.
  for (int k = 1; k <= kChapterCount; ++k) completed[k] = completedFlags()[k];
  return restoreProgressFromAchievements(completed);
}

bool GameNetwork::restoreProgressFromAchievements(const std::array<bool, kChapterCount + 1>& completed) {
  core::GameData& data = ctx_.data;
  core::Progress& p = data.progress;
  // Once per run, and only into a save with nothing completed: a restore never pays twice.
  if (p.numberOfLevelsCompleted != 0 || !data.online.loggedIntoGC || data.online.progressRestored)
    return false;
  bool restored = false;
  for (int k = 1; k <= kChapterCount; ++k) {
    if (!completed[k]) continue;
    restored = true;
    for (int level = (k - 1) * kLevelsPerChapter + 1; level <= k * kLevelsPerChapter; ++level) {
      p.levelsCompleted[level] = true;
    }
    // Four sets to a chapter: chapter 3 unlocks sets 9 to 12.
    for (int set = 4 * k - 3; set <= 4 * k; ++set) p.levelSetLocked[set] = false;
    p.money += kRestoreCoins[k];
  }
  // Leaves progressRestored unset, so a later list that does hold a chapter can still restore.
  if (!restored) return false;
  data.online.progressRestored = true;
  // Slot 0 is skipped because levels start at 1.
  p.numberOfLevelsCompleted =
      static_cast<int>(std::count(p.levelsCompleted.begin() + 1, p.levelsCompleted.end(), true));
  if (ctx_.services) {
    CoinCard& card = ctx_.services->coinCard();
    if (card.created()) card.refreshNumbers();
  }
  screens::MainMenu* menu = ctx_.game ? ctx_.game->mainMenu() : nullptr;
  if (menu) menu->updateStatus(1, data.constants.totalMenuPages, p.levelsCompleted);
  // Five restored chapters give 5 * 40 = 200 and pass; four give 160 and do not.
  if (p.numberOfLevelsCompleted > 199) {
    p.parCountAvailable = true;
    if (ctx_.screen && ctx_.screen->parCountButton) {
      ctx_.screen->parCountButton->isVisible = true;
      ctx_.screen->parCountButton->toFront();
    }
    if (ctx_.flags.isApple) {
      if (menu && data.view == "mainmenu") menu->showParCountUnlockDialog();
      p.parCountAlreadyShown = true;
    }
  }
  // Saved last, so levels, locks, coins and par availability go into one save.
  if (ctx_.game) ctx_.game->saveGame();
  return true;
}

void GameNetwork::attachTrophyButton() {
  if (!ctx_.services) return;
  engine::Handle<engine::Sprite> button = ctx_.services->coinCard().trophyButton;
  // Attaching the same sprite twice would add a second listener and handle each touch twice.
  if (!button || button == trophy_) return;
  trophy_ = button;
  button->addTouchListener([this](const engine::TouchEvent& e) { return trophyButtonTouched(e); });
}

void GameNetwork::endTrophyBusy() {
  if (ctx_.flags.isApple || !trophy_ || !trophy_->isVisible) return;
  // The cancelled tween may have stopped midway, so height, sequence and busy flag are put back by
  // hand.
  trophyTween_.cancel();
  if (ctx_.services) trophy_->y = ctx_.services->coinCard().trophyOriginalY;
  trophy_->setSequence("controlleractive");
  trophyBusy_ = false;
}

// A release counts only after a `began` on the button; a phase other than began, moved or ended
// drops the tap.
bool GameNetwork::trophyButtonTouched(const engine::TouchEvent& e) {
  core::MenuState& menu = ctx_.data.menu;
  core::OnlineState& online = ctx_.data.online;
  if (e.phase == engine::TouchPhase::began) {
    menu.trophyButtonTapActive = true;
    return true;
  }
  if (e.phase == engine::TouchPhase::moved) return true;
  if (e.phase != engine::TouchPhase::ended) {
    menu.trophyButtonTapActive = false;
    return false;
  }
  screens::MainMenu* mainMenu = ctx_.game ? ctx_.game->mainMenu() : nullptr;
  if (mainMenu && mainMenu->thumbButtonDialog() && mainMenu->thumbButtonDialog()->isVisible) return true;
  if (!menu.trophyButtonTapActive) return false;
  // Set on non-Apple builds alone: a release during the press animation is swallowed, so it cannot
  // start a second login.
  if (trophyBusy_) return true;
  if (ctx_.flags.isApple && online.gameCenterCanceled) return false;
  menu.trophyButtonTapActive = false;
  if (!trophy_) return true;
  // The card's stored height is used because the sprite may still be moving from an earlier tap;
  // starting from its current y would let it drift.
  const float homeY = ctx_.services ? ctx_.services->coinCard().trophyOriginalY : trophy_->y;

  if (ctx_.flags.isApple) {
    if (!online.loggedIntoGC) return true;
    trophy_->setSequence("trophydown");
    trophy_->y = homeY + ctx_.S(kButtonDip);
    trophyTween_.cancel();
    trophyTween_ =
        engine::to(ctx_.scheduler(), trophy_, {.y = homeY}, kAppleButtonTime, 0, engine::easing::outQuad);
    if (ctx_.services) ctx_.services->playSound("switchsound");
    // On Apple an empty save is restored at this tap, once a list has come in; the Google listener
    // restores as soon as its list arrives.
    if (ctx_.data.progress.numberOfLevelsCompleted == 0 && gcAchievementsReceived_)
      restoreProgressFromAchievements();
    service().showLeaderboards([this] {
      setTrophySequence("trophyactive");
      if (ctx_.services) ctx_.services->playSound("switchsound");
    });
    return true;
  }

  trophyBusy_ = true;
  trophy_->setSequence("controllerdown");
  trophy_->y = homeY + ctx_.S(kButtonDip);
  trophyTween_.cancel();
  // The callback keeps its own handle, so it resets the sprite it was started for even if
  // attachTrophyButton has since replaced trophy_.
  engine::Handle<engine::Sprite> button = trophy_;
  trophyTween_ = engine::to(ctx_.scheduler(), trophy_, {.y = homeY}, kGoogleButtonTime, 0,
                            engine::easing::outQuad, [this, button] {
                              if (button) button->setSequence("controlleractive");
                              trophyBusy_ = false;
                            });
  auto listener = [this](const engine::NetworkAnswer& r) { googlePlayGamesListener(r); };
  // The login flag can outlive the connection. It is then cleared and the login asked again,
  // instead of showing achievements.
  if (online.loggedIntoGC && !service().isConnected()) {
    online.loggedIntoGC = false;
    service().login(true, listener);
  } else if (online.loggedIntoGC) {
    service().showAchievements({});
  } else {
    service().login(true, listener);
  }
  return true;
}

}  // namespace zembrio::services
