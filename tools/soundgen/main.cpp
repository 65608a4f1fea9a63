// soundgen SOUNDS_JSON OUT_DIR
// Synthesises every effect and music loop that the sound table names into OUT_DIR.
// The Apple set gets 44.1 kHz files; the Android set the same effects and the music at
// 22.05 kHz, as the table's "_22k" names promise.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string_view>
#include <thread>

#include "assets/sound_table.h"
#include "effects.h"
#include "music.h"
#include "wav.h"

using namespace zembrio::soundgen;
using zembrio::assets::SoundEntry;

// Every key is checked before the first thread starts, so an unknown one ends the run with no file
// written. The exit code is 2 for wrong arguments and 1 for an unreadable table, an unknown key or
// a failed job.
int main(int argc, char** argv) {
  constexpr const char* kUsage = "usage: soundgen SOUNDS_JSON OUT_DIR\n";
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argc != 3) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const std::filesystem::path out = argv[2];
  std::string error;
  const auto entries = zembrio::assets::readSoundTable(argv[1], error);
  if (!entries) {
    std::fprintf(stderr, "soundgen: %s\n", error.c_str());
    return 1;
  }

  std::vector<std::function<bool(std::string&)>> jobs;
  for (const auto& e : *entries) {
    if (e.kind == SoundEntry::Kind::Effect) {
      if (std::find(effectKeys().begin(), effectKeys().end(), e.key) == effectKeys().end()) {
        std::fprintf(stderr, "soundgen: no recipe for the effect \"%s\"\n", e.key.c_str());
        return 1;
      }
      // The job holds its own copies of the entry and the folder, as it runs after this loop has
      // ended. One render serves both sets; the second write is skipped when the names match or
      // the first write fails.
      jobs.emplace_back([e, out](std::string& err) {
        const Wav wav = toWav(renderEffect(e.key, kEffectRate), static_cast<int>(kEffectRate));
        return writeWav(out / e.apple, wav, err) &&
               (e.android == e.apple || writeWav(out / e.android, wav, err));
      });
    } else {
      if (std::find(musicKeys().begin(), musicKeys().end(), e.key) == musicKeys().end()) {
        std::fprintf(stderr, "soundgen: no song for the music \"%s\"\n", e.key.c_str());
        return 1;
      }
      // Each rate is a separate job with its own render, so the 22050 file is synthesised at that
      // rate, not resampled.
      for (const auto& [path, rate] : {std::pair{e.apple, 44100}, std::pair{e.android, 22050}}) {
        jobs.emplace_back([key = e.key, file = out / path, r = rate](std::string& err) {
          return writeWav(file, toWav(renderMusic(key, r), r), err);
        });
      }
    }
  }

  // The longest jobs (music) first, so the threads finish together.
  std::reverse(jobs.begin(), jobs.end());
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  std::mutex report;
  // hardware_concurrency may return 0 when the count is unknown; the clamp makes that 1, and turns
  // 16 into 6.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 6u);
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) {
    pool.emplace_back([&] {
      // The atomic increment gives each index to one thread, and the job list no longer changes,
      // so taking a job needs no lock. After a failure the thread carries on with the next job.
      for (std::size_t i; (i = next++) < jobs.size();) {
        std::string err;
        if (!jobs[i](err)) {
          const std::lock_guard lock(report);
          std::fprintf(stderr, "soundgen: %s\n", err.c_str());
          failed = true;
        }
      }
    });
  }
  // Joining first means that all jobs are done before failed is read; destroying a thread that is
  // still joinable would terminate the program.
  for (auto& t : pool) t.join();
  return failed ? 1 : 0;
}
