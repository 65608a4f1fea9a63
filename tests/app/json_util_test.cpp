/*
 * Checks that JSON survives a write and a read unchanged, and that broken text comes back as an
 * error value.
 */
#include "engine/json_util.h"

#include <gtest/gtest.h>

namespace zembrio::engine {
namespace {

TEST(Json, BrokenTextGivesAMessageNamingTheSource) {
  for (const char* text : {"", "{", "[1, 2,", "{\"a\": tru}", "\xff"}) {
    JsonResult result = parseJson(text, "logistics.dat");
    EXPECT_FALSE(result.ok()) << text;
    // rfind with position 0 can match only at the start, so the source's name must open the
    // message.
    EXPECT_EQ(result.error.rfind("logistics.dat: ", 0), 0u) << result.error;
    EXPECT_TRUE(result.value.is_null());
  }
}

TEST(Json, WrittenTextReadsBackTheSameInBothStyles) {
  Json save = {{"version", "v28"}, {"money", 12}, {"levelsCompleted", {true, false}}};
  for (bool pretty : {false, true}) {
    JsonResult back = parseJson(writeJson(save, pretty));
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(back.value, save);
  }
  EXPECT_EQ(writeJson(save).find('\n'), std::string::npos);
  EXPECT_NE(writeJson(save, true).find("\n  "), std::string::npos);
}

TEST(Json, InvalidUtf8InAStringDoesNotFailTheWrite) {
  // The last byte begins a UTF-8 sequence that never finishes. The text must still be written and
  // parse again, though the name need not come back unchanged.
  Json value = {{"name", std::string("caf\xe9")}};
  std::string text;
  EXPECT_NO_THROW(text = writeJson(value));
  EXPECT_TRUE(parseJson(text).ok());
}

}  // namespace
}  // namespace zembrio::engine
