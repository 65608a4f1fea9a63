// The game's start-up, headless:
//   start_to_first_frame: a new app booting the game (texts, manifest, sounds, save, level and
//                         hint data, every sheet of the device's class, the first screen) until
//                         its first frame is drawn and presented. Goal: under 250 ms.
// Before the benchmark runs, main() prints the same for this process's cold first start, counted
// from the moment the process began, and the peak resident memory (VmHWM) once every sheet of
// the regular class is loaded and a level stands on the board. Goal: under 200 MB.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "core/game.h"
#include "engine/headless/driver.h"
#include "engine/renderer.h"

namespace {

using namespace zembrio;

engine::headless::DriverOptions gameOptions() {
  engine::headless::DriverOptions o;
  o.device = "ipad";  // the regular asset class
  o.defaultResDir = ZEMBRIO_RES_DIR;
  o.boot = [](engine::App& app) { core::Game::boot(app); };
  return o;
}

void presentFirstFrame(engine::headless::HeadlessDriver& driver) {
  driver.step();
  driver.app().renderer().draw(driver.stage());
  driver.app().renderer().present();
}

// Seconds since this process began, from the kernel's own clock of it.
double secondsSinceProcessStart() {
  std::ifstream statFile("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(statFile)), {});
  const size_t close = stat.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  for (int i = 3; i <= 22 && fields >> field; ++i) {
  }
  const double startTicks = std::stod(field);
  std::ifstream uptimeFile("/proc/uptime");
  double uptime = 0;
  uptimeFile >> uptime;
  return uptime - startTicks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// CPU time of every thread of the process so far: a figure that a busy machine does not inflate.
double processCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

long peakResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

void BM_StartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    engine::headless::HeadlessDriver driver(gameOptions());
    if (!driver.startError().empty()) {
      state.SkipWithError(driver.startError().c_str());
      return;
    }
    presentFirstFrame(driver);
  }
}
BENCHMARK(BM_StartToFirstFrame)->Name("start_to_first_frame")->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  {
    const auto begin = std::chrono::steady_clock::now();
    engine::headless::HeadlessDriver driver(gameOptions());
    if (!driver.startError().empty()) {
      std::fprintf(stderr, "the game did not start: %s\n", driver.startError().c_str());
      return 1;
    }
    presentFirstFrame(driver);
    const double sinceProcess = secondsSinceProcessStart();
    const double boot = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    const double cpu = processCpuSeconds();
    // A level on the board as well: its sheets are the regular class's, already loaded.
    std::string error;
    auto script = engine::headless::parseScript("level 57\nwait 1500\n", &driver.app().scriptCommands());
    if (script.ok()) driver.run(script, error);
    presentFirstFrame(driver);
    const long peak = peakResidentKiB();
    std::printf("process start to first presented frame (cold): %.1f ms (goal < 250 ms)\n",
                sinceProcess * 1000);
    std::printf("game boot to first presented frame (cold):     %.1f ms\n", boot * 1000);
    std::printf("CPU time to the first frame, all threads:       %.1f ms\n", cpu * 1000);
    std::printf("peak memory, regular class, every sheet and a level: %.1f MB (goal < 200 MB)%s\n",
                peak / 1024.0, error.empty() ? "" : (" [level failed: " + error + "]").c_str());
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
