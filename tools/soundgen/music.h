// The six music loops. Each is written as a short song (tempo, key, chord
// progression, parts and patterns) and rendered into one loop whose end flows into its
// start: notes and the room's tail that run past the end are wrapped round to the top.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dsp.h"

namespace zembrio::soundgen {

inline constexpr double kMusicLoudnessDb = -20.0;  // a little under the effects
inline constexpr double kMusicWindowMs = 3000.0;

const std::vector<std::string>& musicKeys();
// Empty for a key without a song.
Stereo renderMusic(std::string_view key, double rate);
// Length of a loop in seconds, from its tempo and bar count.
double musicSeconds(std::string_view key);

}  // namespace zembrio::soundgen
