#pragma once
// Shared pieces of the level, hint and table readers: strict field access on decoded JSON that
// reports the exact place of a fault. Internal to the format code.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/json_value.h"
#include "rules/level_format_result.h"

namespace zembrio::rules::format {

using Json = JsonValue;
using OrderedJson = nlohmann::ordered_json;

// Thrown inside a reader only; every public reader catches it and turns it into Parsed::fail.
struct Fault {
  std::string message;
};

// A place in the document, for messages: "level 12: tiles[5] (cell 6): `m`". The text is put
// together only when a fault is reported: a reader makes a place for every field it reads, so
// a place is a small value, copied without allocating.
// Key names are borrowed, so they must outlive the place (literals, or keys of the document
// being read).
class Where {
 public:
  Where() = default;
  // The entry of a packed file: "level 12".
  static Where level(int level);
  Where key(std::string_view name) const;
  Where index(std::size_t i) const;  // "[i]" with the cell for 121-entry arrays added by the caller
  Where cell(std::size_t i) const;   // "[i] (cell i+1)"
  std::string text() const;
  [[noreturn]] void fail(std::string_view what) const;

 private:
  enum class Step : std::uint8_t { Key, Index, Cell };
  struct Part {
    Step step = Step::Key;
    std::string_view name;
    std::size_t index = 0;
  };
  // As deep as any format nests (`cars`.`5`.`d`), and one more.
  static constexpr std::size_t kMaxParts = 4;
  Where then(Part part) const;

  int level_ = 0;  // 0: not an entry of a packed file
  std::array<Part, kMaxParts> parts_{};
  std::size_t depth_ = 0;
};

// What a JSON value is, in words for messages ("a string", "the number 7").
std::string describe(const Json& value);

// Decodes the text; bad JSON is a Fault naming the byte where it went wrong.
JsonDocument parseText(std::string_view text);

const Json& requireObject(const Json& value, const Where& where);
const Json& requireArray(const Json& value, const Where& where);
// A key the format does not know is a fault: it is most likely a misspelt one.
void rejectUnknownKeys(const Json& object, std::initializer_list<std::string_view> known, const Where& where);
// The same check, and the value of each known key (nullptr when absent), in the order of `known`,
// all in one pass over the object.
template <std::size_t N>
std::array<const Json*, N> pickFields(const Json& object, const std::array<std::string_view, N>& known,
                                      const Where& where);

// `object[key]` when present, nullptr when absent.
const Json* find(const Json& object, std::string_view key);
const Json& require(const Json& object, std::string_view key, const Where& where);
// The same for a field already looked up (nullptr when absent).
const Json& require(const Json* field, std::string_view key, const Where& where);

std::string readString(const Json& value, const Where& where);
// An optional string field: absent reads as "".
std::string readOptionalString(const Json& object, std::string_view key, const Where& where);
std::string readOptionalString(const Json* field, std::string_view key, const Where& where);
// A whole number in [lo, hi]; a JSON float is accepted when it is integral.
int readWholeNumber(const Json& value, int lo, int hi, const Where& where);

// A string that must be one of `allowed`.
using Names = std::span<const std::string_view>;
void requireOneOf(const std::string& value, Names allowed, const Where& where);
bool isOneOf(std::string_view value, Names allowed);

// A cell key of a cell-keyed object: the canonical decimal spelling of 1..121.
int readCellKey(std::string_view key, const Where& where);

// The packed files: a JSON array with one entry per level 1-280.
const Json& requirePackedArray(const Json& data, std::string_view what);
// Writes the packed files one entry a line, so that a change to one level is a one-line change.
std::string arrayOfLines(const std::vector<std::string>& entries);

// Dumps without ever throwing: bytes that are not UTF-8 are replaced.
std::string dumpCompact(const OrderedJson& value);

// Which of `known` the key is; known.size() for none.
std::size_t knownKeyIndex(std::string_view key, Names known);
[[noreturn]] void failUnknownKey(std::string_view key, const Where& where);

template <std::size_t N>
std::array<const Json*, N> pickFields(const Json& object, const std::array<std::string_view, N>& known,
                                      const Where& where) {
  std::array<const Json*, N> fields{};
  for (std::size_t i = 0; i < object.size(); ++i) {
    const std::size_t k = knownKeyIndex(object.keyAt(i), known);
    if (k == N) failUnknownKey(object.keyAt(i), where);
    fields[k] = &object[i];
  }
  return fields;
}

// Runs a reader body, turning a Fault (or anything the JSON library throws) into a message
// prefixed with the source name.
template <class T, class Body>
Parsed<T> guarded(std::string_view source, Body&& body) {
  try {
    return Parsed<T>::ok(body());
  } catch (const Fault& fault) {
    return Parsed<T>::fail(std::string(source) + ": " + fault.message);
  } catch (const std::exception& e) {
    return Parsed<T>::fail(std::string(source) + ": " + e.what());
  }
}

}  // namespace zembrio::rules::format
