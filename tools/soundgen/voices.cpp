/*
 * Synthesises the instruments and drums as mono buffers, computing each sample from its time since
 * the note began. A voice allocates its buffer, runs oscillators or seeded noise through an
 * envelope and often a filter, and returns the result for the caller to place and pan. Oscillators
 * and filters carry their state from sample to sample, so the loops must run in order, but that
 * state is local to one call. Held voices follow an adsr envelope and get a buffer longer than
 * note plus release; struck ones decay by themselves, whatever the note's length.
 */
#include "voices.h"

#include <cmath>

namespace zembrio::soundgen {

namespace {
// The length is rounded down and one sample added, so even zero seconds gives a buffer that is not
// empty: 0.25 s at 44100 makes 11026 samples.
Mono buffer(double rate, double seconds) { return Mono(static_cast<std::size_t>(seconds * rate) + 1, 0.0f); }

double sine(double phase) { return std::sin(kTwoPi * phase); }
}  // namespace

// The note is not cut off at seconds; that value only lengthens the buffer and, below 0.3, selects
// the faster decay.
Mono bell(double rate, double freq, double seconds, double brightness) {
  const double tail = 1.2 + 0.4 * brightness;
  Mono out = buffer(rate, seconds + tail);
  Phase carrier, modulator, shimmer;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = i / rate;
    // High notes get less modulation, or their upper sidebands turn harsh and fold
    // back under the Nyquist limit.
    const double index = brightness * 2.2 * std::exp(-t * 9.0) * std::min(1.0, 1000.0 / freq);
    const double m = sine(modulator.advance(freq * 3.5, rate));
    // Phases are counted in cycles, so the index, in radians, is divided by two pi. At brightness
    // 0.5 it starts at 1.1 for notes up to 1000 Hz and at 0.55 for 2000 Hz.
    const double c = sine(carrier.advance(freq, rate) + index * m / kTwoPi);
    const double s = 0.25 * sine(shimmer.advance(freq * 2.0, rate)) * std::exp(-t * 6.0);
    const double env = std::min(1.0, t * 800.0) * std::exp(-t * (seconds < 0.3 ? 4.0 : 2.5));
    out[i] = static_cast<float>((c + s) * env * 0.5);
  }
  fadeEdges(out, rate, 0, 40);
  return out;
}

// Carrier and modulator share one frequency, which keeps the partials harmonic. The index sinks
// from 1.6 towards 0.2, so a bright strike mellows to nearly a sine.
Mono electricPiano(double rate, double freq, double seconds) {
  Mono out = buffer(rate, seconds + 0.5);
  Phase carrier, modulator, tine;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = i / rate;
    const double index = 1.4 * std::exp(-t * 5.0) + 0.2;
    const double m = sine(modulator.advance(freq, rate));
    const double c = sine(carrier.advance(freq, rate) + index * m / kTwoPi);
    const double click = 0.12 * sine(tine.advance(freq * 14.0, rate)) * std::exp(-t * 60.0);
    const double env = adsr(t, 0.004, 1.2, 0.35, seconds, 0.35) * std::exp(-t * 0.6);
    out[i] = static_cast<float>((c + click) * env * 0.45);
  }
  return out;
}

// Higher partials die sooner, leaving the fundamental to ring: after 50 ms the three stand at
// about 0.74, 0.09 and 0.004. The cap on seconds limits the buffer to one second.
Mono marimba(double rate, double freq, double seconds) {
  Mono out = buffer(rate, std::min(seconds, 0.4) + 0.6);
  Phase p1, p2, p3;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = i / rate;
    const double attack = std::min(1.0, t * 1500.0);
    const double v = sine(p1.advance(freq, rate)) * std::exp(-t * 6.0) +
                     0.35 * sine(p2.advance(freq * 4.0, rate)) * std::exp(-t * 28.0) +
                     0.12 * sine(p3.advance(freq * 9.9, rate)) * std::exp(-t * 70.0);
    out[i] = static_cast<float>(v * attack * 0.5);
  }
  fadeEdges(out, rate, 0, 30);
  return out;
}

Mono pluckBass(double rate, double freq, double seconds) {
  Mono out = buffer(rate, seconds + 0.12);
  Phase p, q;
  Biquad lp(Biquad::Kind::LowPass, rate, 800, 0.9);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = i / rate;
    // The cutoff moves with every sample, from 1620 Hz down towards 220, and is about 451 Hz after
    // 0.1 s. The sine body bypasses the filter, so the fundamental stays strong as the saw
    // darkens.
    lp.set(220.0 + 1400.0 * std::exp(-t * 18.0), 0.9);
    const double saw = polyBlepSaw(q.advance(freq, rate), freq / rate);
    const double body = sine(p.advance(freq, rate));
    const double env = adsr(t, 0.005, 0.25, 0.6, seconds, 0.08);
    out[i] = static_cast<float>((0.7 * body + 0.45 * lp.process(static_cast<float>(saw))) * env * 0.6);
  }
  return out;
}

Mono softLead(double rate, double freq, double seconds, double vibratoDepth) {
  Mono out = buffer(rate, seconds + 0.18);
  Phase p, vib;
  Biquad lp(Biquad::Kind::LowPass, rate, 2600, 0.7);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = i / rate;
    // Vibrato eases in, as a player's would on a held note.
    const double depth = vibratoDepth * std::min(1.0, t / 0.35);
    // At depth 1 the pitch swings by 0.6 percent, or 2.64 Hz around 440. Triangle and square below
    // read the same phase, so they stay locked together through the vibrato.
    const double f = freq * (1.0 + depth * 0.006 * sine(vib.advance(5.5, rate)));
    const double ph = p.advance(f, rate);
    const double tri = 1.0 - 4.0 * std::fabs(ph - 0.5);
    const double sq = polyBlepSquare(ph, f / rate);
    const double env = adsr(t, 0.012, 0.2, 0.75, seconds, 0.15);
    out[i] = static_cast<float>(lp.process(static_cast<float>(0.75 * tri + 0.22 * sq)) * env * 0.5);
  }
  return out;
}

// Two saws detuned by 0.4 percent either way beat slowly against each other, 1.76 times a second
// at 220 Hz; a third adds a quieter octave.
Mono pad(double rate, double freq, double seconds) {
  Mono out = buffer(rate, seconds + 0.6);
  Phase a, b, c;
  Biquad lp(Biquad::Kind::LowPass, rate, 1300, 0.6);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = i / rate;
    const double v = polyBlepSaw(a.advance(freq * 0.996, rate), freq / rate) +
                     polyBlepSaw(b.advance(freq * 1.004, rate), freq / rate) +
                     0.5 * polyBlepSaw(c.advance(freq * 2.001, rate), 2 * freq / rate);
    const double env = adsr(t, 0.25, 0.5, 0.8, seconds, 0.55);
    out[i] = static_cast<float>(lp.process(static_cast<float>(v)) * env * 0.18);
  }
  return out;
}

// Like the marimba, it rings on its own decay: seconds only sizes the buffer, to 0.9 s at most.
// The falling cutoff makes the bright pick at the start.
Mono pluck(double rate, double freq, double seconds) {
  Mono out = buffer(rate, std::min(seconds, 0.5) + 0.4);
  Phase p, q;
  Biquad lp(Biquad::Kind::LowPass, rate, 3000, 0.8);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = i / rate;
    lp.set(600.0 + 4000.0 * std::exp(-t * 25.0), 0.8);
    const double v = polyBlepSaw(p.advance(freq, rate), freq / rate) * 0.6 +
                     polyBlepSquare(q.advance(freq * 1.002, rate), freq / rate) * 0.3;
    const double env = std::min(1.0, t * 1000.0) * std::exp(-t * 7.0);
    out[i] = static_cast<float>(lp.process(static_cast<float>(v)) * env * 0.45);
  }
  fadeEdges(out, rate, 0, 30);
  return out;
}

Mono kick(double rate, double punch) {
  Mono out = buffer(rate, 0.35);
  Phase p;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = i / rate;
    // With punch 1 the pitch drops from 158 Hz to about 103 after 20 ms and settles near 48.
    // Accumulating it in a Phase keeps the wave continuous during the sweep.
    const double f = 48.0 + 110.0 * punch * std::exp(-t * 35.0);
    const double env = std::min(1.0, t * 2000.0) * std::exp(-t * 9.0);
    out[i] = static_cast<float>(sine(p.advance(f, rate)) * env * 0.9);
  }
  // The decay still stands at about 4 percent when the buffer ends, so without this fade the kick
  // would stop with a click.
  fadeEdges(out, rate, 0, 20);
  return out;
}

Mono snare(double rate, std::uint64_t seed) {
  Mono out = buffer(rate, 0.25);
  Rng rng(seed);
  Phase p;
  Biquad bp(Biquad::Kind::BandPass, rate, 3200, 0.7);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = i / rate;
    const double noise = bp.process(static_cast<float>(rng.bipolar())) * std::exp(-t * 22.0);
    const double body = sine(p.advance(190.0 - 30.0 * t, rate)) * std::exp(-t * 30.0);
    out[i] = static_cast<float>((1.1 * noise + 0.5 * body) * std::min(1.0, t * 3000.0) * 0.6);
  }
  fadeEdges(out, rate, 0, 20);
  return out;
}

// The seed picks the noise, so different seeds give hats that vary slightly. Open and closed
// differ only in length and decay rate.
Mono hat(double rate, std::uint64_t seed, bool open) {
  Mono out = buffer(rate, open ? 0.3 : 0.07);
  Rng rng(seed);
  Biquad hp(Biquad::Kind::HighPass, rate, 7000, 0.7);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = i / rate;
    const double env = std::exp(-t * (open ? 12.0 : 60.0)) * std::min(1.0, t * 4000.0);
    out[i] = static_cast<float>(hp.process(static_cast<float>(rng.bipolar())) * env * 0.35);
  }
  fadeEdges(out, rate, 0, 10);
  return out;
}

Mono shaker(double rate, std::uint64_t seed) {
  Mono out = buffer(rate, 0.09);
  Rng rng(seed);
  Biquad bp(Biquad::Kind::BandPass, rate, 6000, 1.2);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = i / rate;
    // This arch is zero at both ends, so no edge fade is needed. Its 0.09 must match the buffer's
    // length, or the sound is cut short or padded with silence.
    const double env = std::sin(kPi * std::min(1.0, t / 0.09));
    out[i] = static_cast<float>(bp.process(static_cast<float>(rng.bipolar())) * env * env * 0.3);
  }
  return out;
}

// The two tones are not in a whole-number ratio, which makes a woody knock rather than a note.
Mono rim(double rate) {
  Mono out = buffer(rate, 0.06);
  Phase p, q;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = i / rate;
    const double v = sine(p.advance(1700, rate)) * 0.6 + sine(q.advance(820, rate)) * 0.4;
    out[i] = static_cast<float>(v * std::exp(-t * 90.0) * std::min(1.0, t * 4000.0) * 0.5);
  }
  fadeEdges(out, rate, 0, 10);
  return out;
}

}  // namespace zembrio::soundgen
