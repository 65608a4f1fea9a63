/*
 * Turns float buffers into 16-bit PCM WAV bytes and reads such files back. toWav quantises one or
 * two channels into a Wav, encodeWav lays that out behind a 44-byte header, and writeWav puts the
 * bytes on disk. readWav goes the other way, walking the chunks until it reaches the samples.
 * Values are built and split by shifts, so the little-endian layout does not depend on the host's
 * byte order.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace zembrio::soundgen {

namespace {
void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}
void putTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// Starts at the highest byte and shifts down to the lowest, so bytes 34 12 give 0x1234. The caller
// must already have checked that the range lies inside the buffer.
std::uint32_t get(const std::vector<std::uint8_t>& in, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | in[at + i];
  return v;
}

// Clamping first keeps the cast in range. Scaling by 32767 maps -1 to -32767, so -32768 is never
// produced; 0.5 gives 16383.5, which rounds to 16384.
std::int16_t quantise(float v) {
  const float scaled = std::round(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
  return static_cast<std::int16_t>(scaled);
}
}  // namespace

std::vector<std::uint8_t> encodeWav(const Wav& wav) {
  const auto dataBytes = static_cast<std::uint32_t>(wav.samples.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field: 44 - 8 = 36.
  put32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, static_cast<std::uint32_t>(wav.channels));
  put32(out, static_cast<std::uint32_t>(wav.rate));
  put32(out, static_cast<std::uint32_t>(wav.rate * wav.channels * 2));
  put16(out, static_cast<std::uint32_t>(wav.channels * 2));
  put16(out, 16);
  putTag(out, "data");
  put32(out, dataBytes);
  for (const auto s : wav.samples) put16(out, static_cast<std::uint16_t>(s));
  return out;
}

Wav toWav(const Mono& s, int rate) {
  Wav w{rate, 1, {}};
  w.samples.reserve(s.size());
  for (const float v : s) w.samples.push_back(quantise(v));
  return w;
}

Wav toWav(const Stereo& s, int rate) {
  Wav w{rate, 2, {}};
  w.samples.reserve(s.size() * 2);
  for (std::size_t i = 0; i < s.size(); ++i) {
    w.samples.push_back(quantise(s.left[i]));
    w.samples.push_back(quantise(s.right[i]));
  }
  return w;
}

bool writeWav(const std::filesystem::path& path, const Wav& wav, std::string& error) {
  std::error_code ec;
  // The error code is not examined: if a missing folder cannot be made, opening the file fails and
  // the stream test below reports it.
  std::filesystem::create_directories(path.parent_path(), ec);
  const auto bytes = encodeWav(wav);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    error = path.string() + ": cannot be written";
    return false;
  }
  return true;
}

std::optional<Wav> readWav(const std::filesystem::path& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path.string() + ": cannot be read";
    return std::nullopt;
  }
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  auto fail = [&](const char* why) {
    error = path.string() + ": " + why;
    return std::nullopt;
  };
  if (bytes.size() < 12 || !std::equal(bytes.begin(), bytes.begin() + 4, "RIFF") ||
      !std::equal(bytes.begin() + 8, bytes.begin() + 12, "WAVE")) {
    return fail("not a RIFF WAVE file");
  }
  Wav wav;
  bool haveFormat = false;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::uint32_t size = get(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    if (body + size > bytes.size()) return fail("chunk runs past the end of the file");
    if (std::equal(bytes.begin() + at, bytes.begin() + at + 4, "fmt ")) {
      // The size test comes first because the last field read ends 16 bytes into the body.
      if (size < 16 || get(bytes, body, 2) != 1 || get(bytes, body + 14, 2) != 16) {
        return fail("not 16-bit PCM");
      }
      wav.channels = static_cast<int>(get(bytes, body + 2, 2));
      wav.rate = static_cast<int>(get(bytes, body + 4, 4));
      haveFormat = wav.channels > 0;
    } else if (std::equal(bytes.begin() + at, bytes.begin() + at + 4, "data")) {
      if (!haveFormat) return fail("data before format");
      // An odd trailing byte is dropped by the division.
      wav.samples.resize(size / 2);
      for (std::size_t i = 0; i < wav.samples.size(); ++i) {
        wav.samples[i] = static_cast<std::int16_t>(get(bytes, body + 2 * i, 2));
      }
      return wav;
    }
    // Chunks are padded to even length without counting the pad: size 5 advances 8 + 5 + 1 = 14
    // bytes. Unknown chunks are skipped this way too.
    at = body + size + (size & 1);
  }
  return fail("no data chunk");
}

}  // namespace zembrio::soundgen
