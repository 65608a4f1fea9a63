#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zembrio::engine::headless {

// Commands of a headless script, one per line, coordinates in content units:
//   tap X Y | tap NAME | drag X1 Y1 X2 Y2 ... | key NAME | wait MS | shot FILE
// Blank lines and everything after '#' are ignored.
struct ScriptPoint {
  float x = 0, y = 0;
  bool operator==(const ScriptPoint&) const = default;
};
struct TapAt {
  ScriptPoint at;
};
struct TapNamed {
  std::string name;
};
struct Drag {
  std::vector<ScriptPoint> path;  // two points or more
};
struct KeyPress {
  std::string name;
};
struct Wait {
  long long milliseconds = 0;
};
struct Shot {
  std::string file;
};
using ScriptCommand = std::variant<TapAt, TapNamed, Drag, KeyPress, Wait, Shot>;

struct ScriptStep {
  int line = 0;
  ScriptCommand command;
};

struct Script {
  std::vector<ScriptStep> steps;
  std::string error;  // "line N: ..." for the first bad line; empty when all are good

  bool ok() const { return error.empty(); }
};

Script parseScript(std::string_view text);

}  // namespace zembrio::engine::headless
