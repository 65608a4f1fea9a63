/*
 * Builds the game's short effects and engine loops from code, with no recorded samples. A table
 * maps a key to a recipe that takes the sample rate and returns a raw mono buffer; most recipes
 * make a few voices and stack them with `layers`. `renderEffect` looks up the key, runs the recipe
 * and finishes the result: one-shots are trimmed and faded before mastering, loops are only
 * mastered so that their ends still meet. Noise seeds are fixed numbers, so a recipe draws the
 * same noise on each run.
 */
#include "effects.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "voices.h"

namespace zembrio::soundgen {

namespace {

// `at` is the start in seconds. Gains matter relative to the other layers, since mastering sets
// the final level.
struct Layer {
  double at;
  Mono voice;
  float gain;
};

Mono layers(double rate, std::vector<Layer> parts) {
  std::size_t n = 0;
  // The buffer is sized to the layer that ends last, so no voice is cut off.
  for (const auto& p : parts) n = std::max(n, static_cast<std::size_t>(p.at * rate) + p.voice.size());
  Mono out(n, 0.0f);
  for (const auto& p : parts) mixInto(out, p.voice, static_cast<long>(p.at * rate), p.gain, false);
  return out;
}

// A buffer filled by `sample(t)` for `seconds`.
Mono synth(double rate, double seconds, const std::function<double(double)>& sample) {
  Mono out(static_cast<std::size_t>(seconds * rate), 0.0f);
  // `sample` is called once per sample in rising time. Callers depend on that order, because their
  // lambdas carry oscillator phase, filter history and random state from call to call.
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(sample(i / rate));
  return out;
}

// Noise through a band-pass whose centre follows `centre(t)`.
Mono sweptNoise(double rate, double seconds, std::uint64_t seed, double q,
                const std::function<double(double)>& centre, const std::function<double(double)>& env) {
  Rng rng(seed);
  Biquad bp(Biquad::Kind::BandPass, rate, centre(0), q);
  return synth(rate, seconds, [&](double t) {
    // Retuning keeps the filter's history, so the centre can move at each sample without
    // restarting the sound.
    bp.set(centre(t), q);
    return bp.process(static_cast<float>(rng.bipolar())) * env(t);
  });
}

// A sine whose pitch glides by `freq(t)`.
Mono glide(double rate, double seconds, const std::function<double(double)>& freq,
           const std::function<double(double)>& env) {
  Phase p;
  // The phase is accumulated step by step. Computing sin(2 pi * freq(t) * t) instead would give
  // the wrong pitch while freq changes.
  return synth(rate, seconds, [&](double t) { return std::sin(kTwoPi * p.advance(freq(t), rate)) * env(t); });
}

// Shortens a voice's ring: loose metal rattles, it does not sing.
Mono damped(Mono voice, double rate, double perSecond) {
  // With perSecond = 10 the voice has lost about 63% of its level after 0.1 s, on top of its own
  // decay.
  for (std::size_t i = 0; i < voice.size(); ++i)
    voice[i] *= static_cast<float>(std::exp(-perSecond * i / rate));
  return voice;
}

double hz(double midi) { return midiToHz(midi); }
// Here `rate` is the speed of the fall per second, not the sample rate: decay(t, 7) reaches about
// 0.37 after 1/7 s.
double decay(double t, double rate) { return std::exp(-t * rate); }

// The C major scale from C5, by degree (0 = C5, 7 = C6, ...).
double degree(int d) {
  static constexpr int kSteps[] = {0, 2, 4, 5, 7, 9, 11};
  // Rounds down for negative degrees too, where plain division would round towards zero. Degree -1
  // gives octave -1 and step 6: 72 - 12 + 11 = 71, the B below. Degree 9 gives 72 + 12 + 4 = 88.
  const int octave = d >= 0 ? d / 7 : (d - 6) / 7;
  return 72 + 12 * octave + kSteps[d - 7 * octave];
}

// Two notes a fifth apart, the second 0.09 s later; the marimba doubles the bell an octave below.
Mono success(double r) {
  return layers(r, {{0.00, bell(r, hz(84), 0.15, 0.8), 0.8f},
                    {0.00, marimba(r, hz(72), 0.2), 0.5f},
                    {0.09, bell(r, hz(91), 0.4, 0.9), 0.9f},
                    {0.09, marimba(r, hz(79), 0.3), 0.4f}});
}

Mono bigSuccess(double r) {
  std::vector<Layer> parts;
  const int notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) {
    parts.push_back({0.075 * i, marimba(r, hz(notes[i]), 0.2), 0.7f});
    parts.push_back({0.075 * i, bell(r, hz(notes[i] + 12), 0.1, 0.5), 0.35f});
  }
  // The run's last note starts at 0.225 s, so the closing chord at 0.32 s lands just after it:
  // high bells over a C major triad on electric piano.
  for (const int n : {88, 91, 96}) parts.push_back({0.32, bell(r, hz(n), 0.6, 0.7), 0.45f});
  parts.push_back({0.32, electricPiano(r, hz(60), 0.7), 0.5f});
  parts.push_back({0.32, electricPiano(r, hz(64), 0.7), 0.4f});
  parts.push_back({0.32, electricPiano(r, hz(67), 0.7), 0.4f});
  return layers(r, std::move(parts));
}

// The mirror of a success sound: lead and bass both drop five semitones at 0.22 s.
Mono fail(double r) {
  return layers(r, {{0.00, softLead(r, hz(67), 0.15, 0), 0.8f},
                    {0.00, pluckBass(r, hz(43), 0.15), 0.4f},
                    {0.22, softLead(r, hz(62), 0.38, 1.0), 0.8f},
                    {0.22, pluckBass(r, hz(38), 0.35), 0.4f}});
}

Mono brake(double r) {
  const double len = 0.42;
  // A half sine that reaches zero exactly at `len`, so the squeal ends without a click; the min
  // holds it there for later times. The extra decay leans the weight towards the start.
  auto env = [len](double t) { return std::sin(kPi * std::min(1.0, t / len)) * decay(t, 3); };
  Mono squeal = glide(
      r, len, [](double t) { return 1900.0 - 700.0 * t + 25.0 * std::sin(kTwoPi * 31 * t); }, env);
  // The hiss runs 0.1 s longer than the squeal and slides down from 2600 Hz to about 1820 Hz. Its
  // level climbs over the first 25 ms.
  Mono hiss = sweptNoise(
      r, len + 0.1, 11, 1.5, [](double t) { return 2600.0 - 1500.0 * t; },
      [](double t) { return std::min(1.0, t * 40.0) * decay(t, 6); });
  return layers(r, {{0.0, squeal, 0.35f}, {0.0, hiss, 0.9f}, {0.0, pluckBass(r, hz(36), 0.1), 0.3f}});
}

// A 30 ms tick of noise marks the contact, then the bell steps up from 91 to 96 after 65 ms.
Mono coin(double r) {
  Mono ka = sweptNoise(
      r, 0.03, 5, 2.0, [](double) { return 4500.0; }, [](double t) { return decay(t, 120); });
  return layers(r, {{0.0, ka, 1.0f},
                    {0.0, bell(r, hz(91), 0.05, 1.2), 0.6f},
                    {0.065, bell(r, hz(96), 0.4, 1.2), 0.8f},
                    {0.065, marimba(r, hz(84), 0.2), 0.3f}});
}

Mono collect(double r) {
  // The square root makes the pitch climb fastest at the start, from 320 Hz to 820 Hz. The
  // half-sine envelope is zero at both ends.
  Mono bloop = glide(
      r, 0.16, [](double t) { return 320.0 + 500.0 * std::sqrt(t / 0.16); },
      [](double t) { return std::sin(kPi * t / 0.16); });
  return layers(r, {{0.0, bloop, 0.7f}, {0.0, rim(r), 0.5f}, {0.09, marimba(r, hz(79), 0.15), 0.6f}});
}

Mono swoosh(double r) {
  const double len = 0.36;
  // The noise centre rises from 500 Hz to 2900 Hz halfway through and comes back down.
  return sweptNoise(
      r, len, 21, 1.1, [len](double t) { return 500.0 + 2400.0 * std::sin(kPi * t / len); },
      [len](double t) {
        // The power 0.8 moves the loudest point ahead of the middle, to about 0.15 s of 0.36 s.
        // Squaring makes both ends flatten out softly.
        const double s = std::sin(kPi * std::pow(t / len, 0.8));
        return s * s;
      });
}

Mono levelStart(double r) {
  std::vector<Layer> parts;
  const int notes[] = {72, 76, 79};
  for (int i = 0; i < 3; ++i) {
    parts.push_back({0.1 * i, marimba(r, hz(notes[i]), 0.1), 0.7f});
    parts.push_back({0.1 * i, pluck(r, hz(notes[i]), 0.08), 0.35f});
  }
  // Keeps the 0.1 s spacing of the three notes before it, so the top C arrives as the fourth beat,
  // held up by bell and bass.
  parts.push_back({0.3, marimba(r, hz(84), 0.4), 0.8f});
  parts.push_back({0.3, bell(r, hz(88), 0.5, 0.6), 0.35f});
  parts.push_back({0.3, pluckBass(r, hz(48), 0.35), 0.5f});
  parts.push_back({0.0, shaker(r, 3), 0.5f});
  parts.push_back({0.2, shaker(r, 4), 0.4f});
  return layers(r, std::move(parts));
}

// Three very short parts struck together: a falling tick (2000 Hz towards 600 Hz), a 12 ms noise
// snap for the edge and a steady 230 Hz body for weight.
Mono click(double r) {
  Mono tick = glide(
      r, 0.03, [](double t) { return 600.0 + 1400.0 * decay(t, 300); },
      [](double t) { return decay(t, 160); });
  Mono snap = sweptNoise(
      r, 0.012, 7, 1.0, [](double) { return 5000.0; }, [](double t) { return decay(t, 400); });
  Mono body = glide(
      r, 0.05, [](double) { return 230.0; }, [](double t) { return decay(t, 90); });
  return layers(r, {{0.0, tick, 0.8f}, {0.0, snap, 0.6f}, {0.0, body, 0.4f}});
}

Mono crash(double r) {
  // The noise centre drops from 1800 Hz towards 200 Hz, so the impact opens bright and turns to a
  // rumble. The 400 gives a rise of 2.5 ms, fast enough to hit hard without starting on a step.
  Mono thud = sweptNoise(
      r, 0.6, 31, 0.6, [](double t) { return 200.0 + 1600.0 * decay(t, 9); },
      [](double t) { return std::min(1.0, t * 400.0) * decay(t, 7); });
  std::vector<Layer> parts{{0.0, thud, 1.3f}, {0.0, kick(r, 0.8), 0.8f}};
  // Clanks of loose metal: inharmonic bells, quick and not too bright.
  const double clanks[][2] = {{0.00, 52}, {0.09, 57.5}, {0.2, 54.3}, {0.34, 59.2}};
  for (const auto& c : clanks) {
    // Column 0 is the start time, column 1 the note. Fractional notes and the factor 1.41 (just
    // under six semitones) keep the clanks off the musical scale.
    parts.push_back({c[0], damped(bell(r, hz(c[1]) * 1.41, 0.05, 1.5), r, 10), 0.35f});
  }
  for (int i = 0; i < 5; ++i) {
    parts.push_back({0.12 + 0.07 * i, hat(r, 40 + i, false), 0.6f});
  }
  return layers(r, std::move(parts));
}

Mono cork(double r) {
  // The pitch falls quickly from 920 Hz towards 220 Hz, and that fast drop is what is heard as a
  // pop.
  Mono pop = glide(
      r, 0.09, [](double t) { return 220.0 + 700.0 * decay(t, 70); },
      [](double t) { return std::min(1.0, t * 1500.0) * decay(t, 45); });
  Mono air = sweptNoise(
      r, 0.02, 9, 1.5, [](double) { return 1800.0; }, [](double t) { return decay(t, 200); });
  return layers(r, {{0.0, pop, 0.9f}, {0.0, air, 0.25f}});
}

Mono hintJingle(double r) {
  std::vector<Layer> parts;
  const int notes[] = {79, 81, 84, 86, 88, 91};
  for (int i = 0; i < 6; ++i) parts.push_back({0.065 * i, bell(r, hz(notes[i]), 0.12, 0.6), 0.6f});
  // 0.39 is 6 * 0.065, so the final bell continues the run's even spacing. The two pads start at 0
  // and sit under it.
  parts.push_back({0.39, bell(r, hz(96), 0.5, 0.5), 0.5f});
  parts.push_back({0.0, pad(r, hz(67), 0.5), 0.5f});
  parts.push_back({0.0, pad(r, hz(72), 0.5), 0.4f});
  return layers(r, std::move(parts));
}

Mono delivery(double r, int n) {
  // Each further delivery of a run climbs the scale, so a good run sounds like one.
  static constexpr int kRoots[] = {0, 1, 2, 3, 4, 5, 7, 9};
  // Counts beyond 8 stay on the highest chord and counts below 1 use the first.
  const int root = kRoots[std::clamp(n, 1, 8) - 1];
  std::vector<Layer> parts;
  for (int k = 0; k < 3; ++k) {
    // Taking alternate scale steps builds a triad within C major, an octave down. n = 1 gives 60,
    // 64, 67 with the bell on 84; n = 8 has root 9 and gives 76, 79, 83 with the bell on 100.
    const double note = degree(root + 2 * k) - 12;
    parts.push_back({0.025 * k, marimba(r, hz(note), 0.3), 0.55f});
    parts.push_back({0.025 * k, electricPiano(r, hz(note), 0.25), 0.35f});
  }
  parts.push_back({0.075, bell(r, hz(degree(root + 7)), 0.3, 0.6), 0.35f});
  return layers(r, std::move(parts));
}

Mono reject(double r) {
  // Phase and filter are made afresh for each call, so both buzzes begin from the same state and
  // differ in pitch alone. Capturing them by reference is fine because `synth` finishes before the
  // lambda returns.
  auto buzz = [r](double note) {
    Phase p;
    Biquad lp(Biquad::Kind::LowPass, r, 900, 0.8);
    const double f = hz(note);
    return synth(r, 0.13, [&](double t) {
      const double v = polyBlepSquare(p.advance(f, r), f / r);
      // Hold 0.1 s plus release 0.03 s equals the 0.13 s buffer, so the envelope closes just as
      // the samples run out.
      return lp.process(static_cast<float>(v)) * adsr(t, 0.005, 0.05, 0.7, 0.1, 0.03);
    });
  };
  return layers(r, {{0.0, buzz(50), 0.7f}, {0.15, buzz(45), 0.7f}});
}

// Heard while the helicopter hangs over the island and flies off, about three seconds.
Mono helicopter(double r) {
  const double len = 3.0;
  Rng rng(77);
  Biquad lp(Biquad::Kind::LowPass, r, 500, 0.7);
  Phase thump, whine;
  return synth(r, len, [&](double t) {
    // Eleven blade beats a second. The sixth power narrows the cosine's humps into separate thuds;
    // the noise keeps a floor of 0.3 between them, while the low tone falls silent.
    const double blade = std::pow(0.5 + 0.5 * std::cos(kTwoPi * 11.0 * t), 6.0);
    const double noise = lp.process(static_cast<float>(rng.bipolar())) * (0.3 + 1.6 * blade);
    const double low = std::sin(kTwoPi * thump.advance(46, r)) * blade;
    const double tone = 0.04 * std::sin(kTwoPi * whine.advance(1120 + 30 * t, r));
    // Fades in over 0.3 s and out over the last second, reaching zero at `len`.
    const double env = std::min(1.0, t / 0.3) * std::min(1.0, (len - t) / 1.0);
    return (noise * 1.2 + 0.6 * low + tone) * env;
  });
}

Mono driveBy(double r) {
  const double len = 0.8, pass = 0.38;
  Phase p;
  Biquad lp(Biquad::Kind::LowPass, r, 1200, 0.7);
  Mono engine = synth(r, len, [&](double t) {
    // The pitch factor slides from near 1.12 on approach to 0.88 when leaving, crossing 1 at
    // `pass`, when the vehicle is nearest.
    const double doppler = 1.0 - 0.12 * std::tanh((t - pass) * 9.0);
    const double f = 105.0 * doppler * (1.0 + 0.03 * std::sin(kTwoPi * 13 * t));
    const double v = polyBlepSaw(p.advance(f, r), f / r);
    // Loudness peaks at 1 at `pass` and is about 0.1 at t = 0. The air layer below follows the
    // same kind of curve around the same moment.
    const double closeness = 1.0 / (1.0 + 60.0 * (t - pass) * (t - pass));
    return lp.process(static_cast<float>(v)) * closeness;
  });
  Mono air = sweptNoise(
      r, len, 13, 0.9, [pass](double t) { return 900.0 + 900.0 / (1.0 + 30.0 * (t - pass) * (t - pass)); },
      [pass](double t) { return 1.0 / (1.0 + 80.0 * (t - pass) * (t - pass)); });
  return layers(r, {{0.0, engine, 0.8f}, {0.0, air, 0.6f}});
}

// Filters a loop as a loop: the second pass starts with the state the end left.
void filterPeriodic(Mono& s, Biquad filter) {
  // The first pass serves to warm up the filter and its output is dropped; `s` must stay
  // unfiltered until the second. The filter is taken by value, so the caller's copy keeps its
  // state.
  for (int pass = 0; pass < 2; ++pass) {
    Mono out(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) out[i] = filter.process(s[i]);
    if (pass == 1) s = std::move(out);
  }
}

// Raw random samples have no seam to hear, as neighbours are unrelated anyway. Filtering ties them
// together, so it is the filter that has to run round the loop.
Mono periodicNoise(std::size_t n, std::uint64_t seed, Biquad filter) {
  Rng rng(seed);
  Mono s(n);
  for (auto& v : s) v = static_cast<float>(rng.bipolar());
  filterPeriodic(s, filter);
  return s;
}

// A putt-putt truck engine. Every frequency is a whole number of cycles per loop.
Mono engineLoop(double r, double base, double firing, double wobble) {
  // With one second of samples, base, firing and wobble must be whole numbers of hertz to complete
  // their cycles at the loop point; 64, 16 and 2 do.
  const auto n = static_cast<std::size_t>(r);  // one second
  Mono tone(n);
  Phase p;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = i / r;
    const double v = polyBlepSaw(p.advance(base, r), base / r);
    // Swells once per firing, with the cube making the gaps longer than the beats; 0.35 keeps the
    // tone running between them.
    const double pulse = std::pow(0.5 + 0.5 * std::cos(kTwoPi * firing * t), 3.0);
    const double sway = 1.0 + 0.15 * std::sin(kTwoPi * wobble * t);
    tone[i] = static_cast<float>(v * (0.35 + 0.65 * pulse) * sway);
  }
  filterPeriodic(tone, Biquad(Biquad::Kind::LowPass, r, 520, 0.9));
  Mono rumble = periodicNoise(n, 51, Biquad(Biquad::Kind::LowPass, r, 300, 0.7));
  for (std::size_t i = 0; i < n; ++i) {
    const double t = i / r;
    // The same firing clock as the tone, so the rumble beats in step with it, in slightly narrower
    // pulses.
    const double pulse = std::pow(0.5 + 0.5 * std::cos(kTwoPi * firing * t), 4.0);
    tone[i] += static_cast<float>(rumble[i] * 0.8 * pulse);
  }
  return tone;
}

Mono hoverLoop(double r, double base, double wobble) {
  // Two seconds rather than one because the swell runs at half the wobble: with wobble 3 that is
  // 1.5 Hz, three full cycles here but a cycle and a half in one second.
  const auto n = static_cast<std::size_t>(2 * r);  // two seconds
  Mono out(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = i / r;
    // Frequency modulation written as a phase offset keeps the loop periodic.
    const double bend = 0.004 * base / wobble * std::sin(kTwoPi * wobble * t);
    // Pitch is the slope of `ph`. Dividing the bend by wobble keeps the swing near 2.5% of base at
    // any wobble speed, about 2.8 Hz either way for 110. The overtones use multiples of the same
    // phase, so they bend along.
    const double ph = base * t + bend;
    const double v =
        std::sin(kTwoPi * ph) + 0.35 * std::sin(kTwoPi * 2 * ph) + 0.12 * std::sin(kTwoPi * 3 * ph);
    const double swell = 0.8 + 0.2 * std::sin(kTwoPi * (wobble / 2) * t);
    out[i] = static_cast<float>(v * swell);
  }
  Mono air = periodicNoise(n, 61, Biquad(Biquad::Kind::BandPass, r, 1400, 0.9));
  for (std::size_t i = 0; i < n; ++i) out[i] += 0.5f * air[i];
  return out;
}

using Recipe = std::function<Mono(double)>;

// Built once, on first use. std::less<> lets `find` take a string_view without making a string,
// and the map keeps the keys in alphabetical order.
const std::map<std::string, Recipe, std::less<>>& recipes() {
  static const std::map<std::string, Recipe, std::less<>> table = [] {
    std::map<std::string, Recipe, std::less<>> t{
        {"successsound", success},
        {"bigsuccesssound", bigSuccess},
        {"failsound", fail},
        {"brakesound", brake},
        {"smallsuccesssound", coin},
        {"collectsound", collect},
        {"viuhsound", swoosh},
        {"levelstartsound", levelStart},
        {"switchsound", click},
        {"carcrashsound", crash},
        {"dropsound", cork},
        {"carsound", [](double r) { return engineLoop(r, 64, 16, 2); }},
        {"carsoundff", [](double r) { return engineLoop(r, 92, 26, 4); }},
        {"hoversound", [](double r) { return hoverLoop(r, 110, 3); }},
        {"hoversoundff", [](double r) { return hoverLoop(r, 147, 6); }},
        {"vihjejingle", hintJingle},
        {"rejectsound", reject},
        {"helicopter", helicopter},
        {"closeshavesound", driveBy},
    };
    for (int n = 1; n <= 8; ++n) {
      // `n` is captured by value, since the recipe runs long after this loop has ended.
      t.emplace("deliverysound" + std::to_string(n), [n](double r) { return delivery(r, n); });
    }
    return t;
  }();
  return table;
}

}  // namespace

const std::vector<std::string>& effectKeys() {
  static const std::vector<std::string> keys = keysOf(recipes());
  return keys;
}

// Must name each looping recipe in the table: a loop left out would be trimmed and faded, and
// would dip at its seam on each repeat.
bool isLoopEffect(std::string_view key) {
  return key == "carsound" || key == "carsoundff" || key == "hoversound" || key == "hoversoundff";
}

Mono renderEffect(std::string_view key, double rate) {
  const auto it = recipes().find(key);
  // An unknown key gives an empty buffer, not an error.
  if (it == recipes().end()) return {};
  Mono s = it->second(rate);
  if (isLoopEffect(key)) {
    master(s, rate, kLoopLoudnessDb, kPeakCeilingDb, kLoudnessWindowMs);
  } else {
    // Trimming comes before the fade so that the fade shapes the new end, and mastering comes last
    // so that loudness is measured on the finished length. Scaling leaves the faded ends at zero.
    trimTail(s, rate, 54.0, 20.0);
    fadeEdges(s, rate, 2.0, 8.0);
    master(s, rate, kEffectLoudnessDb, kPeakCeilingDb, kLoudnessWindowMs);
  }
  return s;
}

}  // namespace zembrio::soundgen
