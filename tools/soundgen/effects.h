// The game's sound effects, one recipe per key of the effect table. One-shots start
// and end at silence; the engine and hover loops are periodic, so the mixer can repeat
// them without a seam.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dsp.h"

namespace zembrio::soundgen {

inline constexpr double kEffectRate = 44100;
// Loudest-window levels (dBFS RMS over kLoudnessWindowMs) the mix aims for.
inline constexpr double kEffectLoudnessDb = -17.0;
inline constexpr double kLoopLoudnessDb = -23.0;  // under the music and the effects
inline constexpr double kPeakCeilingDb = -1.0;
inline constexpr double kLoudnessWindowMs = 150.0;

const std::vector<std::string>& effectKeys();
bool isLoopEffect(std::string_view key);
// Empty for a key without a recipe.
Mono renderEffect(std::string_view key, double rate);

}  // namespace zembrio::soundgen
