/*
 * Turns script text into a list of typed commands, each with its line number. parseScript() cuts
 * the text into lines and strips comments, words() splits a line at blanks, and parseLine() lets
 * the first word choose the command and checks the rest. A parse gives either a full list of steps
 * or one error and no steps. ScriptCommands holds the verbs a game adds; add() turns away names
 * the parser could not reach, and parseLine() accepts the others only when it is given that table.
 */
#include "engine/headless/script.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/printable.h"

namespace zembrio::engine::headless {

namespace {

// The words are views into the caller's text, so they last only as long as it does. '\r' counts as
// a blank, which lets files with Windows line ends parse the same.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

// The whole word must be the number: 12px is refused, and so are +5, which from_chars does not
// take, and inf and nan, which it does.
std::optional<float> number(std::string_view word) {
  float value = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::vector<ScriptPoint>> points(const std::vector<std::string_view>& args) {
  if (args.size() % 2 != 0) return std::nullopt;
  std::vector<ScriptPoint> out;
  for (size_t i = 0; i < args.size(); i += 2) {
    std::optional<float> x = number(args[i]), y = number(args[i + 1]);
    if (!x || !y) return std::nullopt;
    out.push_back({*x, *y});
  }
  return out;
}

// The keys a script may press, named as the window reports them: "back" is the back key
// itself, the others are keyboard keys.
const std::vector<std::string>& scriptKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> out{"back", "escape", "return", "space", "tab",  "backspace", "delete",
                                 "up",   "down",   "left",   "right", "home", "end"};
    for (char c = 'a'; c <= 'z'; ++c) out.emplace_back(1, c);
    for (char c = '0'; c <= '9'; ++c) out.emplace_back(1, c);
    for (int f = 1; f <= 12; ++f) out.push_back("f" + std::to_string(f));
    return out;
  }();
  return keys;
}

std::optional<std::string> keyName(std::string_view word) {
  std::string name(word);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const std::string& key : scriptKeys()) {
    if (key == name) return name;
  }
  return std::nullopt;
}

std::string knownVerbs(const ScriptCommands* extra) {
  std::string out;
  for (const std::string& verb : builtInVerbs()) out += (out.empty() ? "" : " ") + verb;
  if (extra) {
    for (const std::string& verb : extra->verbs()) out += " " + verb;
  }
  return out;
}

// The command of one line, or the reason it is not one.
std::variant<ScriptCommand, std::string> parseLine(std::string_view verb,
                                                   const std::vector<std::string_view>& args,
                                                   const ScriptCommands* extra) {
  auto single = [&]() -> std::optional<std::string> {
    if (args.size() != 1) return std::nullopt;
    return std::string(args[0]);
  };
  if (verb == "tap") {
    // One word is taken as a name even if it is a number: tap 42 looks for an object named 42.
    if (args.size() == 1) return TapNamed{std::string(args[0])};
    std::optional<std::vector<ScriptPoint>> at = points(args);
    if (!at || at->size() != 1) return std::string("tap needs X Y or an object name");
    return TapAt{at->front()};
  }
  if (verb == "drag") {
    std::optional<std::vector<ScriptPoint>> path = points(args);
    if (!path || path->size() < 2) return std::string("drag needs two points or more: X1 Y1 X2 Y2 ...");
    return Drag{std::move(*path)};
  }
  if (verb == "key") {
    if (args.size() != 1) return std::string("key needs one key name");
    if (auto name = keyName(args[0])) return KeyPress{*name};
    // This list is written out by hand, so it has to change together with scriptKeys().
    return "unknown key " + inQuotes(args[0]) +
           " (known: back escape return space tab backspace delete up down left right home end, "
           "a to z, 0 to 9, f1 to f12)";
  }
  if (verb == "wait") {
    // -1 stands for a wrong word count, a bad number or one too large, so these share the message
    // for negative input. 1.5 is refused because parsing stops at the point; 0 is accepted.
    long long ms = -1;
    if (args.size() == 1) {
      auto [end, ec] = std::from_chars(args[0].data(), args[0].data() + args[0].size(), ms);
      if (ec != std::errc() || end != args[0].data() + args[0].size()) ms = -1;
    }
    if (ms < 0) return std::string("wait needs a whole number of milliseconds");
    return Wait{ms};
  }
  for (auto [name, change] :
       {std::pair{"suspend", Lifecycle::Change::Suspend}, std::pair{"resume", Lifecycle::Change::Resume},
        std::pair{"quit", Lifecycle::Change::Quit}}) {
    if (verb != name) continue;
    if (!args.empty()) return std::string(name) + " takes no arguments";
    return Lifecycle{change};
  }
  if (verb == "shot") {
    if (auto file = single()) return Shot{*file};
    return std::string("shot needs one file name");
  }
  // The arguments are copied into strings because the words are views of the script text.
  if (extra && extra->find(verb)) return GameCommand{std::string(verb), {args.begin(), args.end()}};
  return "unknown command " + inQuotes(verb) + " (known: " + knownVerbs(extra) + ")";
}

}  // namespace

// A verb listed here also needs a branch in parseLine(); this list only feeds the known-verbs
// message and keeps add() from taking the name.
const std::vector<std::string>& builtInVerbs() {
  static const std::vector<std::string> verbs{"tap",  "drag",    "key",    "wait",
                                              "shot", "suspend", "resume", "quit"};
  return verbs;
}

bool ScriptCommands::add(const std::string& verb, ScriptHandler handler) {
  // Blanks and '#' would be split or cut off before parseLine() saw the verb. An empty
  // std::function would throw when called.
  if (verb.empty() || !handler || verb.find_first_of(" \t\r\n#") != std::string::npos) return false;
  for (const std::string& builtIn : builtInVerbs()) {
    if (verb == builtIn) return false;
  }
  // emplace leaves an entry that is already there untouched, so the first handler for a verb
  // stays.
  return handlers_.emplace(verb, std::move(handler)).second;
}

const ScriptHandler* ScriptCommands::find(std::string_view verb) const {
  auto it = handlers_.find(verb);
  return it == handlers_.end() ? nullptr : &it->second;
}

std::vector<std::string> ScriptCommands::verbs() const {
  std::vector<std::string> out;
  for (const auto& [verb, handler] : handlers_) out.push_back(verb);
  return out;
}

Script parseScript(std::string_view text, const ScriptCommands* extra) {
  Script script;
  int lineNumber = 0;
  int quitLine = 0;
  while (!text.empty()) {
    // Counted before blank lines are skipped, so the numbers match those in an editor.
    ++lineNumber;
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // '#' starts a comment even inside a word: shot a#1.png becomes shot a.
    line = line.substr(0, line.find('#'));
    std::vector<std::string_view> parts = words(line);
    if (parts.empty()) continue;
    std::vector<std::string_view> args(parts.begin() + 1, parts.end());
    auto parsed = parseLine(parts[0], args, extra);
    if (auto* why = std::get_if<std::string>(&parsed)) {
      script.steps.clear();
      script.error = "line " + std::to_string(lineNumber) + ": " + *why;
      return script;
    }
    // Tested after parsing, so a bad line after quit reports its own mistake first, and blank or
    // comment lines may still follow quit.
    if (quitLine > 0) {
      script.steps.clear();
      script.error = "line " + std::to_string(lineNumber) + ": nothing may follow quit (line " +
                     std::to_string(quitLine) + ")";
      return script;
    }
    ScriptCommand command = std::get<ScriptCommand>(std::move(parsed));
    if (auto* life = std::get_if<Lifecycle>(&command); life && life->change == Lifecycle::Change::Quit) {
      quitLine = lineNumber;
    }
    script.steps.push_back({lineNumber, std::move(command)});
  }
  return script;
}

}  // namespace zembrio::engine::headless
