#include "rules/level_format_json.h"

#include <charconv>
#include <cmath>
#include <set>

#include "rules/cells.h"

namespace zembrio::rules::format {

namespace {
constexpr std::size_t kPackedEntries = 280;
}  // namespace

Where Where::key(std::string_view name) const {
  return Where(label_, path_ + (path_.empty() ? "`" : ".`") + std::string(name) + "`");
}

Where Where::index(std::size_t i) const { return Where(label_, path_ + "[" + std::to_string(i) + "]"); }

Where Where::cell(std::size_t i) const {
  return Where(label_, path_ + "[" + std::to_string(i) + "] (cell " + std::to_string(i + 1) + ")");
}

std::string Where::text() const {
  if (label_.empty() || path_.empty()) return label_ + path_;
  return label_ + ": " + path_;
}

void Where::fail(std::string_view what) const {
  const std::string where = text();
  throw Fault{where.empty() ? std::string(what) : where + ": " + std::string(what)};
}

std::string describe(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::object:
      return "an object";
    case Json::value_t::array:
      return "an array";
    case Json::value_t::string: {
      std::string s = value.get_ref<const std::string&>();
      if (s.size() > 40) s = s.substr(0, 40) + "...";
      return "the string " + dumpCompact(OrderedJson(s));
    }
    case Json::value_t::boolean:
      return value.get<bool>() ? "true" : "false";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      return "the number " + value.dump();
    default:
      return "an unreadable value";
  }
}

Json parseText(std::string_view text) {
  // The library keeps the last of two equal keys in an object; a file with such keys is reported,
  // since one of its entries (two vehicles on one cell, say) would silently be lost.
  std::vector<std::set<std::string>> open;
  std::string duplicate;
  const Json::parser_callback_t watch = [&](int, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
        open.emplace_back();
        break;
      case Json::parse_event_t::object_end:
        if (!open.empty()) open.pop_back();
        break;
      case Json::parse_event_t::key:
        if (!open.empty() && !open.back().insert(parsed.get<std::string>()).second && duplicate.empty()) {
          duplicate = parsed.get<std::string>();
        }
        break;
      default:
        break;
    }
    return true;
  };
  Json value;
  try {
    value = Json::parse(text, watch);
  } catch (const Json::parse_error& e) {
    // The library's message names the line, column and what it expected; drop its own tag.
    std::string message = e.what();
    if (const auto tagEnd = message.find("] "); message.starts_with("[json") && tagEnd != std::string::npos) {
      message.erase(0, tagEnd + 2);
    }
    throw Fault{"not valid JSON: " + message};
  }
  if (!duplicate.empty())
    throw Fault{"the key " + dumpCompact(OrderedJson(duplicate)) + " appears twice in one object"};
  return value;
}

const Json& requireObject(const Json& value, const Where& where) {
  if (!value.is_object()) where.fail("expected an object, got " + describe(value));
  return value;
}

const Json& requireArray(const Json& value, const Where& where) {
  if (!value.is_array()) where.fail("expected an array, got " + describe(value));
  return value;
}

void rejectUnknownKeys(const Json& object, std::initializer_list<std::string_view> known,
                       const Where& where) {
  for (const auto& item : object.items()) {
    if (!isOneOf(item.key(), Names(known.begin(), known.size())))
      where.fail("unknown key " + dumpCompact(OrderedJson(item.key())));
  }
}

const Json* find(const Json& object, std::string_view key) {
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

const Json& require(const Json& object, std::string_view key, const Where& where) {
  const Json* value = find(object, key);
  if (value == nullptr) where.key(key).fail("missing");
  return *value;
}

std::string readString(const Json& value, const Where& where) {
  if (!value.is_string()) where.fail("expected a string, got " + describe(value));
  return value.get<std::string>();
}

std::string readOptionalString(const Json& object, std::string_view key, const Where& where) {
  const Json* value = find(object, key);
  return value == nullptr ? std::string() : readString(*value, where.key(key));
}

int readWholeNumber(const Json& value, int lo, int hi, const Where& where) {
  const std::string range = " from " + std::to_string(lo) + " to " + std::to_string(hi);
  if (value.is_number_integer()) {
    // Signed and unsigned alike: compare without converting a huge value to int first.
    if (value.is_number_unsigned()) {
      const auto u = value.get<std::uint64_t>();
      if (hi >= 0 && u <= static_cast<std::uint64_t>(hi) && static_cast<std::int64_t>(u) >= lo) {
        return static_cast<int>(u);
      }
    } else {
      const auto s = value.get<std::int64_t>();
      if (s >= lo && s <= hi) return static_cast<int>(s);
    }
    where.fail("expected a whole number" + range + ", got " + describe(value));
  }
  if (value.is_number_float()) {
    const double d = value.get<double>();
    if (std::isfinite(d) && d == std::floor(d) && d >= lo && d <= hi) return static_cast<int>(d);
    where.fail("expected a whole number" + range + ", got " + describe(value));
  }
  where.fail("expected a whole number" + range + ", got " + describe(value));
}

bool isOneOf(std::string_view value, Names allowed) {
  for (std::string_view a : allowed) {
    if (a == value) return true;
  }
  return false;
}

void requireOneOf(const std::string& value, Names allowed, const Where& where) {
  if (isOneOf(value, allowed)) return;
  std::string list;
  for (std::string_view a : allowed) {
    if (!list.empty()) list += ", ";
    list += dumpCompact(OrderedJson(std::string(a)));
  }
  where.fail("expected one of " + list + ", got " + dumpCompact(OrderedJson(value)));
}

int readCellKey(const std::string& key, const Where& where) {
  int cell = 0;
  const char* end = key.data() + key.size();
  const auto [ptr, ec] = std::from_chars(key.data(), end, cell);
  // Only the plain spelling, so that two keys can never name the same cell ("7" and "07").
  if (ec != std::errc() || ptr != end || !isCell(cell) || std::to_string(cell) != key) {
    where.fail("key " + dumpCompact(OrderedJson(key)) + " is not a cell number from 1 to 121");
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

std::string arrayOfLines(const std::vector<std::string>& entries) {
  std::string out = "[\n";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    out += entries[i];
    out += i + 1 < entries.size() ? ",\n" : "\n";
  }
  return out + "]\n";
}

std::string dumpCompact(const OrderedJson& value) {
  return value.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

}  // namespace zembrio::rules::format
