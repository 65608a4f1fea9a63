// The settings fan opens and closes from the cog, and each toggle changes its setting at once.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/sound_bank.h"
#include "game_run.h"

namespace zembrio {
namespace {

using testing::GameRun;

// Slides the settings column in and out from the cog and checks that a toggle reaches the progress
// data, the save file, the button's sprite sequence and the sound bank. Most tests open the fan
// and tap by button name; a few call a touch handler directly with an ended touch, to set up a
// state first and read the handler's result. One parameterised test runs the same steps for three
// buttons, using two helpers that read a setting from memory and from the file as 0 or 1 so the
// two can be compared.
TEST(SettingsFan, CogOpensAndClosesTheColumn) {
  GameRun run;
  ASSERT_TRUE(run.started()) << run.driver->startError();
  // The title screen hides the fan.
  EXPECT_FALSE(run.screen().cogButton->isVisible);
  run.toMainMenu();
  core::GameScreen& s = run.screen();
  ASSERT_TRUE(s.cogButton->isVisible);
  EXPECT_FALSE(s.settingsFanOpen());

  run.tapCog();
  // A second tap while the column slides does nothing.
  run.tapCog();
  // The slide is over within this wait. Had the second tap counted, the fan would not be open with
  // the cog showing settingsdown.
  run.driver->wait(200);
  EXPECT_TRUE(s.settingsFanOpen());
  EXPECT_EQ(s.cogButton->sequence(), "settingsdown");
  for (const core::Control* c : {&s.exitIcon, &s.sfxButton, &s.musicButton}) {
    EXPECT_TRUE((*c)->isVisible) << (*c)->name;
    // An open button shares the cog's x, while a closed one is parked at hiddenSettingButtonX;
    // visibility alone does not tell the two apart.
    EXPECT_FLOAT_EQ((*c)->x, s.cogButton->x) << (*c)->name;
  }
  // Par mode is not open yet: its flag stays out of the fan.
  EXPECT_FALSE(s.parCountButton->isVisible);
  EXPECT_FLOAT_EQ(s.parCountButton->x, s.hiddenSettingButtonX);
  // The cog dipped and came back.
  run.driver->wait(500);
  EXPECT_FLOAT_EQ(s.cogButton->y, s.cogButton.originalY);

  run.tapCog();
  run.driver->wait(200);
  EXPECT_FALSE(s.settingsFanOpen());
  EXPECT_EQ(s.cogButton->sequence(), "settingsactive");
  for (const core::Control* c : {&s.exitIcon, &s.sfxButton, &s.musicButton}) {
    EXPECT_FLOAT_EQ((*c)->x, s.hiddenSettingButtonX) << (*c)->name;
  }
}

TEST(SettingsFan, ParFlagJoinsOnceParModeIsOpen) {
  GameRun run;
  ASSERT_TRUE(run.started()) << run.driver->startError();
  run.toMainMenu();
  // Set before the fan opens, so that the flag can take its place in the column as it slides out.
  run.data().progress.parCountAvailable = true;
  run.openFan();
  core::GameScreen& s = run.screen();
  EXPECT_TRUE(s.parCountButton->isVisible);
  EXPECT_FLOAT_EQ(s.parCountButton->x, s.cogButton->x);
}

TEST(SettingsFan, CogIgnoresTouchesDuringARunAndPassesThemOnDuringAScroll) {
  GameRun run;
  ASSERT_TRUE(run.started()) << run.driver->startError();
  run.toMainMenu();
  core::GameScreen& s = run.screen();
  engine::TouchEvent ended;
  ended.phase = engine::TouchPhase::ended;
  run.data().menu.scrollActive = true;
  // False lets the touch travel on to what is being scrolled. During a run the handler returns
  // true instead: the touch is used up, yet the fan stays shut.
  EXPECT_FALSE(s.cogButtonTouched(ended));
  run.data().menu.scrollActive = false;
  // The callback is empty because only the presence of a timer stored under this name matters: it
  // makes the cog believe a run is under way.
  run.ctx().timers.store("carMoverTimer", run.ctx().scheduler().performWithDelay(
                                              200, [](const engine::TimerEvent&) {}, 0));
  EXPECT_TRUE(s.cogButtonTouched(ended));
  run.driver->wait(200);
  EXPECT_FALSE(s.settingsFanOpen());
}

// The button name serves both to find the control on screen and to pick the setting in the two
// helpers, so it must match in all three places.
struct ToggleCase {
  const char* button;
  const char* onSequence;
  const char* offSequence;
};

class SettingsToggle : public ::testing::TestWithParam<ToggleCase> {};

// Any name other than the two volume buttons falls through to the par flag, so a new toggle needs
// its own branch here and in savedSettingOf.
int settingOf(core::GameData& data, const std::string& button) {
  if (button == "musicButton") return data.progress.musicVolume;
  if (button == "sfxButton") return data.progress.sfxVolume;
  return data.progress.parCountEnabled ? 1 : 0;
}

// The same setting as the save file holds it, -1 when it holds none.
int savedSettingOf(GameRun& run, const std::string& button) {
  const nlohmann::json save = run.saveFile();
  // A save file need not be an object: a first start writes an array, which counts as holding no
  // setting.
  if (!save.is_object()) return -1;
  const char* key = button == "musicButton" ? "musicVolume"
                    : button == "sfxButton" ? "sfxVolume"
                                            : "parCountEnabled";
  // Indexing a const json object does not insert a missing key, so its presence has to be checked
  // first.
  if (!save.contains(key)) return -1;
  const nlohmann::json& v = save[key];
  // A JSON boolean is not a number to the library, so without this branch the par flag would come
  // back as -1.
  if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
  return v.is_number() ? v.get<int>() : -1;
}

TEST_P(SettingsToggle, EachTapFlipsTheSettingAtOnce) {
  const ToggleCase& c = GetParam();
  GameRun run;
  ASSERT_TRUE(run.started()) << run.driver->startError();
  run.toMainMenu();
  run.data().progress.parCountAvailable = true;
  run.openFan();
  core::GameData& data = run.data();
  // Read rather than assumed, as the toggles need not start alike. The flip is tested as 1 -
  // before, so 1 must become 0 and 0 must become 1, which holds only while volumes stay 0 or 1.
  const int before = settingOf(data, c.button);
  auto button = run.driver->find(c.button).as<engine::Sprite>();
  ASSERT_TRUE(button);

  ASSERT_TRUE(run.driver->tap(c.button));
  // The setting changes with the tap, not when the pop ends.
  EXPECT_EQ(settingOf(data, c.button), 1 - before);
  EXPECT_EQ(button->sequence(), before ? c.offSequence : c.onSequence);
  // The button is still enlarged, which shows that the pop is running while the setting has
  // already changed.
  EXPECT_GT(button->xScale, run.S(1));
  // Saved with the tap: leaving cancels every transition, and the choice stands in the file.
  EXPECT_EQ(savedSettingOf(run, c.button), 1 - before);
  run.game().cancelAllTransitions();
  EXPECT_EQ(settingOf(data, c.button), 1 - before);

  ASSERT_TRUE(run.driver->tap(c.button));
  run.driver->wait(500);
  EXPECT_EQ(settingOf(data, c.button), before);
  EXPECT_EQ(savedSettingOf(run, c.button), before);
  EXPECT_EQ(button->sequence(), before ? c.onSequence : c.offSequence);
  // The first pop was cancelled partway, so the second must bring the button back to its normal
  // size from wherever it was left.
  EXPECT_FLOAT_EQ(button->xScale, run.S(1));
}

INSTANTIATE_TEST_SUITE_P(Toggles, SettingsToggle,
                         ::testing::Values(ToggleCase{"musicButton", "musicon", "musicoff"},
                                           ToggleCase{"sfxButton", "sfxon", "sfxoff"},
                                           ToggleCase{"parCountButton", "flagon", "flagoff"}),
                         [](const auto& param) { return std::string(param.param.button); });

TEST(SettingsToggle, VolumesReachTheSoundBank) {
  GameRun run;
  ASSERT_TRUE(run.started()) << run.driver->startError();
  run.toMainMenu();
  run.openFan();
  ASSERT_TRUE(run.driver->tap("musicButton"));
  ASSERT_TRUE(run.driver->tap("sfxButton"));
  EXPECT_EQ(run.ctx().sounds->musicVolume(), 0);
  EXPECT_EQ(run.ctx().sounds->sfxVolume(), 0);
}

TEST(SettingsToggle, ParFlagShowsTheStepDisplayOnlyInALevel) {
  GameRun run;
  ASSERT_TRUE(run.started()) << run.driver->startError();
  run.data().progress.parCountAvailable = true;
  run.toLevel(5);
  core::GameScreen& s = run.screen();
  engine::TouchEvent ended;
  ended.phase = engine::TouchPhase::ended;
  s.parCountButtonTouched(ended);
  EXPECT_TRUE(run.data().progress.parCountEnabled);
  EXPECT_TRUE(s.hud.stepCounterGroup->isVisible);
  s.parCountButtonTouched(ended);
  EXPECT_FALSE(s.hud.stepCounterGroup->isVisible);
  // Only the view name changes; the level's display objects stay. This third touch turns the
  // setting on again after on and off, so the counter stays hidden because of the view, not the
  // setting.
  run.data().view = "mainmenu";
  s.parCountButtonTouched(ended);
  EXPECT_FALSE(s.hud.stepCounterGroup->isVisible);
}

}  // namespace
}  // namespace zembrio
