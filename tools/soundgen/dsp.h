// Building blocks of the synthesiser: a seeded random source, oscillators, envelopes,
// filters, a small reverb and the loudness helpers. Everything is a plain function of
// its inputs, so a sound renders to the same samples on every run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zembrio::soundgen {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

using Mono = std::vector<float>;

struct Stereo {
  Mono left, right;
  explicit Stereo(std::size_t n = 0) : left(n, 0.0f), right(n, 0.0f) {}
  std::size_t size() const { return left.size(); }
};

// xorshift64*: small, fast and the same on every platform, unlike the standard
// distributions, whose output the standard leaves to each library.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
    if (state_ == 0) state_ = 1;
  }
  std::uint64_t next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
  }
  double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
  double bipolar() { return uniform() * 2.0 - 1.0; }
  int below(int n) { return static_cast<int>(uniform() * n); }

 private:
  std::uint64_t state_;
};

double midiToHz(double note);

// Band-limited sawtooth and square from a phase in cycles [0, 1) and the phase step.
double polyBlepSaw(double phase, double step);
double polyBlepSquare(double phase, double step);

// Two-pole filter (RBJ cookbook forms); coefficients can be changed on the fly for sweeps.
class Biquad {
 public:
  enum class Kind { LowPass, HighPass, BandPass };
  Biquad(Kind kind, double rate, double freq, double q);
  void set(double freq, double q);
  float process(float x);

 private:
  Kind kind_;
  double rate_;
  double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Attack, decay to sustain level, release after `hold` seconds; 0 after the release.
double adsr(double t, double attack, double decay, double sustain, double hold, double release);

// Raised-cosine fades at both ends, so a one-shot starts and ends at silence.
void fadeEdges(Mono& s, double rate, double inMs, double outMs);

// Cuts the tail where it has fallen `belowPeakDb` under the peak: a bell's last minute
// ringing is inaudible but would keep a mixer channel busy.
void trimTail(Mono& s, double rate, double belowPeakDb, double keepMs);

// Loudness as the player hears a short effect: the RMS of the loudest window.
double loudestWindowDb(const Mono& s, double rate, double windowMs);
double peakDb(const Mono& s);

// Scales to `targetDb` loudest-window RMS, then keeps peaks under `ceilingDb` with a
// memoryless soft knee (it cannot break a loop's seam).
void master(Mono& s, double rate, double targetDb, double ceilingDb, double windowMs);
void master(Stereo& s, double rate, double targetDb, double ceilingDb, double windowMs);

// A Schroeder-style room; returns only the reflections. `periodic` treats the buffer as
// a loop: the tail of the end rings on into the start, so the loop point stays seamless.
Stereo reverb(const Stereo& s, double rate, double roomSize, double damping, bool periodic);

// Mixes `voice` into `out` starting at `start`, wrapping past the end when `wrap`.
void mixInto(Mono& out, const Mono& voice, long start, float gain, bool wrap);
void mixInto(Stereo& out, const Mono& voice, long start, float gain, float pan, bool wrap);

// The keys of a recipe table, in the table's order.
template <typename Table>
std::vector<std::string> keysOf(const Table& table) {
  std::vector<std::string> keys;
  for (const auto& entry : table) keys.push_back(entry.first);
  return keys;
}

}  // namespace zembrio::soundgen
