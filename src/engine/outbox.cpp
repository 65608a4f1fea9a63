/*
 * Prepares the outbox folder, picks unused file stems in it and turns bytes into base64 text. A
 * stem is checked against the disk but not reserved there, so it is the caller's write that takes
 * it. The counter lives as long as the object and moves on with each stem tried.
 */
#include "engine/outbox.h"

#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>

namespace zembrio::engine {

namespace fs = std::filesystem;

bool Outbox::writable() const {
  const fs::path folder = files_.documentsDir() / kFolder;
  // The error_code form reports failure without throwing, and a folder that already exists is no
  // error.
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder, ec)) return false;
  // Creating a file in a folder needs both write and search permission on it.
  return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

std::int64_t Outbox::secondsNow() const {
  std::optional<CalendarTime> now = calendar_ ? calendar_() : std::nullopt;
  // Without a calendar, or when it has no time to give, the result is 0 and stems carry
  // 19700101-000000.
  return now ? now->secondsSinceEpoch : 0;
}

std::string Outbox::nextStem(std::string_view prefix) {
  const std::time_t at = static_cast<std::time_t>(secondsNow());
  std::tm utc{};
  char stamp[32] = "00000000-000000";
  if (gmtime_r(&at, &utc)) std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  for (;;) {
    char number[16];
    // Three digits are a minimum: 7 becomes 007, 1000 stays 1000.
    std::snprintf(number, sizeof number, "%03d", ++counter_);
    std::string stem = std::string(kFolder) + "/" + std::string(prefix) + "-" + stamp + "-" + number;
    // Never over an earlier message, whatever ran before in this folder.
    bool taken = false;
    // One stem may serve several files, so a single match on any of these endings rejects it.
    for (const char* ext : {".eml", ".txt", ".png"})
      taken = taken || files_.exists(FileRoot::Documents, stem + ext);
    if (!taken) return stem;
  }
}

std::string base64(std::string_view bytes, std::size_t lineLength) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4 + bytes.size() / 38 + 4);
  std::size_t column = 0;
  auto put = [&](char c) {
    // The break is written only when another character follows, so the text never ends in CRLF.
    if (lineLength && column == lineLength) {
      out += "\r\n";
      column = 0;
    }
    out += c;
    ++column;
  };
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    // Through unsigned char, a byte such as 0xFF stays 255 instead of turning negative and filling
    // the higher bits.
    const auto b0 = static_cast<unsigned char>(bytes[i]);
    const auto b1 = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0u;
    const auto b2 = i + 2 < bytes.size() ? static_cast<unsigned char>(bytes[i + 2]) : 0u;
    const unsigned triple = (b0 << 16) | (b1 << 8) | b2;
    put(kAlphabet[(triple >> 18) & 63]);
    put(kAlphabet[(triple >> 12) & 63]);
    // Missing bytes count as zero and show as padding: "M" gives "TQ==", "Ma" gives "TWE=".
    put(i + 1 < bytes.size() ? kAlphabet[(triple >> 6) & 63] : '=');
    put(i + 2 < bytes.size() ? kAlphabet[triple & 63] : '=');
  }
  return out;
}

}  // namespace zembrio::engine
