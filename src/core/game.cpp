/*
 * Runs the start-up as one chain in which later steps use what earlier ones stored in the shared
 * context: texts and art list, metrics and fonts, sounds, saved progress, level data, sheets, then
 * the subsystems and the first screen. boot() drives it and hands the error text of a failed step
 * to the app. The context holds plain pointers to subsystems that Game owns, so teardown has an
 * order too.
 */
#include "core/game.h"

#include <cstdio>

#include "board/level.h"
#include "board/sprite_sheets.h"
#include "core/game_screen.h"
#include "core/language.h"
#include "core/level_data.h"
#include "core/save_files.h"
#include "core/set_tables.h"
#include "core/sound_bank.h"
#include "core/test_commands.h"
#include "play/play.h"
#include "screens/hq_screen.h"
#include "screens/main_menu.h"
#include "screens/title_screen.h"
#include "services/services.h"

namespace zembrio::core {

namespace {

std::string resourcePath(const engine::App& app, const std::string& name) {
  return (app.files().resourceDir() / name).string();
}

}  // namespace

// The app is given the game before start() runs. After a failed start the object is returned all
// the same, with the reason in startError().
std::shared_ptr<Game> Game::boot(engine::App& app) {
  auto game = std::make_shared<Game>(app);
  app.adopt(game);
  if (!game->start()) app.failStart(game->startError());
  return game;
}

Game::Game(engine::App& app)
    : ctx_(std::make_unique<GameContext>(app, buildFlagsFor(app.settings(), app.systemInfo()))) {
  ctx_->game = this;
}

Game::~Game() {
  // Screens and the level go first: their teardown removes what they put on the stage.
  retired_.clear();
  // A start that failed early leaves no level, hence the test. ctx_ is declared first in the
  // class, so it is destroyed last and outlives the subsystems built on it.
  if (level_) level_->clearLevel();
  titleScreen_.reset();
  hqScreen_.reset();
  mainMenu_.reset();
  for (engine::ListenerId id : stageListeners_) ctx_->stage().removeListener(id);
}

bool Game::fail(std::string message) {
  startError_ = std::move(message);
  return false;
}

bool Game::start() {
  engine::App& app = ctx_->app;
  GameContext& ctx = *ctx_;
  const BuildFlags& flags = ctx.flags;
  GameData& data = ctx.data;

  platformCall("hideStatusBar");
  if (!flags.isApple) platformCall("setSystemBarMode lowProfile");

  // Must come before the save is loaded: both write to the same record, and the saved values have
  // to win.
  applyStartDefaults(data, flags.isApple);
  data.androidMDevice = flags.androidMDevice;

  if (flags.isSimulatorRun) {
    std::printf("content %g x %g, frame rate %d\n", app.contentWidth(), app.contentHeight(),
                app.display().framesPerSecond);
  }

  auto texts = assets::Texts::load(app.files().resourceDir() / "texts");
  if (!texts.texts) return fail(texts.error);
  ctx.texts = std::move(*texts.texts);
  // The art is listed in four parts; the folder reader takes whatever is there, so a lost part
  // would leave its screens without images instead of stopping here.
  for (const char* part :
       {"manifest/board.json", "manifest/hq.json", "manifest/menu.json", "manifest/ui.json"}) {
    if (!app.files().exists(engine::FileRoot::Resource, part))
      return fail(std::string(part) + ": no such file");
  }
  auto manifest = assets::loadManifest(resourcePath(app, "manifest"));
  if (!manifest.manifest) return fail(manifest.error);
  ctx.manifest = std::move(*manifest.manifest);
  engine::FileResult numbers = app.files().read(engine::FileRoot::Resource, "levelnumbers.json");
  if (!numbers.ok()) return fail(numbers.error);
  auto levelNumbers = rules::readLevelNumbers(numbers.text, "levelnumbers.json");
  if (!levelNumbers) return fail(levelNumbers.error);
  ctx.levelNumbers = *levelNumbers.value;

  // The seed follows the date, so runs differ; headless runs repeat exactly.
  std::optional<engine::CalendarTime> now = app.calendarTime();
  data.randomSeedTime = now ? now->secondsSinceEpoch : 0;
  // Later lines win: the clock gives way to 5 in a headless run, and a seed from the settings
  // beats both. randomSeedTime keeps the clock's value whichever is used.
  long long seed = now ? now->secondsSinceEpoch : 5;
  if (app.headless()) seed = 5;
  if (app.settings().seed) seed = *app.settings().seed;
  ctx.random.seed(static_cast<std::mt19937::result_type>(seed));

  const std::string rawLanguage = rawLanguageCode(app.systemInfo().language, flags.isApple);

  // Replaces the whole gui record, so the font fields below have to be filled after it.
  ctx.gui = computeMetrics(app.contentWidth(), app.contentHeight(), flags.isApple, flags.editorMode);
  ctx.language = settleLanguage(rawLanguage);
  ctx.gui.fonts = fontSizesFor(ctx.language);
  ctx.gui.font = resourcePath(app, "fonts/gui_font.otf");
  // createLevelStartTitle() takes an empty font2 as the sign to use the common face.
  if (ctx.language == "JA") ctx.gui.font2 = resourcePath(app, "fonts/gui_font2.otf");
  app.resources().setDefaultFont(ctx.gui.textFont());

  // Page 1 stands at 0, page 3 two screen widths to the left, page 10 nine.
  for (int p = 1; p <= kMenuPages; ++p) data.menu.menuPageX.push_back(-(p - 1) * ctx.W());

  sounds_ = std::make_unique<SoundBank>(app.audio(), flags.isApple, flags.isOldAndroid);
  ctx.sounds = sounds_.get();
  platformCall("setAudioMix ambient");
  if (std::string error = sounds_->load(resourcePath(app, "sounds.json")); !error.empty()) return fail(error);

  saveFiles_ = std::make_unique<SaveFiles>(app.files());
  saveFiles_->load(data, flags.isApple);
  applyBannerAdMargin(ctx.gui, flags.isApple);
  // Read now rather than with the first menu, so no record can be written over unread ones.
  saveFiles_->loadLevelRecords(data);
  // The volumes come from the save, so they can be applied only after load().
  sounds_->setMusicVolume(data.progress.musicVolume);
  sounds_->setSfxVolume(data.progress.sfxVolume);

  levelData_ = std::make_unique<LevelData>(app.files(), ctx.levelNumbers);
  ctx.levelData = levelData_.get();
  if (std::string error = levelData_->loadHintData(); !error.empty()) return fail(error);
  // The packed boards are checked now, so a broken file stops the game before any screen.
  if (std::string error = levelData_->loadLevelData(); !error.empty()) return fail(error);
  // Problems listed here are printed and the start goes on; a returned error is what stops it.
  for (const std::string& problem : levelData_->problems())
    std::fprintf(stderr, "zembrio: %s\n", problem.c_str());

  const bool altCut = !flags.isApple && app.settings().devicePreset().pixelWidth == 1600 &&
                      ctx.gui.assetClass == assets::AssetClass::Regular;
  sheets_ = std::make_unique<board::SpriteSheets>(app.resources(), ctx.manifest, ctx.gui.assetClass, altCut);
  ctx.sheets = sheets_.get();
  if (std::string error = sheets_->loadAll(); !error.empty()) return fail(error);

  // The context pointers are set one at a time, so a constructor can use only the subsystems set
  // above it: Level finds screen, services and play, GameScreen none of these. create() waits
  // until they are in place.
  screen_ = std::make_unique<GameScreen>(ctx);
  ctx.screen = screen_.get();
  services_ = std::make_unique<services::Services>(ctx);
  ctx.services = services_.get();
  play_ = std::make_unique<play::Play>(ctx);
  ctx.play = play_.get();
  level_ = std::make_unique<board::Level>(ctx);
  ctx.level = level_.get();

  installListeners();
  registerTestCommands(ctx);
  screen_->create();
  if (flags.releaseMode && !flags.isSimulatorRun) {
    showTitleScreen();
  } else {
    data.current.level = 0;
    openMainMenu();
  }
  // The advertising service loads and the video network starts from the game screen's build.
  services_->rewardedVideo().start();
  // Until this call setStepCount() finds no texts and does nothing.
  screen_->createStepCounter();
  return true;
}

void Game::saveGame() { saveFiles_->saveGame(ctx_->data); }
void Game::saveLevelRecords() { saveFiles_->saveLevelRecords(ctx_->data); }

void Game::cancelAllTimers() {
  // Vehicles keep timers outside the shared set, so both have to be cancelled. Before the level is
  // built there are no vehicles to ask.
  if (level_) level_->cancelVehicleTimers();
  ctx_->timers.cancelAll();
}

void Game::cancelAllTransitions() {
  if (level_) level_->cancelVehicleTransitions();
  ctx_->transitions.cancelAll();
}

}  // namespace zembrio::core
