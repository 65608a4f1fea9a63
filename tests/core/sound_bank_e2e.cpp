// The sound bank over the built sounds: which set and when each sound loads, which channel an
// effect takes, and what the two toggles reach.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "core/sound_bank.h"

namespace zembrio::core {
namespace {

using engine::Audio;

// Drives a SoundBank over the built sound files and checks when each sound gets loaded, which file
// a key opens, which channel an effect lands on and how the two volume settings act. A test builds
// a Bank, whose constructor opens the audio and loads the table, and then calls the bank as the
// game would. The outcome is read from two sides: the bank's own record (isLoaded, played,
// lastEffectChannel) and the channel state in the Audio beneath it. The channel test needs an open
// device and is skipped without one.
const std::string kTable = std::string(ZEMBRIO_RES_DIR) + "/sounds.json";

// The fields stand in order of dependence: files is built from docs.path(), audio from files and
// bank from *audio. Destruction runs in reverse, so the bank goes before the audio it was given
// and the temporary folder goes last.
struct Bank {
  engine::TemporaryFolder docs{"zembrio-sound"};
  engine::Files files{ZEMBRIO_RES_DIR, docs.path()};
  std::unique_ptr<Audio> audio;
  std::unique_ptr<SoundBank> bank;

  explicit Bank(bool isApple, bool isOldAndroid = false) {
    // The final 0 means "do not overwrite": a driver already set in the environment wins over
    // dummy. The line must come before open(), because SDL picks its driver when the audio starts.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    audio = std::make_unique<Audio>(files);
    audio->open();
    bank = std::make_unique<SoundBank>(*audio, isApple, isOldAndroid);
    std::string error = bank->load(kTable);
    // EXPECT, because a gtest ASSERT contains a return that does not compile in a constructor.
    // After a failed load the test body therefore still runs.
    EXPECT_EQ(error, "");
  }
};

TEST(SoundBank, AppleLoadsEverythingAtStartAndAndroidWhenTheTableSays) {
  const std::vector<std::string> startOnAndroid = {"dropsound",    "carsound",   "carsoundff", "hoversound",
                                                   "hoversoundff", "titleMusic", "menuMusic",  "gameMusic"};
  const std::vector<std::string> menuOnAndroid = {"successsound", "switchsound",     "deliverysound8",
                                                  "helicopter",   "closeshavesound", "vihjejingle"};
  const std::vector<std::string> firstUseOnAndroid = {"gameMusic2", "gameMusic3", "gameMusic4"};

  Bank apple(true);
  // This bank has had load() and nothing else, so all 17 keys must come from the start-up load.
  for (const auto* keys : {&startOnAndroid, &menuOnAndroid, &firstUseOnAndroid}) {
    for (const std::string& key : *keys) EXPECT_TRUE(apple.bank->isLoaded(key)) << "apple " << key;
  }

  Bank android(false);
  for (const std::string& key : startOnAndroid) EXPECT_TRUE(android.bank->isLoaded(key)) << key;
  for (const std::string& key : menuOnAndroid) EXPECT_FALSE(android.bank->isLoaded(key)) << key;
  for (const std::string& key : firstUseOnAndroid) EXPECT_FALSE(android.bank->isLoaded(key)) << key;
  android.bank->loadMenuSounds();
  for (const std::string& key : menuOnAndroid) EXPECT_TRUE(android.bank->isLoaded(key)) << key;
  // Still unloaded after loadMenuSounds, which shows that the menu step brings in the effects and
  // leaves this track alone.
  EXPECT_FALSE(android.bank->isLoaded("gameMusic2"));  // music waits for its first use
  android.bank->playMusic("gameMusic2");
  EXPECT_TRUE(android.bank->isLoaded("gameMusic2"));
  EXPECT_TRUE(android.bank->music("gameMusic2"));
}

// Each set opens its own folder: the handle is the one of the file the set names.
TEST(SoundBank, EachPlatformOpensItsOwnFiles) {
  struct Case {
    bool isApple;
    std::string key;
    std::string file;
  };
  const std::vector<Case> cases = {
      {true, "dropsound", "sounds/korkki-soft.wav"},
      {false, "dropsound", "sounds-android/korkki-soft.wav"},
      {true, "carsound", "sounds/hassurekka-22-volfix.wav"},
      {false, "carsoundff", "sounds-android/hassurekka-ff-22-volfix.wav"},
      {true, "hoversound", "hoversound/hoverloop6-volfix.wav"},
      {false, "hoversound", "hoversound/hoverloop6-volfix.wav"},
  };
  for (const Case& c : cases) {
    Bank b(c.isApple);
    engine::Sound sound = b.bank->effect(c.key);
    ASSERT_TRUE(sound) << c.key;
    // The check relies on Audio giving one id to one file: asking the same Audio for the path
    // again must return the handle the bank already holds. Two different Audio objects could not
    // be compared this way.
    EXPECT_EQ(sound.id, b.audio->loadSound(c.file).id) << c.key << " " << c.isApple;
  }
  Bank apple(true);
  EXPECT_EQ(apple.bank->music("titleMusic").id, apple.audio->loadStream("music/zembrio_02v03_r8b.wav").id);
  Bank android(false);
  EXPECT_EQ(android.bank->music("titleMusic").id,
            android.audio->loadStream("music-android/zembrio_02v03_r8b_22k.wav").id);
}

TEST(SoundBank, EffectsTakeTheLowestFreeChannelFromThreeAndNeverTheEngineLoops) {
  Bank b(true);
  if (!b.audio->hasDevice()) GTEST_SKIP() << "no audio device, not even the dummy one";
  b.bank->playLoop("carsound");
  EXPECT_TRUE(b.audio->isPlaying(Audio::kEngineChannel));
  b.bank->playSound("switchsound");
  // The running engine loop does not push the first effect off channel 3.
  EXPECT_EQ(b.bank->lastEffectChannel(), 3);
  b.bank->playSound("dropsound");
  EXPECT_EQ(b.bank->lastEffectChannel(), 4);
  b.audio->stop(3);
  b.bank->playSound("collectsound");
  // Channel 4 is still counted as used, yet the next effect goes back to 3 and not on to 5.
  EXPECT_EQ(b.bank->lastEffectChannel(), 3);
  // With every effect channel taken an effect waits for none: it is dropped, never put on 1 or 2.
  for (int i = 0; i < 40; ++i) {
    b.bank->playSound("carsound");
    const int channel = b.bank->lastEffectChannel();
    EXPECT_TRUE(channel == 0 || (channel >= 3 && channel <= 32)) << channel;
  }
  // Channels 3 to 32 are 30 places and two are taken before the loop, so 28 calls fill the rest
  // and the remaining 12 of the 40 get 0. This counts on the sounds still playing when the loop
  // ends.
  EXPECT_EQ(b.bank->lastEffectChannel(), 0);
}

TEST(SoundBank, TheEffectsToggleReachesChannelsTwoToThirtyTwoAndSilencesPlaySound) {
  Bank b(true);
  b.audio->setVolume(Audio::kMusicChannel, 1);
  b.bank->setSfxVolume(0);
  // The range starts at 2: effects are not placed there, but the setting still reaches it.
  for (int c = 2; c <= 32; ++c) EXPECT_EQ(b.audio->volume(c), 0.0f) << c;
  EXPECT_EQ(b.audio->volume(Audio::kMusicChannel), 1.0f);
  const size_t before = b.bank->played().size();
  // True is also returned while effects are silenced, so the result does not tell a caller that
  // anything was heard.
  EXPECT_TRUE(b.bank->playSound("switchsound"));
  EXPECT_EQ(b.bank->played().size(), before);
  EXPECT_EQ(b.bank->lastEffectChannel(), 0);
  // The music follows its own setting alone.
  b.bank->playMusic("menuMusic");
  EXPECT_EQ(b.audio->volume(Audio::kMusicChannel), 1.0f);

  b.bank->setSfxVolume(1);
  for (int c = 2; c <= 32; ++c) EXPECT_EQ(b.audio->volume(c), 1.0f) << c;
  b.bank->playSound("switchsound");
  EXPECT_EQ(b.bank->played().back(), "switchsound");
}

TEST(SoundBank, TheMusicVolumeIsAppliedOnEveryMusicStart) {
  Bank b(false);
  // No music yet: the toggle changes only the setting.
  b.bank->setMusicVolume(0);
  EXPECT_EQ(b.bank->musicVolume(), 0);
  // The channel keeps its 1 although the setting is already 0; the two agree only once music has
  // started.
  EXPECT_EQ(b.audio->volume(Audio::kMusicChannel), 1.0f);
  EXPECT_FALSE(b.bank->musicChannelStarted());
  b.bank->playMusic("titleMusic");
  EXPECT_TRUE(b.bank->musicChannelStarted());
  EXPECT_EQ(b.audio->volume(Audio::kMusicChannel), 0.0f);
  // Something else turned the channel up; the next start puts the setting back.
  b.audio->setVolume(Audio::kMusicChannel, 1);
  b.bank->playMusic("menuMusic");
  EXPECT_EQ(b.audio->volume(Audio::kMusicChannel), 0.0f);
  b.bank->setMusicVolume(1);
  // With the music channel started, a change of the setting reaches the channel at once, without
  // another playMusic.
  EXPECT_EQ(b.audio->volume(Audio::kMusicChannel), 1.0f);
}

TEST(SoundBank, OldAndroidPlaysEffectsThroughTheEventSoundPlayer) {
  EXPECT_TRUE(Bank(false, true).bank->usesEventSoundPlayer());
  EXPECT_FALSE(Bank(false, false).bank->usesEventSoundPlayer());
  // The old-Android flag has no effect when isApple is set.
  EXPECT_FALSE(Bank(true, true).bank->usesEventSoundPlayer());
}

}  // namespace
}  // namespace zembrio::core
