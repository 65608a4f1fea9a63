// The instruments both the effects and the music play: each renders one note into a
// fresh buffer that starts at the note's onset and ends when it has died away.
#pragma once

#include <cstdint>

#include "dsp.h"

namespace zembrio::soundgen {

// Phase accumulator in cycles; `advance` returns the phase before the step.
struct Phase {
  double value = 0;
  double advance(double freq, double rate) {
    const double v = value;
    value += freq / rate;
    value -= static_cast<double>(static_cast<long>(value));
    return v;
  }
};

// `seconds` is how long the note is held; the buffer also holds the release.
Mono bell(double rate, double freq, double seconds, double brightness);
Mono electricPiano(double rate, double freq, double seconds);
Mono marimba(double rate, double freq, double seconds);
Mono pluckBass(double rate, double freq, double seconds);
Mono softLead(double rate, double freq, double seconds, double vibratoDepth);
Mono pad(double rate, double freq, double seconds);
Mono pluck(double rate, double freq, double seconds);

Mono kick(double rate, double punch);
Mono snare(double rate, std::uint64_t seed);
Mono hat(double rate, std::uint64_t seed, bool open);
Mono shaker(double rate, std::uint64_t seed);
Mono rim(double rate);

}  // namespace zembrio::soundgen
