/*
 * Tests the synthesis and the WAV reader and writer on small inputs, without the shipped files.
 * The synthesis tests compare renders with each other and with the stated song lengths. The WAV
 * tests write to a temporary name that carries the process id, so parallel runs stay apart, and
 * read the file back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "effects.h"
#include "music.h"
#include "wav.h"

namespace zembrio::soundgen {
namespace {

TEST(Synthesis, SameSoundOnEveryRender) {
  for (const char* key : {"switchsound", "carcrashsound", "hoversound", "deliverysound8"}) {
    // Both renders happen in one process, so random choices must not depend on what was rendered
    // before.
    EXPECT_EQ(renderEffect(key, kEffectRate), renderEffect(key, kEffectRate)) << key;
  }
  // A low rate keeps the sanitizer run quick; the song and its random choices are the same.
  const Stereo a = renderMusic("gameMusic2", 8000), b = renderMusic("gameMusic2", 8000);
  EXPECT_EQ(a.left, b.left);
  EXPECT_EQ(a.right, b.right);
}

TEST(Synthesis, UnknownKeysRenderNothing) {
  EXPECT_TRUE(renderEffect("nosuchsound", kEffectRate).empty());
  EXPECT_EQ(renderMusic("nosuchMusic", 8000).size(), 0u);
}

TEST(Synthesis, MusicLoopsLastTwentyToFortySeconds) {
  for (const auto& key : musicKeys()) {
    EXPECT_GE(musicSeconds(key), 20.0) << key;
    EXPECT_LE(musicSeconds(key), 40.0) << key;
    EXPECT_NEAR(static_cast<double>(renderMusic(key, 8000).size()), musicSeconds(key) * 8000, 1.0) << key;
  }
}

TEST(WavFiles, RoundTripKeepsRateChannelsAndSamples) {
  Stereo s(100);
  for (std::size_t i = 0; i < s.size(); ++i) {
    s.left[i] = static_cast<float>(i) / 100.0f - 0.5f;
    // The right channel mirrors the left, so swapped channels would show: at 25 they hold -0.25
    // and 0.25.
    s.right[i] = -s.left[i];
  }
  s.left[0] = 2.0f;  // out of range is clamped, never wrapped round
  const auto path =
      std::filesystem::temp_directory_path() / ("zembrio_roundtrip_" + std::to_string(::getpid()) + ".wav");
  std::string error;
  ASSERT_TRUE(writeWav(path, toWav(s, 22050), error)) << error;
  const auto back = readWav(path, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->rate, 22050);
  EXPECT_EQ(back->channels, 2);
  ASSERT_EQ(back->frames(), 100u);
  // The first left sample was set to 2.0 and must come back as the 16-bit maximum. The loop below
  // starts at 1 because this sample cannot match its source.
  EXPECT_EQ(back->samples[0], 32767);
  for (std::size_t i = 1; i < 100; ++i) {
    EXPECT_NEAR(back->at(i, 0), s.left[i], 1.0 / 32768) << i;
    EXPECT_NEAR(back->at(i, 1), s.right[i], 1.0 / 32768) << i;
  }
  std::filesystem::remove(path);
}

TEST(WavFiles, MalformedFilesAreRefusedWithAReason) {
  auto bytes = encodeWav(toWav(Mono(10, 0.1f), 44100));
  auto truncated = bytes;
  // Drops two of the ten 16-bit samples while the header still announces all 20 bytes.
  truncated.resize(truncated.size() - 4);
  auto eightBit = bytes;
  // Byte 34 of a plain WAV header holds the sample width in bits.
  eightBit[34] = 8;
  auto notWave = bytes;
  // Spoils only the WAVE tag and leaves RIFF whole, so looking at the first tag alone is not
  // enough.
  notWave[8] = 'X';
  const std::pair<std::vector<std::uint8_t>, const char*> cases[] = {
      {{}, "not a RIFF WAVE file"},
      {notWave, "not a RIFF WAVE file"},
      {truncated, "past the end"},
      {eightBit, "not 16-bit PCM"},
  };
  const auto path =
      std::filesystem::temp_directory_path() / ("zembrio_bad_" + std::to_string(::getpid()) + ".wav");
  for (const auto& [data, reason] : cases) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    std::string error;
    EXPECT_FALSE(readWav(path, error)) << reason;
    EXPECT_NE(error.find(reason), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(readWav(path.string() + ".missing", error));
  EXPECT_NE(error.find("cannot be read"), std::string::npos);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace zembrio::soundgen
