/*
 * Turns JSON text into a document and gives the readers strict access to it, with messages that
 * tell where a fault lies. parseText tries the plain decoder first and falls back to the nlohmann
 * library. Readers then go down the values with the require, read and find helpers, adding a step
 * to a Where as they descend. A failed check calls Where::fail, which throws a Fault, so the
 * helpers need no error codes and can hand back the value itself. For the writers, dumpCompact and
 * arrayOfLines produce the text.
 */
#include "rules/level_format_json.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <set>

#include "rules/cells.h"

namespace zembrio::rules::format {

namespace {
// The same number stands in the message of requirePackedArray and in kPackedLevelCount in
// level_format.h, so the three have to change together.
constexpr std::size_t kPackedEntries = 280;
}  // namespace

Where Where::level(int level) {
  Where out;
  out.level_ = level;
  return out;
}

// Works on a copy, so one parent place can serve many fields: where.key("tiles") stays as it is
// while cell(0), cell(1) and so on branch off it.
Where Where::then(Part part) const {
  Where out = *this;
  // No reader goes this deep; should one, its messages name the place only this far.
  assert(depth_ < kMaxParts);
  if (out.depth_ < kMaxParts) out.parts_[out.depth_++] = part;
  return out;
}

Where Where::key(std::string_view name) const { return then({Step::Key, name, 0}); }

Where Where::index(std::size_t i) const { return then({Step::Index, {}, i}); }

Where Where::cell(std::size_t i) const { return then({Step::Cell, {}, i}); }

// Level 12 with the steps key tiles, cell 5 and key m gives "level 12: `tiles`[5] (cell 6).`m`".
// The dot goes before a key that follows something, not before the first.
std::string Where::text() const {
  std::string path;
  for (std::size_t i = 0; i < depth_; ++i) {
    const Part& part = parts_[i];
    switch (part.step) {
      case Step::Key:
        path += path.empty() ? "`" : ".`";
        path += part.name;
        path += "`";
        break;
      case Step::Index:
        // Appended piece by piece: GCC 12 at -O3 sees a false overlap in "[" + string.
        path += '[';
        path += std::to_string(part.index);
        path += ']';
        break;
      case Step::Cell:
        path += '[';
        path += std::to_string(part.index);
        path += "] (cell ";
        path += std::to_string(part.index + 1);
        path += ')';
        break;
    }
  }
  const std::string label = level_ > 0 ? "level " + std::to_string(level_) : std::string();
  // With one part missing the colon goes too; the root of a single file gives an empty string.
  if (label.empty() || path.empty()) return label + path;
  return label + ": " + path;
}

// The message is put together before the throw and owned by the Fault, so it outlives the key
// names the place borrows from the document.
void Where::fail(std::string_view what) const {
  const std::string where = text();
  throw Fault{where.empty() ? std::string(what) : where + ": " + std::string(what)};
}

std::string describe(const Json& value) {
  switch (value.kind()) {
    case Json::Kind::Null:
      return "null";
    case Json::Kind::Object:
      return "an object";
    case Json::Kind::Array:
      return "an array";
    case Json::Kind::String: {
      std::string s(value.asString());
      // The cut counts bytes and may split a UTF-8 character; dumpCompact replaces the broken
      // bytes where a plain dump would throw.
      if (s.size() > 40) s = s.substr(0, 40) + "...";
      return "the string " + dumpCompact(OrderedJson(s));
    }
    case Json::Kind::Boolean:
      return value.asBoolean() ? "true" : "false";
    // Numbers are spelt as the JSON library writes them.
    case Json::Kind::Integer:
      return "the number " + nlohmann::json(value.asInteger()).dump();
    case Json::Kind::Unsigned:
      return "the number " + nlohmann::json(value.asUnsigned()).dump();
    case Json::Kind::Float:
      // The library writes infinity as null, which would make a misleading message.
      if (!std::isfinite(value.asFloat())) return "a number too large to hold";
      return "the number " + nlohmann::json(value.asFloat()).dump();
  }
  return "an unreadable value";
}

namespace {

nlohmann::json parseWithLibrary(std::string_view text) {
  using LibraryJson = nlohmann::json;
  // The library keeps the last of two equal keys in an object; a file with such keys is reported,
  // since one of its entries (two vehicles on one cell, say) would silently be lost.
  std::vector<std::set<std::string>> open;
  std::string duplicate;
  const LibraryJson::parser_callback_t watch = [&](int, LibraryJson::parse_event_t event,
                                                   LibraryJson& parsed) {
    switch (event) {
      case LibraryJson::parse_event_t::object_start:
        // One set per open object, so the same key in two different objects is no duplicate, while
        // {"5": 1, "5": 2} is.
        open.emplace_back();
        break;
      case LibraryJson::parse_event_t::object_end:
        if (!open.empty()) open.pop_back();
        break;
      case LibraryJson::parse_event_t::key:
        // The insert runs for each key inside an object and fails for one already there. The first
        // repeated key found is kept for the message.
        if (!open.empty() && !open.back().insert(parsed.get<std::string>()).second && duplicate.empty()) {
          duplicate = parsed.get<std::string>();
        }
        break;
      default:
        break;
    }
    // Returning true keeps the value; the callback watches and filters nothing out.
    return true;
  };
  LibraryJson value;
  try {
    value = LibraryJson::parse(text, watch);
  } catch (const LibraryJson::exception& e) {
    // The library's message names the line, column and what it expected, or the number too
    // large to hold; drop its own tag.
    std::string message = e.what();
    if (const auto tagEnd = message.find("] "); message.starts_with("[json") && tagEnd != std::string::npos) {
      message.erase(0, tagEnd + 2);
    }
    throw Fault{"not valid JSON: " + message};
  }
  // Looked at after the parse, so a syntax error is reported ahead of a repeated key.
  if (!duplicate.empty())
    throw Fault{"the key " + dumpCompact(OrderedJson(duplicate)) + " appears twice in one object"};
  return value;
}

}  // namespace

JsonDocument parseText(std::string_view text) {
  // An empty result does not mean bad text, just that the library has to decide; its path also
  // supplies the syntax messages.
  if (std::optional<JsonDocument> plain = decodePlainJson(text)) return std::move(*plain);
  return fromLibrary(parseWithLibrary(text));
}

// Hands back its argument, so a check can wrap the lookup in one expression.
const Json& requireObject(const Json& value, const Where& where) {
  if (!value.isObject()) where.fail("expected an object, got " + describe(value));
  return value;
}

const Json& requireArray(const Json& value, const Where& where) {
  if (!value.isArray()) where.fail("expected an array, got " + describe(value));
  return value;
}

void rejectUnknownKeys(const Json& object, std::initializer_list<std::string_view> known,
                       const Where& where) {
  // A view of the caller's list, which lives until this call returns.
  const Names names(known.begin(), known.size());
  for (std::size_t i = 0; i < object.size(); ++i) {
    if (knownKeyIndex(object.keyAt(i), names) == names.size()) failUnknownKey(object.keyAt(i), where);
  }
}

// Returns a position from 0, or the size of the list when nothing matches: among tiles and cars,
// cars gives 1 and an unknown key gives 2. Callers must test for the size before using the result
// as an index.
std::size_t knownKeyIndex(std::string_view key, Names known) {
  std::size_t k = 0;
  while (k < known.size() && known[k] != key) ++k;
  return k;
}

void failUnknownKey(std::string_view key, const Where& where) {
  where.fail("unknown key " + dumpCompact(OrderedJson(std::string(key))));
}

const Json* find(const Json& object, std::string_view key) { return object.find(key); }

const Json& require(const Json& object, std::string_view key, const Where& where) {
  return require(find(object, key), key, where);
}

const Json& require(const Json* field, std::string_view key, const Where& where) {
  // The place names the absent key. fail does not return, so the pointer is not null at the
  // dereference below.
  if (field == nullptr) where.key(key).fail("missing");
  return *field;
}

std::string readString(const Json& value, const Where& where) {
  if (!value.isString()) where.fail("expected a string, got " + describe(value));
  return std::string(value.asString());
}

std::string readOptionalString(const Json& object, std::string_view key, const Where& where) {
  return readOptionalString(find(object, key), key, where);
}

std::string readOptionalString(const Json* field, std::string_view key, const Where& where) {
  if (field == nullptr) return {};
  // A present field of another kind, null included, is a fault and not an empty string. The place
  // is built just for that case, sparing the work for good fields.
  return field->isString() ? std::string(field->asString()) : readString(*field, where.key(key));
}

int readWholeNumber(const Json& value, int lo, int hi, const Where& where) {
  if (value.isUnsigned()) {
    // Compare without converting a huge value to int first.
    const auto u = value.asUnsigned();
    // The test of hi comes first because a negative hi would turn into a huge unsigned number.
    // Once u is known to be at most hi, it fits the signed type compared with lo.
    if (hi >= 0 && u <= static_cast<std::uint64_t>(hi) && static_cast<std::int64_t>(u) >= lo) {
      return static_cast<int>(u);
    }
  } else if (value.isInteger()) {
    const auto s = value.asInteger();
    if (s >= lo && s <= hi) return static_cast<int>(s);
  } else if (value.isFloat()) {
    const double d = value.asFloat();
    // With the range 0 to 1, 1.0 passes and 0.5 fails the floor test. The range is tested before
    // the cast, which is undefined for a value int cannot hold.
    if (std::isfinite(d) && d == std::floor(d) && d >= lo && d <= hi) return static_cast<int>(d);
  }
  where.fail("expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) + ", got " +
             describe(value));
}

bool isOneOf(std::string_view value, Names allowed) {
  return knownKeyIndex(value, allowed) != allowed.size();
}

// The allowed names are listed in quotes, so an allowed empty string shows up as "" and not as a
// gap.
void requireOneOf(const std::string& value, Names allowed, const Where& where) {
  if (isOneOf(value, allowed)) return;
  std::string list;
  for (std::string_view a : allowed) {
    if (!list.empty()) list += ", ";
    list += dumpCompact(OrderedJson(std::string(a)));
  }
  where.fail("expected one of " + list + ", got " + dumpCompact(OrderedJson(value)));
}

int readCellKey(std::string_view key, const Where& where) {
  int cell = 0;
  const char* end = key.data() + key.size();
  // from_chars stops at the first character that is not part of the number, so "7a" parses as 7
  // but leaves ptr short of end. An empty key sets ec.
  const auto [ptr, ec] = std::from_chars(key.data(), end, cell);
  // Only the plain spelling, so that two keys can never name the same cell ("7" and "07").
  if (ec != std::errc() || ptr != end || !isCell(cell) || std::to_string(cell) != key) {
    where.fail("key " + dumpCompact(OrderedJson(std::string(key))) + " is not a cell number from 1 to 121");
  }
  return cell;
}

const Json& requirePackedArray(const Json& data, std::string_view what) {
  requireArray(data, Where());
  if (data.size() != kPackedEntries) {
    Where().fail("expected an array of 280 " + std::string(what) + ", got " + std::to_string(data.size()) +
                 " entries");
  }
  return data;
}

// Commas go between entries and not after the last, as JSON demands; no entries give "[" and "]"
// on two lines. An entry must not contain a line break if the layout is to hold.
std::string arrayOfLines(const std::vector<std::string>& entries) {
  std::string out = "[\n";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    out += entries[i];
    out += i + 1 < entries.size() ? ",\n" : "\n";
  }
  return out + "]\n";
}

std::string dumpCompact(const OrderedJson& value) {
  // The -1 keeps the value on one line, which the one-record-a-line files rely on, and false
  // leaves non-ASCII characters unescaped.
  return value.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

}  // namespace zembrio::rules::format
