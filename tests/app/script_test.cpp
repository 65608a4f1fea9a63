/*
 * Feeds script text to parseScript and checks the steps or the error that come back. Each step
 * pairs a source line number with a command held in a variant, which the tests open with std::get.
 * A text with a fault gives an error and no steps at all. A game can add verbs of its own through
 * ScriptCommands, whose list is passed as the second argument.
 */
#include "engine/headless/script.h"

#include <gtest/gtest.h>

namespace zembrio::engine::headless {
namespace {

TEST(Script, CommandsCommentsAndBlankLines) {
  // The text also mixes in a \r\n line end after a drag and a last line without a newline; both
  // must parse like the others.
  Script script = parseScript(
      "# start a level\n"
      "\n"
      "tap 384 512   # the play button\n"
      "tap playButton\n"
      "drag 10 20 30.5 40 50 60\r\n"
      "key back\n"
      "wait 1000\n"
      "shot out/level1.png");
  ASSERT_TRUE(script.ok()) << script.error;
  ASSERT_EQ(script.steps.size(), 6u);
  EXPECT_EQ(script.steps[0].line, 3);
  EXPECT_EQ(std::get<TapAt>(script.steps[0].command).at, (ScriptPoint{384, 512}));
  EXPECT_EQ(std::get<TapNamed>(script.steps[1].command).name, "playButton");
  EXPECT_EQ(std::get<Drag>(script.steps[2].command).path,
            (std::vector<ScriptPoint>{{10, 20}, {30.5f, 40}, {50, 60}}));
  EXPECT_EQ(std::get<KeyPress>(script.steps[3].command).name, "back");
  EXPECT_EQ(std::get<Wait>(script.steps[4].command).milliseconds, 1000);
  EXPECT_EQ(std::get<Shot>(script.steps[5].command).file, "out/level1.png");
  EXPECT_TRUE(parseScript("").ok());
  // at(0) throws if the parse failed and left no steps, so the test fails instead of reading past
  // the end.
  EXPECT_EQ(std::get<KeyPress>(parseScript("key Escape").steps.at(0).command).name, "escape")
      << "key names as the window reports them, in any case";
}

TEST(Script, ABadLineIsAnErrorNamingItsNumber) {
  struct Case {
    std::string_view text;
    const char* error;
  };
  using namespace std::string_view_literals;
  const Case cases[] = {
      {"jump 1 2", "line 1: unknown command \"jump\""},
      {"wait 10\ntap", "line 2: tap needs X Y or an object name"},
      {"tap 1 2 3", "line 1: tap needs"},
      {"tap 1 y", "line 1: tap needs"},
      {"tap nan 4", "line 1: tap needs"},
      {"\n\ndrag 1 2", "line 3: drag needs two points"},
      {"drag 1 2 3", "line 1: drag needs"},
      {"key", "line 1: key needs one key name"},
      {"key a b", "line 1: key needs"},
      {"wait -5", "line 1: wait needs a whole number"},
      {"wait 1.5", "line 1: wait needs"},
      {"wait", "line 1: wait needs"},
      {"# fine\nshot", "line 2: shot needs one file name"},
      {"suspend now", "line 1: suspend takes no arguments"},
      {"wait 5\nquit\n# fine\n\nwait 5", "line 5: nothing may follow quit (line 2)"},
      {"key enter", "line 1: unknown key \"enter\" (known: back escape return"},
      {"key \x01", "line 1: unknown key \"\\x01\""},
      {"wait 1\n\xff\xfe\x00zz 1"sv,
       "line 2: unknown command \"\\xff\\xfe\\x00zz\" (known: tap drag key wait shot suspend resume quit)"},
  };
  for (const Case& c : cases) {
    Script script = parseScript(c.text);
    EXPECT_FALSE(script.ok()) << c.text;
    // rfind from position 0 matches only at the start, so the table may hold just the beginning of
    // a long message.
    EXPECT_EQ(script.error.rfind(c.error, 0), 0u) << c.text << " gave " << script.error;
    // Good lines before the fault are dropped as well: "wait 10\ntap" does not leave the wait
    // behind.
    EXPECT_TRUE(script.steps.empty());
  }
}

TEST(Script, TheGamesVerbsParseWithTheirWordsAndOthersStayUnknown) {
  ScriptCommands game;
  auto ok = [](const std::vector<std::string>&, std::string&) { return true; };
  ASSERT_TRUE(game.add("level", ok));
  ASSERT_TRUE(game.add("dump", ok));
  Script script = parseScript("level 12\ndump out/state.json  # after it\nwait 5\n", &game);
  ASSERT_TRUE(script.ok()) << script.error;
  ASSERT_EQ(script.steps.size(), 3u);
  const auto& level = std::get<GameCommand>(script.steps[0].command);
  EXPECT_EQ(level.verb, "level");
  EXPECT_EQ(level.args, std::vector<std::string>{"12"});
  EXPECT_EQ(std::get<GameCommand>(script.steps[1].command).args, std::vector<std::string>{"out/state.json"});
  EXPECT_EQ(script.steps[1].line, 2);

  Script unknown = parseScript("wait 5\nlevle 3\n", &game);
  // The built-in verbs come first, then the game's in sorted order: dump stands before level
  // although level was added first.
  EXPECT_EQ(
      unknown.error,
      "line 2: unknown command \"levle\" (known: tap drag key wait shot suspend resume quit dump level)");
  EXPECT_TRUE(unknown.steps.empty());
  EXPECT_FALSE(parseScript("level 3", nullptr).ok()) << "without the game's verbs, only the built-in ones";
}

TEST(Script, AGameVerbMayNotTakeABuiltInOrTakenNameOrABrokenOne) {
  ScriptCommands game;
  auto ok = [](const std::vector<std::string>&, std::string&) { return true; };
  EXPECT_TRUE(game.add("level", ok));
  // "level" was taken just above, "tap" and "shot" are built in, and the rest could not be read
  // back as one word: empty, split by a space, or holding the # that starts a comment.
  for (const char* verb : {"level", "tap", "shot", "", "two words", "a#b"}) {
    EXPECT_FALSE(game.add(verb, ok)) << verb;
  }
  EXPECT_FALSE(game.add("dump", nullptr));
  // A refused add leaves the list as it was.
  EXPECT_EQ(game.verbs(), std::vector<std::string>{"level"});
}

}  // namespace
}  // namespace zembrio::engine::headless
