/*
 * Does the sample arithmetic under the synthesiser. Oscillators, filter and envelope are evaluated
 * one sample at a time, while trimming, fading, mixing, reverb and mastering work on whole
 * buffers. What must be remembered between samples lives in small objects (the biquad, the
 * reverb's delay lines), so one object serves one signal, fed in time order. Times are in seconds
 * or milliseconds and are turned into sample counts with the rate passed in.
 */
#include "dsp.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zembrio::soundgen {

// Note 69 is 440 Hz and 12 notes double it, so 81 gives 880 Hz. Fractional notes are fine.
double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

namespace {
// Correction for a waveform's jump at phase 0, spread over one step either side and zero
// elsewhere. It runs from 0 up to 1 just before the jump, then from -1 back to 0 after it.
double blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}
}  // namespace

// The naive saw goes from 1 to -1 at the wrap; subtracting the correction makes both sides meet at
// 0, which softens the aliasing.
double polyBlepSaw(double phase, double step) { return 2.0 * phase - 1.0 - blep(phase, step); }

double polyBlepSquare(double phase, double step) {
  double v = phase < 0.5 ? 1.0 : -1.0;
  v += blep(phase, step);
  // The falling edge sits at phase 0.5, so the phase is moved half a cycle to bring it to the
  // correction's zero, and the sign is reversed.
  v -= blep(std::fmod(phase + 0.5, 1.0), step);
  return v;
}

Biquad::Biquad(Kind kind, double rate, double freq, double q) : kind_(kind), rate_(rate) { set(freq, q); }

// Recomputes the coefficients but leaves the sample history alone, so a sweep can call this before
// each sample without restarting the filter.
void Biquad::set(double freq, double q) {
  // Keeps the frequency below half the rate, where the formulas stop making sense: at 44100 Hz the
  // top is 19845 Hz.
  freq = std::clamp(freq, 10.0, rate_ * 0.45);
  const double w = kTwoPi * freq / rate_;
  const double alpha = std::sin(w) / (2.0 * q);
  const double c = std::cos(w);
  double b0 = 0, b1 = 0, b2 = 0;
  switch (kind_) {
    case Kind::LowPass:
      b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2;
      break;
    case Kind::HighPass:
      b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2;
      break;
    case Kind::BandPass:
      b0 = alpha, b1 = 0, b2 = -alpha;
      break;
  }
  const double a0 = 1 + alpha;
  // Dividing through by a0 makes the leading feedback coefficient 1, which is why `process` has no
  // a0 term.
  b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0;
  a1_ = -2 * c / a0, a2_ = (1 - alpha) / a0;
}

// The history is kept in double and only the returned value is rounded to float, so rounding does
// not feed back through y1_ and y2_.
float Biquad::process(float x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
  return static_cast<float>(y);
}

double adsr(double t, double attack, double decay, double sustain, double hold, double release) {
  if (t < 0) return 0;
  double level;
  if (t < attack) {
    level = t / attack;
  } else if (t < attack + decay) {
    level = 1.0 - (1.0 - sustain) * (t - attack) / decay;
  } else {
    level = sustain;
  }
  // The release overrides whichever stage `t` has reached. With sustain 0.7, hold 0.1 and release
  // 0.03, t = 0.115 is halfway through it: 0.7 * 0.5 * 0.5 = 0.175.
  if (t > hold) {
    const double r = (t - hold) / release;
    if (r >= 1.0) return 0;
    // Release from wherever the envelope stood when the note was let go.
    const double atHold = hold < attack           ? hold / attack
                          : hold < attack + decay ? 1.0 - (1.0 - sustain) * (hold - attack) / decay
                                                  : sustain;
    level = atHold * (1.0 - r) * (1.0 - r);
  }
  return level;
}

void fadeEdges(Mono& s, double rate, double inMs, double outMs) {
  const auto n = static_cast<long>(s.size());
  // Both fades are cut to the buffer's length; in a very short sound they overlap and their
  // factors multiply.
  const long in = std::min(n, static_cast<long>(inMs * rate / 1000.0));
  const long out = std::min(n, static_cast<long>(outMs * rate / 1000.0));
  for (long i = 0; i < in; ++i) s[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / in));
  for (long i = 0; i < out; ++i) {
    s[n - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / out));
  }
}

void trimTail(Mono& s, double rate, double belowPeakDb, double keepMs) {
  float peak = 0;
  for (const float v : s) peak = std::max(peak, std::fabs(v));
  // 54 dB under the peak is about 0.002 of it. For pure silence the threshold is 0, no sample lies
  // below it and nothing is cut.
  const auto threshold = static_cast<float>(peak * std::pow(10.0, -belowPeakDb / 20.0));
  std::size_t last = s.size();
  while (last > 0 && std::fabs(s[last - 1]) < threshold) --last;
  // `keepMs` of the quiet tail stays after the last loud sample; the min stops the resize from
  // lengthening the sound with zeros.
  s.resize(std::min(s.size(), last + static_cast<std::size_t>(keepMs * rate / 1000.0)));
}

double loudestWindowDb(const Mono& s, double rate, double windowMs) {
  const auto window = std::max<std::size_t>(1, static_cast<std::size_t>(windowMs * rate / 1000.0));
  double sum = 0, best = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    sum += static_cast<double>(s[i]) * s[i];
    // A running sum of squares: the sample leaving the window is taken off, so the cost does not
    // grow with the window.
    if (i >= window) sum -= static_cast<double>(s[i - window]) * s[i - window];
    // A sound shorter than the window is averaged over its own length, so it is not marked down
    // for silence it does not contain.
    best = std::max(best, sum / static_cast<double>(std::min(window, s.size())));
  }
  // The floor keeps log10 away from zero; silence reads as -200 dB.
  return 10.0 * std::log10(std::max(best, 1e-20));
}

double peakDb(const Mono& s) {
  float p = 0;
  for (const float v : s) p = std::max(p, std::fabs(v));
  return 20.0 * std::log10(std::max(static_cast<double>(p), 1e-10));
}

namespace {
// Leaves samples up to 70% of the ceiling untouched and bends the rest towards it with tanh, whose
// slope of 1 at the knee avoids a corner. With ceiling 1, an input of 1 becomes 0.7 + 0.3 *
// tanh(1), about 0.93.
float softCeiling(float x, float ceiling) {
  const float knee = ceiling * 0.7f;
  const float a = std::fabs(x);
  if (a <= knee) return x;
  const float over = (a - knee) / (ceiling - knee);
  const float shaped = knee + (ceiling - knee) * std::tanh(over);
  return x < 0 ? -shaped : shaped;
}

void scaleAndLimit(Mono& s, float gain, float ceiling) {
  for (auto& v : s) v = softCeiling(v * gain, ceiling);
}
}  // namespace

namespace {
Mono midOf(const Stereo& s) {
  Mono mid(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) mid[i] = 0.5f * (s.left[i] + s.right[i]);
  return mid;
}

// The limiter takes some loudness off peaky sounds, so the gain is corrected a few
// times against the measured result.
template <typename Buffer, typename Measure, typename Apply>
void masterLoop(Buffer& s, double targetDb, Measure measure, Apply apply) {
  // Each round starts again from the untouched samples; limiting an already limited buffer would
  // pile up distortion.
  const Buffer original = s;
  double gain = std::pow(10.0, (targetDb - measure(s)) / 20.0);
  for (int round = 0; round < 5; ++round) {
    s = original;
    apply(s, static_cast<float>(gain));
    const double error = targetDb - measure(s);
    // Within 0.05 dB is close enough. A target the ceiling does not allow ends after five rounds
    // with the last attempt.
    if (std::fabs(error) < 0.05) break;
    gain *= std::pow(10.0, error / 20.0);
  }
}
}  // namespace

void master(Mono& s, double rate, double targetDb, double ceilingDb, double windowMs) {
  const auto ceiling = static_cast<float>(std::pow(10.0, ceilingDb / 20.0));
  masterLoop(
      s, targetDb, [&](const Mono& m) { return loudestWindowDb(m, rate, windowMs); },
      [&](Mono& m, float gain) { scaleAndLimit(m, gain, ceiling); });
}

// Loudness is measured on the average of the two channels and both get the same gain, so the
// balance between them is kept before limiting.
void master(Stereo& s, double rate, double targetDb, double ceilingDb, double windowMs) {
  const auto ceiling = static_cast<float>(std::pow(10.0, ceilingDb / 20.0));
  masterLoop(
      s, targetDb, [&](const Stereo& m) { return loudestWindowDb(midOf(m), rate, windowMs); },
      [&](Stereo& m, float gain) {
        scaleAndLimit(m.left, gain, ceiling);
        scaleAndLimit(m.right, gain, ceiling);
      });
}

namespace {
// A delay line fed back into itself: an input returns after buf_.size() samples and then repeats.
// `low_` smooths the fed-back signal, so high frequencies die away sooner.
class Comb {
 public:
  explicit Comb(std::size_t n) : buf_(n, 0.0f) {}
  float process(float x, float feedback, float damp) {
    const float y = buf_[i_];
    low_ = y * (1 - damp) + low_ * damp;
    buf_[i_] = x + low_ * feedback;
    i_ = (i_ + 1) % buf_.size();
    return y;
  }

 private:
  std::vector<float> buf_;
  std::size_t i_ = 0;
  float low_ = 0;
};

// Thickens the comb echoes by feeding half of its delayed value back into the line.
class Allpass {
 public:
  explicit Allpass(std::size_t n) : buf_(n, 0.0f) {}
  float process(float x) {
    const float b = buf_[i_];
    buf_[i_] = x + b * 0.5f;
    i_ = (i_ + 1) % buf_.size();
    return b - x;
  }

 private:
  std::vector<float> buf_;
  std::size_t i_ = 0;
};
}  // namespace

Stereo reverb(const Stereo& s, double rate, double roomSize, double damping, bool periodic) {
  static constexpr std::array<int, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static constexpr std::array<int, 4> kAllpasses = {556, 441, 341, 225};
  static constexpr int kSpread = 23;
  const double scale = rate / 44100.0;
  // Room sizes 0 to 1 give 0.7 to 0.98. Feedback must stay below 1 or the echoes would not die
  // out.
  const auto feedback = static_cast<float>(0.7 + 0.28 * roomSize);
  const auto damp = static_cast<float>(damping * 0.4);
  const std::size_t n = s.size();
  Stereo out(n);
  if (n == 0) return out;
  for (int ch = 0; ch < 2; ++ch) {
    std::vector<Comb> combs;
    std::vector<Allpass> allpasses;
    // The lengths are samples at 44100 Hz, scaled to the real rate: 1116 becomes 1214 at 48000.
    // The right channel's longer delays make the two sides differ.
    for (const int c : kCombs) combs.emplace_back(static_cast<std::size_t>((c + ch * kSpread) * scale));
    for (const int a : kAllpasses)
      allpasses.emplace_back(static_cast<std::size_t>((a + ch * kSpread) * scale));
    Mono& dst = ch == 0 ? out.left : out.right;
    // A loop is run through twice and the second pass kept: by then the room holds
    // the tail of the loop's own end, as it will when the game repeats it.
    const int passes = periodic ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
      for (std::size_t i = 0; i < n; ++i) {
        const float in = 0.5f * (s.left[i] + s.right[i]) * 0.03f;
        float acc = 0;
        // The combs run side by side on the same input and are summed; the allpasses then run one
        // after another on that sum.
        for (auto& c : combs) acc += c.process(in, feedback, damp);
        for (auto& a : allpasses) acc = a.process(acc);
        if (pass == passes - 1) dst[i] = acc;
      }
    }
  }
  return out;
}

void mixInto(Mono& out, const Mono& voice, long start, float gain, bool wrap) {
  const auto n = static_cast<long>(out.size());
  if (n == 0) return;
  for (std::size_t i = 0; i < voice.size(); ++i) {
    long at = start + static_cast<long>(i);
    if (wrap) {
      // C++ `%` keeps the sign, so n is added before the second one: with n = 10, -3 lands on 7.
      at = ((at % n) + n) % n;
    } else if (at < 0 || at >= n) {
      continue;
    }
    out[at] += gain * voice[i];
  }
}

void mixInto(Stereo& out, const Mono& voice, long start, float gain, float pan, bool wrap) {
  // Constant-power pan, pan from -1 (left) to 1 (right).
  const double angle = (pan + 1.0) * kPi / 4.0;
  // The square root of 2 brings a centred voice to gain 1 on each side; hard left gives about 1.41
  // and 0.
  mixInto(out.left, voice, start, gain * static_cast<float>(std::cos(angle) * std::sqrt(2.0)), wrap);
  mixInto(out.right, voice, start, gain * static_cast<float>(std::sin(angle) * std::sqrt(2.0)), wrap);
}

}  // namespace zembrio::soundgen
