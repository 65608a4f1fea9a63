/*
 * Checks the finished sound files for faults an ear would notice: clicks, jumps at the loop point,
 * uneven levels and clipping. files() reads the table and its WAVs once, and the tests share that
 * list, picking entries by kind or loop flag. The last test runs the generator again and compares
 * its output byte for byte with the resource folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "assets/sound_table.h"
#include "effects.h"
#include "music.h"
#include "wav.h"

namespace zembrio::soundgen {
namespace {

const std::filesystem::path kRes = ZEMBRIO_RES_DIR;
const std::filesystem::path kTable = std::filesystem::path(ZEMBRIO_SOURCE_DIR) / "assets" / "sounds.json";

struct Loaded {
  assets::SoundEntry entry;
  std::string path;
  Wav wav;
};

// Several checkouts may run this suite at once on one machine: temporary names carry
// the process id.

// Every file of the table as the game would open it from the resource folder.
const std::vector<Loaded>& files() {
  // The lambda runs on the first call only, so a read failure is reported in whichever test gets
  // there first, and the unreadable file is left out of the list.
  static const std::vector<Loaded> all = [] {
    std::vector<Loaded> out;
    std::string error;
    const auto entries = assets::readSoundTable(kTable, error);
    if (!entries) {
      ADD_FAILURE() << error;
      return out;
    }
    for (const auto& e : *entries) {
      for (const auto& path : {e.apple, e.android}) {
        auto wav = readWav(kRes / path, error);
        if (!wav) {
          ADD_FAILURE() << error;
          continue;
        }
        out.push_back({e, path, std::move(*wav)});
      }
    }
    return out;
  }();
  return all;
}

Mono channel(const Wav& w, int ch) {
  Mono m(w.frames());
  for (std::size_t i = 0; i < m.size(); ++i) m[i] = w.at(i, ch);
  return m;
}

TEST(SoundFiles, EveryFileOfTheTableIsAPlayableWav) {
  std::string error;
  const auto entries = assets::readSoundTable(kTable, error);
  ASSERT_TRUE(entries) << error;
  // Shows up files that files() had to leave out: 33 entries would need 66 loaded files.
  EXPECT_EQ(files().size(), 2 * entries->size());
  for (const auto& f : files()) {
    const bool music = f.entry.kind == assets::SoundEntry::Kind::Music;
    // With start 0, rfind can match only at the beginning, which makes this a prefix test. Android
    // songs are expected at half the rate, Android effects are not.
    const bool android = f.path.rfind("music-android/", 0) == 0;
    EXPECT_EQ(f.wav.channels, music ? 2 : 1) << f.path;
    EXPECT_EQ(f.wav.rate, android ? 22050 : 44100) << f.path;
    const double seconds = static_cast<double>(f.wav.frames()) / f.wav.rate;
    if (music) {
      EXPECT_GE(seconds, 20.0) << f.path;
      EXPECT_LE(seconds, 40.0) << f.path;
    } else {
      EXPECT_GE(seconds, 0.03) << f.path;
      EXPECT_LE(seconds, 3.0) << f.path;
    }
  }
}

// A one-shot that starts or stops away from zero clicks every time it plays.
TEST(SoundFiles, OneShotsStartAndEndInSilence) {
  for (const auto& f : files()) {
    if (f.entry.loop) continue;
    const Mono s = channel(f.wav, 0);
    ASSERT_FALSE(s.empty()) << f.path;
    EXPECT_LE(std::fabs(s.front()), 2.0f / 32768) << f.path;
    EXPECT_LE(std::fabs(s.back()), 2.0f / 32768) << f.path;
  }
}

// A loop is heard as its last sample followed by its first: that step must look like
// any other step of the sound. The engine hums must not jump in level either (music
// may: its top is a downbeat).
TEST(SoundFiles, LoopsFlowFromTheirLastSampleIntoTheirFirst) {
  for (const auto& f : files()) {
    if (!f.entry.loop) continue;
    for (int ch = 0; ch < f.wav.channels; ++ch) {
      const Mono s = channel(f.wav, ch);
      ASSERT_GT(s.size(), 1000u) << f.path;
      std::vector<float> steps;
      for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
      // Puts at the 99 % mark the value that sorting would place there: 44100 samples give 44099
      // steps, so index 43658. The largest step would not do, since one hard attack could then
      // excuse a click at the seam.
      std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
      const float typical = steps[steps.size() * 99 / 100];
      EXPECT_LE(std::fabs(s.front() - s.back()), std::max(typical, 3.0f / 32768))
          << f.path << " channel " << ch;

      if (f.entry.kind == assets::SoundEntry::Kind::Music) continue;
      // At 44100 this is 441 samples, so head and tail do not overlap in the more than 1000
      // checked above.
      const std::size_t edge = static_cast<std::size_t>(0.01 * f.wav.rate);
      const Mono head(s.begin(), s.begin() + edge), tail(s.end() - edge, s.end());
      EXPECT_NEAR(loudestWindowDb(head, f.wav.rate, 10), loudestWindowDb(tail, f.wav.rate, 10), 6.0)
          << f.path << " channel " << ch;
    }
  }
}

TEST(SoundFiles, MixedToCommonLevelsWithoutClipping) {
  for (const auto& f : files()) {
    Mono mid(f.wav.frames());
    for (std::size_t i = 0; i < mid.size(); ++i) {
      // Loudness is measured on the average of both channels, but peaks on each one: 1.0 left and
      // 0 right average to 0.5, which would hide a peak that is too high.
      mid[i] = f.wav.channels == 2 ? 0.5f * (f.wav.at(i, 0) + f.wav.at(i, 1)) : f.wav.at(i, 0);
    }
    const bool music = f.entry.kind == assets::SoundEntry::Kind::Music;
    // Music is asked first, as a song may carry the loop flag too and must not get the loop
    // target.
    const double target = music ? kMusicLoudnessDb : f.entry.loop ? kLoopLoudnessDb : kEffectLoudnessDb;
    const double window = music ? kMusicWindowMs : kLoudnessWindowMs;
    EXPECT_NEAR(loudestWindowDb(mid, f.wav.rate, window), target, 1.0) << f.path;
    for (int ch = 0; ch < f.wav.channels; ++ch) {
      EXPECT_LE(peakDb(channel(f.wav, ch)), kPeakCeilingDb + 0.05) << f.path;
    }
  }
}

std::vector<char> bytesOf(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SoundFiles, GeneratingAgainGivesTheSameBytes) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("zembrio_soundgen_again_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  const std::string command =
      std::string("\"") + SOUNDGEN_PATH + "\" \"" + kTable.string() + "\" \"" + dir.string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  for (const auto& f : files()) {
    // A file the generator did not write reads as empty, and so differs from the one files() has
    // already read as a WAV.
    EXPECT_TRUE(bytesOf(dir / f.path) == bytesOf(kRes / f.path)) << f.path;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zembrio::soundgen
