#include "rules/json_value.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace zembrio::rules::format {

struct JsonDocument::Storage {
  std::unique_ptr<char[]> text;     // the plain text, which the string views point into
  std::deque<std::string> strings;  // strings as the library decoded them (a deque never moves them)
  std::vector<JsonValue> values;    // every value, each container's entries side by side; the root last
};

JsonDocument::JsonDocument() : storage_(std::make_unique<Storage>()) { storage_->values.emplace_back(); }
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

const JsonValue& JsonDocument::root() const { return storage_->values.back(); }

const JsonValue* JsonValue::find(std::string_view key) const {
  const JsonValue* end = entries_ + count_;
  // Most objects hold a handful of keys, and most keys differ in length: a scan is quicker.
  if (count_ <= 8) {
    for (const JsonValue* it = entries_; it != end; ++it) {
      if (it->key_ == key) return it;
    }
    return nullptr;
  }
  const JsonValue* it =
      std::lower_bound(entries_, end, key, [](const JsonValue& v, std::string_view k) { return v.key_ < k; });
  return it != end && it->key_ == key ? it : nullptr;
}

// Puts a document together bottom up: the values of an open container wait on a stack and move
// into the document side by side when it closes.
class JsonBuilder {
 public:
  JsonBuilder() { document_.storage_->values.clear(); }

  JsonDocument::Storage& storage() { return *document_.storage_; }

  // The document's own copy of the text, for string values to point into.
  const char* keepText(std::string_view text) {
    storage().text = std::make_unique<char[]>(text.size());
    if (!text.empty()) std::memcpy(storage().text.get(), text.data(), text.size());
    // About one value per eight bytes in the level files.
    storage().values.reserve(text.size() / 8);
    return storage().text.get();
  }

  // A string decoded elsewhere, kept by the document.
  std::string_view keepString(const std::string& s) { return storage().strings.emplace_back(s); }

  void push(JsonValue::Kind kind) {
    pending_.emplace_back();
    pending_.back().kind_ = kind;
  }
  void pushBoolean(bool b) {
    push(JsonValue::Kind::Boolean);
    pending_.back().boolean_ = b;
  }
  void pushInteger(JsonValue::Kind kind, std::uint64_t bits) {
    push(kind);
    pending_.back().bits_ = bits;
  }
  void pushFloat(double d) {
    push(JsonValue::Kind::Float);
    pending_.back().bits_ = std::bit_cast<std::uint64_t>(d);
  }
  void pushString(std::string_view s) {
    push(JsonValue::Kind::String);
    pending_.back().string_ = s;
  }
  // The key of the value pushed last.
  void setKey(std::string_view key) { pending_.back().key_ = key; }

  std::size_t mark() const { return pending_.size(); }
  // Closes the container whose entries were pushed since `mark`; false when an object has a key
  // twice.
  bool close(JsonValue::Kind kind, std::size_t mark) {
    const auto from = pending_.begin() + static_cast<std::ptrdiff_t>(mark);
    if (kind == JsonValue::Kind::Object && pending_.end() - from > 1) {
      std::sort(from, pending_.end(), [](const JsonValue& a, const JsonValue& b) { return a.key_ < b.key_; });
      const auto twice = std::adjacent_find(
          from, pending_.end(), [](const JsonValue& a, const JsonValue& b) { return a.key_ == b.key_; });
      if (twice != pending_.end()) return false;
    }
    std::vector<JsonValue>& values = storage().values;
    JsonValue container;
    container.kind_ = kind;
    container.count_ = pending_.size() - mark;
    container.bits_ = values.size();
    values.insert(values.end(), from, pending_.end());
    pending_.erase(from, pending_.end());
    pending_.push_back(container);
    return true;
  }

  // The one value left pending is the root.
  JsonDocument finish() {
    std::vector<JsonValue>& values = storage().values;
    values.push_back(pending_.empty() ? JsonValue() : pending_.back());
    for (JsonValue& v : values) {
      if (v.kind_ == JsonValue::Kind::Array || v.kind_ == JsonValue::Kind::Object)
        v.entries_ = values.data() + v.bits_;
    }
    return std::move(document_);
  }

 private:
  JsonDocument document_;
  std::vector<JsonValue> pending_;
};

namespace {

using Kind = JsonValue::Kind;

// A strict reader of the plain subset of JSON. Whatever falls outside it, it refuses, and the
// caller hands the text to the library instead: its answer, and its message, are the reference.
class PlainDecoder {
 public:
  PlainDecoder(const char* begin, const char* end, JsonBuilder& out) : p_(begin), end_(end), out_(out) {}

  bool document() {
    if (!value(0)) return false;
    skipSpace();
    return p_ == end_;
  }

 private:
  void skipSpace() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

  bool value(int depth) {
    skipSpace();
    if (p_ == end_) return false;
    switch (*p_) {
      case '{':
        return container(Kind::Object, '}', depth + 1);
      case '[':
        return container(Kind::Array, ']', depth + 1);
      case '"': {
        std::string_view s;
        if (!string(s)) return false;
        out_.pushString(s);
        return true;
      }
      case 't':
        if (!literal("true")) return false;
        out_.pushBoolean(true);
        return true;
      case 'f':
        if (!literal("false")) return false;
        out_.pushBoolean(false);
        return true;
      case 'n':
        if (!literal("null")) return false;
        out_.push(Kind::Null);
        return true;
      default:
        return number();
    }
  }

  bool literal(std::string_view word) {
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::memcmp(p_, word.data(), word.size()) != 0)
      return false;
    p_ += word.size();
    return true;
  }

  // ASCII without escapes or control characters; the rest needs the library's decoding.
  bool string(std::string_view& out) {
    const char* start = ++p_;
    while (p_ != end_) {
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        out = std::string_view(start, static_cast<std::size_t>(p_ - start));
        ++p_;
        return true;
      }
      if (c == '\\' || c < 0x20 || c >= 0x80) return false;
      ++p_;
    }
    return false;
  }

  bool digits() {
    const char* start = p_;
    while (p_ != end_ && *p_ >= '0' && *p_ <= '9') ++p_;
    return p_ != start;
  }

  bool number() {
    const char* start = p_;
    const bool negative = *p_ == '-';
    if (negative) ++p_;
    if (p_ == end_) return false;
    if (*p_ == '0') {
      ++p_;
    } else if (!digits()) {
      return false;
    }
    bool integral = true;
    if (p_ != end_ && *p_ == '.') {
      ++p_;
      if (!digits()) return false;
      integral = false;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (!digits()) return false;
      integral = false;
    }
    // Like the library: a whole number is unsigned unless negative, and one too large for
    // either is a float; that case, and any float the conversion does not take cleanly, is
    // left to the library, but for a float too large to hold (below).
    if (integral && negative) {
      std::int64_t i = 0;
      const auto [ptr, ec] = std::from_chars(start, p_, i);
      if (ec != std::errc() || ptr != p_) return false;
      out_.pushInteger(Kind::Integer, static_cast<std::uint64_t>(i));
      return true;
    }
    if (integral) {
      std::uint64_t u = 0;
      const auto [ptr, ec] = std::from_chars(start, p_, u);
      if (ec != std::errc() || ptr != p_) return false;
      out_.pushInteger(Kind::Unsigned, u);
      return true;
    }
    double d = 0;
    const auto [ptr, ec] = std::from_chars(start, p_, d);
    if (ec == std::errc::result_out_of_range && ptr == p_) {
      // Too large for a double. The library refuses the whole text for it, with a message that
      // names neither entry nor field; kept as an infinity, it reaches the field's reader, which
      // refuses it by name. (A number too small to hold is left to the library, which reads 0.)
      const double huge = std::strtod(std::string(start, p_).c_str(), nullptr);
      if (!std::isinf(huge)) return false;
      out_.pushFloat(huge);
      return true;
    }
    if (ec != std::errc() || ptr != p_ || !std::isfinite(d)) return false;
    out_.pushFloat(d);
    return true;
  }

  // An array or an object; a key written twice is left to the library's path, whose message
  // names it.
  bool container(Kind kind, char closer, int depth) {
    if (depth > kMaxJsonDepth) return false;
    ++p_;
    const std::size_t mark = out_.mark();
    skipSpace();
    if (p_ != end_ && *p_ == closer) {
      ++p_;
      return out_.close(kind, mark);
    }
    while (true) {
      std::string_view key;
      if (kind == Kind::Object && !memberKey(key)) return false;
      if (!value(depth)) return false;
      if (kind == Kind::Object) out_.setKey(key);
      skipSpace();
      if (p_ == end_) return false;
      if (*p_ == closer) break;
      if (*p_ != ',') return false;
      ++p_;
    }
    ++p_;
    return out_.close(kind, mark);
  }

  bool memberKey(std::string_view& key) {
    skipSpace();
    if (p_ == end_ || *p_ != '"' || !string(key)) return false;
    skipSpace();
    if (p_ == end_ || *p_ != ':') return false;
    ++p_;
    return true;
  }

  const char* p_;
  const char* end_;
  JsonBuilder& out_;
};

void convert(const nlohmann::json& value, int depth, JsonBuilder& out) {
  using Type = nlohmann::json::value_t;
  switch (value.type()) {
    case Type::boolean:
      out.pushBoolean(value.get<bool>());
      return;
    case Type::number_integer:
      out.pushInteger(Kind::Integer, static_cast<std::uint64_t>(value.get<std::int64_t>()));
      return;
    case Type::number_unsigned:
      out.pushInteger(Kind::Unsigned, value.get<std::uint64_t>());
      return;
    case Type::number_float:
      out.pushFloat(value.get<double>());
      return;
    case Type::string:
      out.pushString(out.keepString(value.get_ref<const std::string&>()));
      return;
    case Type::array: {
      const std::size_t mark = out.mark();
      if (depth <= kMaxJsonDepth) {
        for (const auto& entry : value) convert(entry, depth + 1, out);
      }
      out.close(Kind::Array, mark);
      return;
    }
    case Type::object: {
      // The library's objects are already in key order, each key once.
      const std::size_t mark = out.mark();
      if (depth <= kMaxJsonDepth) {
        for (const auto& item : value.items()) {
          convert(item.value(), depth + 1, out);
          out.setKey(out.keepString(item.key()));
        }
      }
      out.close(Kind::Object, mark);
      return;
    }
    default:
      out.push(Kind::Null);
      return;
  }
}

}  // namespace

std::optional<JsonDocument> decodePlainJson(std::string_view text) {
  JsonBuilder out;
  const char* copy = out.keepText(text);
  PlainDecoder decoder(copy, copy + text.size(), out);
  if (!decoder.document()) return std::nullopt;
  return out.finish();
}

JsonDocument fromLibrary(const nlohmann::json& value) {
  JsonBuilder out;
  convert(value, 1, out);
  return out.finish();
}

}  // namespace zembrio::rules::format
