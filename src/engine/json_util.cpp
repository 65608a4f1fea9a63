/*
 * Wraps the JSON library's parser so that a failure comes back as text beside a null value.
 */
#include "engine/json_util.h"

namespace zembrio::engine {

JsonResult parseJson(std::string_view text, std::string_view sourceName) {
  JsonResult result;
  try {
    result.value = Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    result.value = Json();
    result.error = sourceName.empty() ? std::string(e.what()) : std::string(sourceName) + ": " + e.what();
  }
  return result;
}

std::string writeJson(const Json& value, bool pretty) {
  // -1 makes dump() write on one line without indents.
  return value.dump(pretty ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace zembrio::engine
