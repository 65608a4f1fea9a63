#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace zembrio::engine {

using Json = nlohmann::json;

struct JsonResult {
  Json value;
  std::string error;  // empty when the text parsed

  bool ok() const { return error.empty(); }
};

// Never throws: data from disk is outside input, and a broken file must become a
// message, not an escaped exception. `sourceName` names the file in that message.
JsonResult parseJson(std::string_view text, std::string_view sourceName = {});

// Compact by default; pretty uses two-space indents. Text that is not valid UTF-8
// is written with replacement characters rather than failing the whole write.
std::string writeJson(const Json& value, bool pretty = false);

}  // namespace zembrio::engine
