/*
 * Moves progress and step records between GameData and two JSON files in the documents root.
 * Loading reads the main file, falls back to its previous copy, and checks entries one by one so
 * that a bad value does not spoil the rest. The decoded save stays in saveRecord_, and saving
 * refreshes its keys and writes it out again. Each file has a slot with two flags: writable is
 * cleared when the file could not be read, and fileIsGood decides whether the next write may keep
 * the current file as the previous copy. Load before saving, as loading sets both.
 */
#include "core/save_files.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>

namespace zembrio::core {

namespace {

using engine::Json;

// A missing key, a wrong type and a non-finite number all give nothing, so callers can do
// arithmetic on the result without checking again.
std::optional<double> numberOf(const Json& record, const char* key) {
  auto it = record.find(key);
  if (it == record.end() || !it->is_number()) return std::nullopt;
  double value = it->get<double>();
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<bool> boolOf(const Json& record, const char* key) {
  auto it = record.find(key);
  if (it == record.end() || !it->is_boolean()) return std::nullopt;
  return it->get<bool>();
}

std::optional<std::string> stringOf(const Json& record, const char* key) {
  auto it = record.find(key);
  if (it == record.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// Clamping happens on the double because casting one outside int's range is undefined. With limits
// 0 and 10, 7.9 gives 7, -0.5 gives 0 and 1e300 gives 10.
int clampedInt(double value, int lo, int hi) {
  return static_cast<int>(std::clamp(std::floor(value), static_cast<double>(lo), static_cast<double>(hi)));
}

// A whole number in [lo, hi], or nothing: a place in a table that is not one is no place at all.
std::optional<int> indexOf(const Json& record, const char* key, int lo, int hi) {
  std::optional<double> value = numberOf(record, key);
  if (!value || *value != std::floor(*value) || *value < lo || *value > hi) return std::nullopt;
  return static_cast<int>(*value);
}

// Flags 1..N from an array of booleans; a missing or mistyped entry keeps its default.
template <size_t N>
void copyFlags(const Json& record, const char* key, std::array<bool, N>& flags) {
  auto it = record.find(key);
  if (it == record.end() || !it->is_array()) return;
  // JSON entry 0 belongs to flags[1], so at most N - 1 entries fit and extra ones are ignored.
  const size_t count = std::min(it->size(), N - 1);
  for (size_t i = 0; i < count; ++i) {
    const Json& entry = (*it)[i];
    if (entry.is_boolean()) flags[i + 1] = entry.get<bool>();
  }
}

// The inverse of copyFlags: index 0 is left out, so flags[1] becomes the first array entry.
template <size_t N>
Json flagsJson(const std::array<bool, N>& flags) {
  Json out = Json::array();
  for (size_t i = 1; i < N; ++i) out.push_back(flags[i]);
  return out;
}

// "01" to "31", or "" for none.
bool isDayOfMonth(const std::string& day) {
  if (day.empty()) return true;
  // The length is tested before the characters are read, and the cast is needed because isdigit is
  // undefined for negative char values.
  if (day.size() != 2 || !std::isdigit(static_cast<unsigned char>(day[0])) ||
      !std::isdigit(static_cast<unsigned char>(day[1]))) {
    return false;
  }
  int n = (day[0] - '0') * 10 + (day[1] - '0');
  return n >= 1 && n <= 31;
}

// "YYYY-MM-DD" of a real day, or "" for none.
bool isLocalDate(const std::string& date) {
  if (date.empty()) return true;
  if (date.size() != 10 || date[4] != '-' || date[7] != '-') return false;
  // Checking the digits first keeps std::stoi from throwing on letters or accepting a sign or
  // leading space.
  for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (!std::isdigit(static_cast<unsigned char>(date[i]))) return false;
  }
  const int year = std::stoi(date.substr(0, 4));
  const int month = std::stoi(date.substr(5, 2));
  const int day = std::stoi(date.substr(8, 2));
  if (month < 1 || month > 12 || day < 1) return false;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // The month was checked above, so the index stays within the table. 2024-02-29 passes;
  // 2023-02-29 and 1900-02-29 do not, as 1900 is divisible by 100 but not by 400.
  return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

// An invalid day leaves the field as it was, whereas an empty string counts as valid and clears
// it.
void copyDay(const Json& record, const char* key, std::string& field) {
  if (std::optional<std::string> day = stringOf(record, key); day && isDayOfMonth(*day)) field = *day;
}

void copyDate(const Json& record, const char* key, std::string& field) {
  if (std::optional<std::string> date = stringOf(record, key); date && isLocalDate(*date)) field = *date;
}

// A daily quota: a missing key or "" gives the fresh value; a number is held to [0, max].
int dailyQuota(const Json& record, const char* key, int fresh, int max) {
  // An out-of-range number is pulled to the nearest limit rather than replaced by the fresh value,
  // so -3 means none left today.
  if (std::optional<double> value = numberOf(record, key)) return clampedInt(*value, 0, max);
  return fresh;
}

// Whole numbers go back as whole numbers; ids beyond what a double holds exactly stay as read.
Json numberJson(double value) {
  constexpr double kExact = 9007199254740992.0;  // 2^53
  // Without the cast the JSON library would write 3 as 3.0. The size test comes before the cast,
  // which keeps the conversion to long long in range.
  if (value == std::floor(value) && std::fabs(value) < kExact) return static_cast<long long>(value);
  return value;
}

int countTrue(const PerLevel<bool>& flags) {
  return static_cast<int>(std::count(flags.begin() + 1, flags.end(), true));
}

// Keeping the read result beside the value lets a loader tell a missing file, an unreadable one
// and one with unusable content apart, since each is handled differently.
struct Decoded {
  engine::FileResult file;
  std::optional<Json> value;  // set when the content is what the caller wants
};

// The raw text stays in the result even after parsing, because load() writes it back unchanged
// when it restores the previous copy.
template <class Wanted>
Decoded readAndDecode(const engine::Files& files, const std::string& name, Wanted&& wanted) {
  Decoded out{files.read(engine::FileRoot::Documents, name), std::nullopt};
  if (!out.file.ok()) return out;
  engine::JsonResult parsed = engine::parseJson(out.file.text, name);
  if (parsed.ok() && wanted(parsed.value)) out.value = std::move(parsed.value);
  return out;
}

// A file that was read but did not decode is not counted here, so a later save may replace it; a
// file that could not be read at all blocks saving.
bool isOtherFailure(const engine::FileResult& file) {
  return file.status != engine::FileStatus::Ok && file.status != engine::FileStatus::NotFound;
}

}  // namespace

// The starting point when no save is usable. It carries no version, so isCurrentSave would reject
// it until fillRecord has stamped it.
Json SaveFiles::defaultRecord(const GameData& data) {
  return Json{{"levelsCompleted", Json::array()},
              {"levelSetLocked", Json::array()},
              {"hintsUsed", Json::array()},
              {"leaderboardFacebookNames", Json::array()},
              {"leaderboardFacebookScores", Json::array()},
              {"leaderboardFacebookIds", Json::array()},
              {"hintsLeft", data.constants.freeHints},
              {"facebookEnabled", false},
              {"musicVolume", 1},
              {"sfxVolume", 1},
              {"latestCity", 0},
              {"latestPage", 1},
              {"ratingAsked", false},
              {"zoppa", ""},
              {"money", 0},
              {"gpLoginEnabled", false},
              {"parCountEnabled", false},
              {"parCountAlreadyShown", false},
              {"videoHintsLeftToday", 2},
              {"bonusCoinsLeftToday", 5},
              {"lastVideoHintUsedDay", ""},
              {"lastBonusCoinUsedDay", ""},
              {"lastVideoHintUsedDate", ""},
              {"lastBonusCoinUsedDate", ""}};
}

// The version must match exactly as a string. A bare array, such as the one a first start writes,
// already fails the object test.
bool SaveFiles::isCurrentSave(const Json& record) {
  if (!record.is_object()) return false;
  auto it = record.find("version");
  return it != record.end() && it->is_string() && it->get<std::string>() == kSaveVersion;
}

// Copies a record over the current progress. Most fields keep their present value when their key
// is missing or invalid, but hintsLeft and the daily quotas are reset to a starting value.
void SaveFiles::applyRecord(const Json& record, GameData& data) {
  if (!record.is_object()) return;
  Progress& p = data.progress;

  copyFlags(record, "levelsCompleted", p.levelsCompleted);
  // The count is derived again from the flags just copied, as the record stores no count of its
  // own.
  p.numberOfLevelsCompleted = countTrue(p.levelsCompleted);
  // This turns on at 200 completed levels and is not cleared here when the count is lower.
  if (p.numberOfLevelsCompleted > 199) p.parCountAvailable = true;

  copyFlags(record, "levelSetLocked", p.levelSetLocked);

  if (std::optional<double> hints = numberOf(record, "hintsLeft")) {
    // A stock above the maximum is replaced by kHintsAfterTooMany, not cut to the maximum; a
    // negative one becomes 0.
    p.hintsLeft = *hints > kMaxHintsLeft ? kHintsAfterTooMany : clampedInt(*hints, 0, kMaxHintsLeft);
  } else {
    p.hintsLeft = data.constants.freeHints;
  }

  copyFlags(record, "hintsUsed", p.hintPurchased);

  if (auto it = record.find("leaderboardFacebookNames"); it != record.end() && it->is_array()) {
    for (size_t i = 0; i < std::min<size_t>(it->size(), 10); ++i) {
      const Json& entry = (*it)[i];
      // A rejected name leaves its slot alone instead of moving later names up, which keeps names,
      // scores and ids matched by index.
      if (entry.is_string() && entry.get_ref<const std::string&>().size() <= kMaxLeaderboardName) {
        p.leaderboardFacebookNames[i] = entry.get<std::string>();
      }
    }
  }
  auto copyNumbers = [&record](const char* key, std::array<double, 10>& out) {
    auto it = record.find(key);
    if (it == record.end() || !it->is_array()) return;
    for (size_t i = 0; i < std::min<size_t>(it->size(), 10); ++i) {
      const Json& entry = (*it)[i];
      if (entry.is_number() && std::isfinite(entry.get<double>())) out[i] = entry.get<double>();
    }
  };
  copyNumbers("leaderboardFacebookScores", p.leaderboardFacebookScores);
  copyNumbers("leaderboardFacebookIds", p.leaderboardFacebookIds);

  // This must follow the copy of levelSetLocked, so that no record can leave the first set locked.
  p.levelSetLocked[1] = false;

  if (std::optional<double> money = numberOf(record, "money")) p.money = clampedInt(*money, 0, kMaxMoney);
  // A setting is on or off; anything between reads as the nearer.
  if (std::optional<double> v = numberOf(record, "musicVolume")) p.musicVolume = *v >= 0.5 ? 1 : 0;
  if (std::optional<double> v = numberOf(record, "sfxVolume")) p.sfxVolume = *v >= 0.5 ? 1 : 0;
  // Unlike money, a position outside its range is ignored rather than clamped. City 0 is accepted,
  // while pages start at 1.
  if (std::optional<int> city = indexOf(record, "latestCity", 0, kSetCount)) p.latestCity = *city;
  if (std::optional<int> page = indexOf(record, "latestPage", 1, kMenuPages)) p.latestPage = *page;
  if (std::optional<bool> b = boolOf(record, "ratingAsked")) p.ratingAsked = *b;
  if (std::optional<bool> b = boolOf(record, "parCountEnabled")) p.parCountEnabled = *b;
  if (std::optional<bool> b = boolOf(record, "parCountAlreadyShown")) p.parCountAlreadyShown = *b;
  if (std::optional<bool> b = boolOf(record, "facebookEnabled")) p.facebookEnabled = *b;
  copyDay(record, "lastVideoHintUsedDay", p.lastVideoHintUsedDay);
  copyDay(record, "lastBonusCoinUsedDay", p.lastBonusCoinUsedDay);
  copyDate(record, "lastVideoHintUsedDate", p.lastVideoHintUsedDate);
  copyDate(record, "lastBonusCoinUsedDate", p.lastBonusCoinUsedDate);

  p.videoHintsLeftToday = dailyQuota(record, "videoHintsLeftToday", 2, kMaxVideoHintsPerDay);
  p.bonusCoinsLeftToday = dailyQuota(record, "bonusCoinsLeftToday", 5, kMaxBonusCoinsPerDay);
}

// Updates the record in place instead of building a new one, so keys not named here, such as
// gpLoginEnabled, survive a load and save.
void SaveFiles::fillRecord(Json& record, const GameData& data) {
  // Assigning by string key to an array or another non-object value would throw in the JSON
  // library.
  if (!record.is_object()) record = Json::object();
  const Progress& p = data.progress;
  record["levelsCompleted"] = flagsJson(p.levelsCompleted);
  record["levelSetLocked"] = flagsJson(p.levelSetLocked);
  record["hintsUsed"] = flagsJson(p.hintPurchased);
  record["hintsLeft"] = p.hintsLeft;
  record["money"] = p.money;
  record["musicVolume"] = p.musicVolume;
  record["sfxVolume"] = p.sfxVolume;
  record["latestCity"] = p.latestCity;
  record["latestPage"] = p.latestPage;
  record["ratingAsked"] = p.ratingAsked;
  record["parCountEnabled"] = p.parCountEnabled;
  record["parCountAlreadyShown"] = p.parCountAlreadyShown;
  record["videoHintsLeftToday"] = p.videoHintsLeftToday;
  record["bonusCoinsLeftToday"] = p.bonusCoinsLeftToday;
  record["lastVideoHintUsedDay"] = p.lastVideoHintUsedDay;
  record["lastBonusCoinUsedDay"] = p.lastBonusCoinUsedDay;
  record["lastVideoHintUsedDate"] = p.lastVideoHintUsedDate;
  record["lastBonusCoinUsedDate"] = p.lastBonusCoinUsedDate;
  record["facebookEnabled"] = p.facebookEnabled;
  record["leaderboardFacebookNames"] = p.leaderboardFacebookNames;
  Json scores = Json::array();
  Json ids = Json::array();
  for (double s : p.leaderboardFacebookScores) scores.push_back(numberJson(s));
  for (double id : p.leaderboardFacebookIds) ids.push_back(numberJson(id));
  record["leaderboardFacebookScores"] = std::move(scores);
  record["leaderboardFacebookIds"] = std::move(ids);
  record["zoppa"] = "";
  // isCurrentSave looks for this stamp; without it the next start would refuse the file.
  record["version"] = kSaveVersion;
}

// Entry i sets level i + 1. A bad entry resets its level to 0, but levels beyond the end of a
// short array keep the value they had.
bool SaveFiles::applyLevelRecords(const Json& records, GameData& data) {
  if (!records.is_array()) return false;
  const size_t count = std::min<size_t>(records.size(), kLevelCount);
  for (size_t i = 0; i < count; ++i) {
    const Json& entry = records[i];
    int steps = 0;
    if (entry.is_number()) {
      double value = entry.get<double>();
      // The range is tested before the cast; 12.5, -1 and anything above kMaxStepRecord end up as
      // 0 rather than being rounded or clamped.
      if (std::isfinite(value) && value == std::floor(value) && value >= 0 && value <= kMaxStepRecord) {
        steps = static_cast<int>(value);
      }
    }
    data.progress.levelRecord[i + 1] = steps;
  }
  return true;
}

Json SaveFiles::levelRecordsJson(const GameData& data) {
  Json out = Json::array();
  for (int level = 1; level <= kLevelCount; ++level) {
    // Clamping on the way out keeps the written numbers inside the range that applyLevelRecords
    // accepts.
    out.push_back(std::clamp(data.progress.levelRecord[level], 0, kMaxStepRecord));
  }
  return out;
}

// Tries the main save, then the previous copy, then stays with the defaults, and notes in
// saveSource_ which one was used.
void SaveFiles::load(GameData& data, bool) {
  // Set first so that saveGame has a full object to fill even when no file is usable.
  saveRecord_ = defaultRecord(data);
  // Needed for the path where no record is found, as applyRecord would otherwise do this count.
  data.progress.numberOfLevelsCompleted = countTrue(data.progress.levelsCompleted);
  saveSource_ = SaveSource::Defaults;

  Decoded main = readAndDecode(files_, kSaveFileName, isCurrentSave);
  if (isOtherFailure(main.file)) {
    // What the file holds is unknown, so this run must not replace it.
    save_.writable = false;
    std::fprintf(stderr, "zembrio: %s; this run's progress is not saved\n", main.file.error.c_str());
  }
  std::optional<Json> chosen = std::move(main.value);
  std::string previousText;
  if (chosen) {
    saveSource_ = SaveSource::SaveFile;
    save_.fileIsGood = true;
  } else {
    // The copy is tried whether the main file was missing, unreadable or undecodable. fileIsGood
    // stays false, so the next write will not push a bad main file over this copy.
    Decoded previous = readAndDecode(files_, engine::Files::previousCopyName(kSaveFileName), isCurrentSave);
    if (previous.value) {
      chosen = std::move(previous.value);
      previousText = std::move(previous.file.text);
      saveSource_ = SaveSource::PreviousCopy;
    }
  }
  if (chosen) {
    saveRecord_ = std::move(*chosen);
    applyRecord(saveRecord_, data);
  }

  // Disk is touched here only when the main file was missing. A damaged one stays in place until
  // the first saveGame.
  if (main.file.status != engine::FileStatus::NotFound || !save_.writable) return;
  if (saveSource_ == SaveSource::PreviousCopy) {
    // Restores the main file from the copy's own text. On success write() marks the slot good, so
    // later saves can keep a previous copy again.
    write(kSaveFileName, save_, previousText);
  } else {
    // A first start leaves the completion flags alone, with no version: the defaults stand
    // until the first save writes a whole record.
    Json flags = flagsJson(data.progress.levelsCompleted);
    // Calling writeAtomic directly leaves fileIsGood false, so the first real save does not keep
    // this bare array as the previous copy.
    files_.writeAtomic(kSaveFileName, engine::writeJson(flags));
  }
}

// False means the file was not written, either because loading had blocked it or because the write
// failed. In the second case saveRecord_ already holds the new values, and a later call can try
// again.
bool SaveFiles::saveGame(const GameData& data) {
  if (!save_.writable) return false;
  fillRecord(saveRecord_, data);
  return write(kSaveFileName, save_, engine::writeJson(saveRecord_));
}

// Follows the same fallback as load() but writes nothing to disk, so a missing record file first
// appears with saveLevelRecords.
void SaveFiles::loadLevelRecords(GameData& data) {
  recordSource_ = SaveSource::Defaults;
  auto isArray = [](const Json& j) { return j.is_array(); };
  Decoded main = readAndDecode(files_, kRecordFileName, isArray);
  if (isOtherFailure(main.file)) {
    // Blocks the step records alone; the main save has its own slot and can still be written.
    records_.writable = false;
    std::fprintf(stderr, "zembrio: %s; this run's step records are not saved\n", main.file.error.c_str());
  }
  if (main.value) {
    records_.fileIsGood = true;
    recordSource_ = SaveSource::SaveFile;
    applyLevelRecords(*main.value, data);
    return;
  }
  Decoded previous = readAndDecode(files_, engine::Files::previousCopyName(kRecordFileName), isArray);
  if (previous.value) {
    recordSource_ = SaveSource::PreviousCopy;
    applyLevelRecords(*previous.value, data);
  }
}

bool SaveFiles::saveLevelRecords(const GameData& data) {
  if (!records_.writable) return false;
  return write(kRecordFileName, records_, engine::writeJson(levelRecordsJson(data)));
}

// A file that did not decode is never kept as the previous copy: the copy it would replace may
// be the player's only good one.
bool SaveFiles::write(const char* name, Slot& slot, const std::string& text) {
  // After an undecodable file, the first write replaces it without keeping it, and the second
  // keeps the first's output as the previous copy.
  engine::FileResult result = files_.writeAtomic(name, text, {.keepPrevious = slot.fileIsGood});
  if (!result.ok()) return false;
  // Set only after success, so a failed write leaves the slot's earlier judgement of the file
  // unchanged.
  slot.fileIsGood = true;
  return true;
}

}  // namespace zembrio::core
