#pragma once
// A decoded JSON document as the format readers see it. It holds what the JSON library would
// hold for the same text: objects list their keys in sorted order (so a reader walking an
// object meets the same first fault either way) and numbers keep the library's three kinds.
// Internal to the format code.
//
// Decoding the shipped level files is most of the cost of loading them, and those files are
// plain: ASCII strings without escapes, ordinary numbers, no key written twice. Such a text is
// decoded here directly, into one flat block of values; any other text goes to the JSON
// library, whose result is converted, so every text is accepted or rejected exactly as the
// library does, with its messages.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace zembrio::rules::format {

class JsonDocument;

// One value of a document; it lives as long as its document.
class JsonValue {
 public:
  enum class Kind : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };

  Kind kind() const { return kind_; }
  bool isNull() const { return kind_ == Kind::Null; }
  bool isBoolean() const { return kind_ == Kind::Boolean; }
  // Signed or unsigned, as the library counts them.
  bool isInteger() const { return kind_ == Kind::Integer || kind_ == Kind::Unsigned; }
  bool isUnsigned() const { return kind_ == Kind::Unsigned; }
  bool isFloat() const { return kind_ == Kind::Float; }
  bool isString() const { return kind_ == Kind::String; }
  bool isArray() const { return kind_ == Kind::Array; }
  bool isObject() const { return kind_ == Kind::Object; }

  // Each is meaningful only for its own kind.
  bool asBoolean() const { return boolean_; }
  std::int64_t asInteger() const { return static_cast<std::int64_t>(bits_); }
  std::uint64_t asUnsigned() const { return bits_; }
  double asFloat() const { return std::bit_cast<double>(bits_); }
  std::string_view asString() const { return string_; }

  // The entries of an array or object (values in key order); 0 for anything else.
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const JsonValue& operator[](std::size_t i) const { return entries_[i]; }
  // The i-th key of an object, in sorted order.
  std::string_view keyAt(std::size_t i) const { return entries_[i].key_; }
  // The value of `key` in an object, or nullptr.
  const JsonValue* find(std::string_view key) const;

 private:
  friend class JsonBuilder;

  Kind kind_ = Kind::Null;
  bool boolean_ = false;
  std::size_t count_ = 0;
  const JsonValue* entries_ = nullptr;
  // A number's bits, as its kind reads them; for a container under construction, where its
  // entries will stand among the document's values.
  std::uint64_t bits_ = 0;
  std::string_view string_;
  // The key of this value in the object holding it.
  std::string_view key_;
};

class JsonDocument {
 public:
  JsonDocument();
  JsonDocument(JsonDocument&&) noexcept;
  JsonDocument& operator=(JsonDocument&&) noexcept;
  ~JsonDocument();

  const JsonValue& root() const;

 private:
  friend class JsonBuilder;
  struct Storage;
  // Behind one pointer, so that moving a document never moves the values its views point into.
  std::unique_ptr<Storage> storage_;
};

// No format nests deeper than a few levels. A container nested deeper than this is kept as an
// empty container of its kind, which no reader looks into, so that the readers' walk stays
// shallow however deep a broken file nests.
inline constexpr int kMaxJsonDepth = 64;

// The fast path: the document when `text` is a plain JSON document as described above; nullopt
// for any other text, valid or not.
std::optional<JsonDocument> decodePlainJson(std::string_view text);

// The library's decoded value, converted.
JsonDocument fromLibrary(const nlohmann::json& value);

}  // namespace zembrio::rules::format
