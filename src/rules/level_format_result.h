#pragma once
// What a reader of outside data returns: the value, or a message naming the file and the fault.

#include <optional>
#include <string>
#include <utility>

namespace zembrio::rules {

template <class T>
struct Parsed {
  std::optional<T> value;
  // "<source>: <where>: <what is wrong>"; empty when value is set.
  std::string error;

  static Parsed ok(T v) { return Parsed{std::optional<T>(std::move(v)), {}}; }
  static Parsed fail(std::string message) { return Parsed{std::nullopt, std::move(message)}; }
  explicit operator bool() const { return value.has_value(); }
};

}  // namespace zembrio::rules
