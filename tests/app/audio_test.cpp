/*
 * Checks sound effects and streamed music against SDL's dummy audio driver, which accepts playback
 * without any hardware. The fixture writes one playable wav and one file of plain text into a
 * temporary folder, and each test builds its own Audio on that folder. Handles are followed from
 * loading through play, pause and stop, and a play that cannot happen answers channel 0. The last
 * test asks for a driver that cannot open and makes the same kinds of call with no device.
 */
#include "engine/audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace zembrio::engine {
namespace {

// A tenth of a second of a quiet square wave, 16-bit mono PCM.
void writeWav(const std::filesystem::path& path) {
  const std::uint32_t rate = 22050, samples = rate / 10;
  std::string data;
  auto put = [&](std::uint32_t value, int bytes) {
    // Least significant byte first, as RIFF wants whatever the host's own order: put(0x0400, 2)
    // appends 00, then 04.
    for (int i = 0; i < bytes; ++i) data.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
  };
  data += "RIFF";
  // The RIFF size counts what follows it: 36 header bytes plus two per sample, here 36 + 2205 * 2
  // = 4446.
  put(36 + samples * 2, 4);
  data += "WAVEfmt ";
  put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
  data += "data";
  put(samples * 2, 4);
  // The sign flips every 50 samples, so a full wave takes 100 and sounds at about 220 Hz. 0xfc00
  // is -1024 as a signed 16-bit value, the mirror of 0x0400.
  for (std::uint32_t i = 0; i < samples; ++i) put((i / 50) % 2 ? 0x0400 : 0xfc00, 2);
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << data;
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    writeWav(temp.path() / "sounds" / "korkki.wav");
    // Must come after writeWav, which makes the folder: an ofstream creates no folders and would
    // fail without a word.
    std::ofstream(temp.path() / "sounds" / "broken.wav") << "not a sound";
  }
  TemporaryFolder temp;
  // Built from temp, so temp has to stay declared above it; members are initialised in that order.
  Files files{temp.path(), temp.path() / "docs"};
};

TEST_F(AudioTest, DummyDeviceLoadsAndPlaysOnNumberedChannels) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  Audio audio(files);
  ASSERT_TRUE(audio.open()) << SDL_GetError();

  Sound drop = audio.loadSound("sounds/korkki.wav");
  ASSERT_TRUE(drop);
  EXPECT_EQ(audio.loadSound("sounds/korkki.wav").id, drop.id);

  int first = audio.play(drop);
  int second = audio.play(drop);
  EXPECT_GE(first, Audio::kFirstEffectChannel);
  EXPECT_GE(second, Audio::kFirstEffectChannel);
  EXPECT_NE(first, second);
  EXPECT_TRUE(audio.isPlaying(first));
  EXPECT_EQ(audio.play(drop, {.channel = Audio::kEngineChannel, .loops = -1}), Audio::kEngineChannel);

  audio.pause();
  EXPECT_TRUE(audio.isPaused(Audio::kEngineChannel));
  audio.resume();
  EXPECT_FALSE(audio.isPaused(Audio::kEngineChannel));
  audio.fadeOut(Audio::kAllChannels, 50);
  audio.stop();
  EXPECT_FALSE(audio.isPlaying(Audio::kEngineChannel));

  audio.unload(drop);
  EXPECT_EQ(audio.play(drop), 0);
}

TEST_F(AudioTest, MusicStreamsPlayOnTheMusicChannelOnly) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  Audio audio(files);
  ASSERT_TRUE(audio.open());
  MusicStream music = audio.loadStream("sounds/korkki.wav");
  ASSERT_TRUE(music);
  // A stream is refused on a numbered effect channel; asked for on 0 it starts, and the answer is
  // the music channel.
  EXPECT_EQ(audio.play(music, {.channel = 3, .loops = -1}), 0);
  EXPECT_EQ(audio.play(music, {.channel = 0, .loops = -1}), Audio::kMusicChannel);
  EXPECT_TRUE(audio.isPlaying(Audio::kMusicChannel));
  audio.pause(Audio::kMusicChannel);
  EXPECT_TRUE(audio.isPaused(Audio::kMusicChannel));
  audio.resume(Audio::kMusicChannel);
  EXPECT_FALSE(audio.isPaused(Audio::kMusicChannel));
  audio.stop(Audio::kMusicChannel);
  EXPECT_FALSE(audio.isPlaying(Audio::kMusicChannel));
}

TEST_F(AudioTest, MissingOrBrokenFilesGiveEmptyHandlesThatPlayNothing) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  Audio audio(files);
  ASSERT_TRUE(audio.open());
  // Four ways to fail: no such file, bytes that do not decode, a path that climbs out of the
  // folder, and no name.
  for (const char* name : {"sounds/none.wav", "sounds/broken.wav", "../escape.wav", ""}) {
    EXPECT_FALSE(audio.loadSound(name)) << name;
    EXPECT_FALSE(audio.loadStream(name)) << name;
  }
  EXPECT_EQ(audio.play(Sound{}), 0);
  EXPECT_EQ(audio.play(MusicStream{}), 0);
  EXPECT_EQ(audio.play(Sound{12345}), 0);
}

TEST_F(AudioTest, VolumesAreKeptPerChannelAndClamped) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  Audio audio(files);
  ASSERT_TRUE(audio.open());
  // All channels go first, or this would overwrite the single settings. Channel 3 then keeps 0.5,
  // while 2.0 is cut to 1 and -1 to 0; channel 99 keeps nothing and reads 0.
  audio.setVolume(Audio::kAllChannels, 0.5f);
  audio.setVolume(Audio::kMusicChannel, 2.0f);
  audio.setVolume(7, -1.0f);
  audio.setVolume(99, 0.3f);
  EXPECT_FLOAT_EQ(audio.volume(Audio::kMusicChannel), 1.0f);
  EXPECT_FLOAT_EQ(audio.volume(3), 0.5f);
  EXPECT_FLOAT_EQ(audio.volume(7), 0.0f);
  EXPECT_FLOAT_EQ(audio.volume(99), 0.0f);
  audio.setMasterEffectVolume(0.0f);
  audio.setMasterMusicVolume(1.5f);
  EXPECT_FLOAT_EQ(audio.masterEffectVolume(), 0.0f);
  EXPECT_FLOAT_EQ(audio.masterMusicVolume(), 1.0f);
}

TEST_F(AudioTest, WithoutADeviceEverythingAnswersSilently) {
  // The override priority beats the SDL_AUDIODRIVER variable that the other tests set to "dummy".
  // The hint outlives this Audio, so it is reset at the end for tests that follow in the same
  // process.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
  Audio audio(files);
  EXPECT_FALSE(audio.open());
  EXPECT_FALSE(audio.hasDevice());
  Sound drop = audio.loadSound("sounds/korkki.wav");
  EXPECT_TRUE(drop) << "the game keeps its handles the same with or without sound";
  EXPECT_FALSE(audio.loadSound("sounds/none.wav"));
  EXPECT_EQ(audio.play(drop), 0);
  audio.setVolume(3, 0.25f);
  EXPECT_FLOAT_EQ(audio.volume(3), 0.25f);
  audio.fadeOut(Audio::kMusicChannel, 100);
  audio.pause();
  audio.resume();
  audio.stop();
  EXPECT_FALSE(audio.isPlaying(Audio::kMusicChannel));
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

}  // namespace
}  // namespace zembrio::engine
