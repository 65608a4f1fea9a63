#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zembrio::engine::headless {

// Commands of a headless script, one per line, coordinates in content units:
//   tap X Y | tap NAME | drag X1 Y1 X2 Y2 ... | key NAME | wait MS | shot FILE
//   suspend | resume | quit (suspends and ends the run; nothing may follow it)
// Blank lines and everything after '#' are ignored. The game may add verbs of its own
// (ScriptCommands); their words reach the game's handler as they stand.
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
// The game leaving the screen and coming back, and the player closing it.
struct Lifecycle {
  enum class Change { Suspend, Resume, Quit } change;
};
// A verb the game registered, with the words that followed it.
struct GameCommand {
  std::string verb;
  std::vector<std::string> args;
};
using ScriptCommand = std::variant<TapAt, TapNamed, Drag, KeyPress, Wait, Shot, Lifecycle, GameCommand>;

// Runs a game verb; false, with the reason in `error`, when it cannot (the driver adds the line).
using ScriptHandler = std::function<bool(const std::vector<std::string>& args, std::string& error)>;

// The verbs the game adds to the script language, registered while it boots.
class ScriptCommands {
 public:
  // False, registering nothing, when the verb is empty, holds a space or '#', is built in,
  // or is already taken.
  bool add(const std::string& verb, ScriptHandler handler);
  const ScriptHandler* find(std::string_view verb) const;
  // Registered verbs in order of name.
  std::vector<std::string> verbs() const;

 private:
  std::map<std::string, ScriptHandler, std::less<>> handlers_;
};

// The built-in verbs, in the order the help lists them.
const std::vector<std::string>& builtInVerbs();

struct ScriptStep {
  int line = 0;
  ScriptCommand command;
};

struct Script {
  std::vector<ScriptStep> steps;
  std::string error;  // "line N: ..." for the first bad line; empty when all are good

  bool ok() const { return error.empty(); }
};

// `extra` names the game's verbs; without it only the built-in ones are understood.
Script parseScript(std::string_view text, const ScriptCommands* extra = nullptr);

}  // namespace zembrio::engine::headless
