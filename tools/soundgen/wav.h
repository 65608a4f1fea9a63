// 16-bit PCM WAV files, the format SDL_mixer opens both as an effect and as a music
// stream. Writing quantises with rounding and no dither, so the bytes depend only on
// the samples.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "dsp.h"

namespace zembrio::soundgen {

struct Wav {
  int rate = 0;
  int channels = 0;
  std::vector<std::int16_t> samples;  // interleaved
  std::size_t frames() const { return channels ? samples.size() / channels : 0; }
  // Channel `ch` of frame `i`, as a value in [-1, 1).
  float at(std::size_t i, int ch) const { return samples[i * channels + ch] / 32768.0f; }
};

std::vector<std::uint8_t> encodeWav(const Wav& wav);
Wav toWav(const Mono& s, int rate);
Wav toWav(const Stereo& s, int rate);
// Creates the parent folders; false with `error` set when the file cannot be written.
bool writeWav(const std::filesystem::path& path, const Wav& wav, std::string& error);
// Reads what encodeWav writes (PCM, 16 bits, any rate and channel count).
std::optional<Wav> readWav(const std::filesystem::path& path, std::string& error);

}  // namespace zembrio::soundgen
