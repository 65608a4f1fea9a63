// Moving between the title screen, the main menu, the headquarters and the game, on the
// screens' custom events.
#include <algorithm>
#include <any>
#include <cstdio>

#include "board/level.h"
#include "board/sprite_sheets.h"
#include "core/game.h"
#include "core/game_screen.h"
#include "core/save_files.h"
#include "core/set_tables.h"
#include "core/sound_bank.h"
#include "engine/transition.h"
#include "play/play.h"
#include "screens/hq_screen.h"
#include "screens/main_menu.h"
#include "screens/title_screen.h"
#include "services/services.h"

namespace zembrio::core {

namespace {

// `showReward` of "enterHq" and "mainMenuFadeComplete": absent means false.
bool showRewardOf(const engine::Event& event) {
  // The pointer form of any_cast gives null when the event carries no data or another type, where
  // the value form would throw.
  const bool* value = std::any_cast<bool>(&event.data);
  return value && *value;
}

}  // namespace

// Takes a screen down in a fixed order: listeners off, the screen's own teardown, its group
// removed, then the object parked in retired_. A null `screen` returns at once, so the close
// functions can be called whether or not their screen is open.
template <class Screen, class Teardown>
void Game::closeScreen(std::unique_ptr<Screen>& screen, std::vector<engine::ListenerId>& listeners,
                       Teardown teardown) {
  if (!screen) return;
  // Listeners go first: a screen may still dispatch while it takes itself apart.
  engine::Handle<engine::Group> group = screen->group();
  for (engine::ListenerId id : listeners) group->removeEventListener(id);
  listeners.clear();
  teardown(*screen);
  if (group) group->removeSelf();
  // The object itself goes after this frame: its own dispatch may still be running.
  retired_.push_back(std::shared_ptr<Screen>(std::move(screen)));
  // Moving the pointer out has already left the member null, so code later in this frame sees the
  // screen as closed while the object itself still lives in retired_.
  ctx_->app.betweenFrames([this] { retired_.clear(); });
}

void Game::closeTitleScreen() {
  closeScreen(titleScreen_, titleListeners_, [](screens::TitleScreen& t) { t.remove(); });
}

// Expects no title screen to be open; goToTitleScreen checks that before it closes the other
// screens and comes here. The settings controls are hidden and the cog is put back to its closed
// picture.
void Game::showTitleScreen() {
  GameScreen& s = *screen_;
  for (Control* c : {&s.cogButton, &s.exitIcon, &s.musicButton, &s.sfxButton, &s.parCountButton}) {
    (*c)->isVisible = false;
  }
  s.cogButton->setSequence("settingsactive");
  restoreDefaultBackground();
  titleScreen_ = std::make_unique<screens::TitleScreen>(*ctx_);
  titleListeners_.push_back(
      titleScreen_->group()->addEventListener("titleMenuExit", [this](const engine::Event&) {
        // Put off to the gap between frames because titleScreenExited closes the very screen that
        // is sending this event.
        ctx_->app.betweenFrames([this] { titleScreenExited(); });
        return true;
      }));
  if (!ctx_->flags.isApple) platformCall("setSystemBarMode lowProfile");
}

void Game::titleScreenExited() {
  // Two exit events in one frame queue two calls; the second finds the pointer null and stops
  // here.
  if (!titleScreen_) return;
  closeTitleScreen();
  ctx_->data.current.level = 0;
  openMainMenu();
  if (ctx_->flags.releaseMode && !ctx_->flags.isSimulatorRun) play_->playMenuMusic();
}

// Leaves the menu or the headquarters for the title screen. The car's place is read first, since
// closeMainMenu clears the mainMenu_ pointer it is read through.
bool Game::goToTitleScreen() {
  // Already there: a second exit in the same frame.
  if (titleScreen_) return true;
  GameData& data = ctx_->data;
  data.current.level = 1;
  if (mainMenu_ && mainMenu_->mainMenuCar()) {
    // From the headquarters the car's original x is kept and the menu goes back to set 0, page 1;
    // from the map its present x is kept.
    if (data.view == "hqscreen") {
      data.menu.menuCarPreviousX = mainMenu_->mainMenuCarOriginalX();
      data.menu.setNumber = 0;
      data.menu.menuPage = 1;
    } else {
      data.menu.menuCarPreviousX = mainMenu_->mainMenuCar()->x;
    }
    data.menu.hasMenuCarPreviousX = true;
  }
  if (mainMenu_) mainMenu_->removeNavigator();
  services_->showLicenseGroup("hidden");
  if (mainMenu_) closeMainMenu();
  if (hqScreen_) closeHqScreen();

  engine::Audio& audio = sounds_->audio();
  // Only music that is really playing is faded. The title track starts at 510 ms, just after the
  // 500 ms fade, because playMusic stops the channel first and would cut a fade still running.
  if (ctx_->flags.releaseMode && !ctx_->flags.isSimulatorRun && sounds_->musicChannelStarted() &&
      audio.isPlaying(engine::Audio::kMusicChannel)) {
    audio.fadeOut(engine::Audio::kMusicChannel, 500);
    SoundBank* sounds = sounds_.get();
    ctx_->scheduler().performWithDelay(
        510, [sounds](const engine::TimerEvent&) { sounds->playMusic("titleMusic"); });
  }
  showTitleScreen();
  return true;
}

// Opens the map menu, or does nothing when it is already open. The result box, the hint dialog and
// the license group are built here while hintDialogBuilt is still false, ahead of the
// showLicenseGroup call that follows.
bool Game::openMainMenu(bool returnToLevelSet) {
  if (mainMenu_) return true;
  GameContext& ctx = *ctx_;
  GameData& data = ctx.data;
  if (!services_->hintDialogBuilt()) {
    play_->resultBox();
    services_->createHintDialog();
    services_->createLicenseGroup();
  }
  restoreDefaultBackground();
  services_->showLicenseGroup("showfull");
  GameScreen& s = *screen_;
  // Puts the fan in its closed position without a slide; settingsFanOpen judges by the exit icon's
  // x, so the next tap on the cog opens it.
  for (Control* c : {&s.musicButton, &s.sfxButton, &s.exitIcon}) (*c)->x = s.hiddenSettingButtonX;
  // A zero means nothing is stored, and the menu keeps the set or page it had. Both are settled
  // before the MainMenu is constructed.
  if (data.progress.latestCity != 0) data.menu.setNumber = data.progress.latestCity;
  if (data.progress.latestPage != 0) data.menu.menuPage = data.progress.latestPage;

  mainMenu_ = std::make_unique<screens::MainMenu>(ctx, returnToLevelSet);
  engine::Handle<engine::Group> group = mainMenu_->group();
  menuListeners_.push_back(group->addEventListener("levelSelected", [this](const engine::Event& e) {
    const int* level = std::any_cast<int>(&e.data);
    if (level) {
      // The number is copied out because the event's data is only borrowed here and the deferred
      // call runs after the dispatch has ended.
      const int n = *level;
      ctx_->app.betweenFrames([this, n] { levelSelected(n); });
    }
    return true;
  }));
  menuListeners_.push_back(group->addEventListener("mainMenuFadeComplete", [this](const engine::Event& e) {
    const bool showReward = showRewardOf(e);
    ctx_->app.betweenFrames([this, showReward] { mainMenuFadeCompleteListener(showReward); });
    return true;
  }));
  menuListeners_.push_back(group->addEventListener("enterHq", [this](const engine::Event& e) {
    // Runs at once, unlike its neighbours: it only starts the fade and closes no screen.
    enterHqListener(showRewardOf(e));
    return true;
  }));
  menuListeners_.push_back(group->addEventListener("exitHq", [this](const engine::Event&) {
    ctx_->app.betweenFrames([this] { exitHqListener(); });
    return true;
  }));
  menuListeners_.push_back(group->addEventListener("saveGame", [this](const engine::Event&) {
    saveGame();
    return true;
  }));
  if (!ctx.flags.isApple) platformCall("setSystemBarMode lowProfile");
  return true;
}

void Game::closeMainMenu() {
  closeScreen(mainMenu_, menuListeners_, [](screens::MainMenu& m) { m.removeMenuAssets(); });
}

// The headquarters opens on top of the main menu, which stays alive beneath it. Returns false,
// changing nothing, when there is no menu, a level has started or the headquarters is already
// open.
bool Game::openHqScreen(bool showReward) {
  if (!mainMenu_ || ctx_->data.current.started || hqScreen_) return false;
  hqScreen_ = std::make_unique<screens::HqScreen>(*ctx_, showReward);
  hqListeners_.push_back(hqScreen_->group()->addEventListener("exitHq", [this](const engine::Event&) {
    ctx_->app.betweenFrames([this] { exitHqListener(); });
    return true;
  }));
  if (mainMenu_->thumbButton()) mainMenu_->thumbButton()->isVisible = false;
  hqScreen_->updateHq(std::nullopt, showReward);
  screen_->topFaderGroup->toFront();
  return true;
}

void Game::closeHqScreen() {
  closeScreen(hqScreen_, hqListeners_, [](screens::HqScreen& h) { h.removeMenuAssets(); });
}

// First step into the headquarters: the view changes now, the menu fades, and its
// "mainMenuFadeComplete" event leads to mainMenuFadeCompleteListener, which opens the screen only
// if the view is still "hqscreen".
void Game::enterHqListener(bool showReward) {
  GameData& data = ctx_->data;
  data.menu.originalLevelsComplete = data.progress.numberOfLevelsCompleted;
  data.view = "hqscreen";
  if (mainMenu_) mainMenu_->fadeMenuToHq(showReward);
  data.menu.scrollActive = false;
}

void Game::mainMenuFadeCompleteListener(bool showReward) {
  // The player may have left the menu while it faded.
  if (!mainMenu_ || ctx_->data.view != "hqscreen") return;
  openHqScreen(showReward);
  // openHqScreen has just raised the fader, so whatever must stay above the new screen is raised
  // after it, the settings controls last.
  if (services_->coinCard().licenseGroup) services_->coinCard().licenseGroup->toFront();
  if (mainMenu_->menuPageNavigatorGroup()) mainMenu_->menuPageNavigatorGroup()->toFront();
  GameScreen& s = *screen_;
  for (Control* c : {&s.parCountButton, &s.musicButton, &s.sfxButton, &s.exitIcon, &s.cogButton})
    (*c)->toFront();
  if (mainMenu_->mainMenuGrayRect()) {
    // The group is remembered so that the end of the fade can tell this menu from a later one: if
    // the menu was closed and reopened meanwhile, the groups differ and nothing is touched.
    engine::Handle<engine::Group> menuGroup = mainMenu_->group();
    ctx_->transitions.store("whiteRectFader3",
                            engine::to(ctx_->scheduler(), mainMenu_->mainMenuGrayRect(), {.alpha = 0.f}, 150,
                                       150, engine::easing::linear, [this, menuGroup] {
                                         if (mainMenu_ && mainMenu_->group() == menuGroup)
                                           mainMenu_->eliminateGrayRect();
                                       }));
  } else {
    mainMenu_->eliminateGrayRect();
  }
}

// Goes back from the headquarters to the menu beneath it. Timers and transitions are cancelled
// before the screen is closed, so none of them runs on objects being removed. The recount skips
// entry 0, as levels are numbered from 1.
bool Game::exitHqListener() {
  GameData& data = ctx_->data;
  // Both the headquarters and the menu's navigator may have asked in the same frame.
  if (data.view != "hqscreen" || !mainMenu_) return true;
  data.menu.menuUIActive = false;
  data.menu.exitingHq = true;
  cancelAllTimers();
  cancelAllTransitions();
  restoreDefaultBackground();
  closeHqScreen();
  // Counted afresh: a progress restore made while the headquarters showed must stand.
  data.progress.numberOfLevelsCompleted = static_cast<int>(
      std::count(data.progress.levelsCompleted.begin() + 1, data.progress.levelsCompleted.end(), true));
  services_->coinCard().refreshNumbers();
  // From here on a second request in the same frame fails the view check at the top.
  data.view = "mainmenu";
  // Left before the grey cover had faded: its fade was cancelled above, so it goes now.
  if (mainMenu_->mainMenuGrayRect()) mainMenu_->eliminateGrayRect();
  mainMenu_->unhideMenu();
  return true;
}

void Game::restoreDefaultBackground() {
  GameScreen& s = *screen_;
  const std::string file = sheets_->imageFile("backgroundimage");
  // The name alone is not enough: the image must also exist, or the background would stay empty.
  if (s.currentBg == file && s.background01) return;
  if (s.background01) s.background01->removeSelf();
  s.background01 = s.backgroundGroup->newImageRect(file, ctx_->W(), ctx_->H());
  s.background01->name = "background01";
  s.background01->x = ctx_->W() / 2;
  s.background01->y = ctx_->H() / 2;
  s.currentBg = file;
}

// Closes whatever screen is open and starts the level; false for a number that is no level or a
// level that fails to start. Level 37, for example, gives set 4 and place 7.
bool Game::levelSelected(int levelNumber) {
  if (!rules::isLevel(levelNumber)) return false;
  GameData& data = ctx_->data;
  data.current.level = levelNumber;
  data.menu.setNumber = setOfLevel(levelNumber);
  data.menu.activeLevelNumber = placeInSet(levelNumber);
  if (mainMenu_) mainMenu_->removeNavigator();
  closeMainMenu();
  // A script may start a level from any screen; none may stay over the board.
  if (hqScreen_) closeHqScreen();
  closeTitleScreen();
  if (!level_->startLevel()) {
    std::fprintf(stderr, "zembrio: level %d does not start: %s\n", levelNumber, level_->lastError().c_str());
    return false;
  }
  return true;
}

}  // namespace zembrio::core
