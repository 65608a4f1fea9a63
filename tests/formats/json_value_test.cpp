/*
 * Checks the project's own JSON decoder against the nlohmann library. For a text it accepts,
 * decodePlainJson must give the same tree as the library; for other texts it must return nothing.
 * sameValue walks both trees together and names the first place where they part. Later tests cover
 * numbers too large for a double, the shipped asset files, and error wording, which they reach
 * through the level record readers. Asset paths start from ZEMBRIO_SOURCE_DIR, so the build must
 * define it.
 */
#include "rules/json_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "rules/level_format.h"

namespace zembrio::rules::format {
namespace {

// Same kind, same scalars, same keys in the same order, same entries.
::testing::AssertionResult sameValue(const JsonValue& a, const JsonValue& b, const std::string& at = "$") {
  // Kinds are compared first, so the switch can read both sides with the accessor that fits a's
  // kind.
  if (a.kind() != b.kind()) return ::testing::AssertionFailure() << at << ": kinds differ";
  bool same = true;
  switch (a.kind()) {
    case JsonValue::Kind::Boolean:
      same = a.asBoolean() == b.asBoolean();
      break;
    case JsonValue::Kind::Integer:
      same = a.asInteger() == b.asInteger();
      break;
    case JsonValue::Kind::Unsigned:
      same = a.asUnsigned() == b.asUnsigned();
      break;
    // The sign is compared on its own because == takes -0.0 and 0.0 as equal.
    case JsonValue::Kind::Float:
      // Bit for bit: -0.0 must stay -0.0.
      same = std::signbit(a.asFloat()) == std::signbit(b.asFloat()) && a.asFloat() == b.asFloat();
      break;
    case JsonValue::Kind::String:
      same = a.asString() == b.asString();
      break;
    // Arrays, objects and other kinds without a scalar leave `same` true; the size and entry
    // checks below decide for them.
    default:
      break;
  }
  if (!same) return ::testing::AssertionFailure() << at << ": values differ";
  // The loop uses one index for both sides, so the sizes must agree before it runs.
  if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": sizes differ";
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Keys are compared by position, so equal keys in a different order count as a difference.
    // This is what holds the decoder to the library's order.
    if (a.isObject() && a.keyAt(i) != b.keyAt(i))
      return ::testing::AssertionFailure() << at << ": key " << i << " differs";
    // The path is built from indices, not keys: "$/0/1" is the second entry of the root's first
    // entry. The first failure is passed up unchanged, so the message names the innermost place.
    if (auto r = sameValue(a[i], b[i], at + "/" + std::to_string(i)); !r) return r;
  }
  return ::testing::AssertionSuccess();
}

TEST(PlainDecoding, AgreesWithTheLibraryOrLeavesTheTextToIt) {
  enum Path { Plain, Library };
  struct Case {
    const char* name;
    std::string text;
    Path path;
  };
  // One level past the limit. The table also has a row with exactly kMaxJsonDepth brackets, so the
  // two pin the limit from both sides.
  const std::string deep = std::string(kMaxJsonDepth + 1, '[') + std::string(kMaxJsonDepth + 1, ']');
  // Some rows sit right at a limit: 18446744073709551615 is the largest unsigned 64-bit value and
  // stays plain, while one more goes to the library. Cell keys sort as text, giving 07, 10, 100,
  // 5. The NUL row passes its length of 4, because without it the string would end at the NUL and
  // become a plain "{}".
  const Case cases[] = {
      {"keys come out sorted", R"({"m":"r","d":"h","bridgeColor":"pink"})", Plain},
      {"cell keys sort as text", R"({"5":1,"10":2,"100":3,"07":4})", Plain},
      {"every kind, nested", R"({"a":{"b":[true,false,null,{},[]]},"c":"","d":"x y"})", Plain},
      {"whitespace of every kind", " \t\r\n[ 1 ,\n\t2 ]\r\n ", Plain},
      {"integers at their limits", "[0,-0,-7,18446744073709551615,-9223372036854775808]", Plain},
      {"floats", "[1.0,0.5,1e300,2.5E-3,-0.0,1e-300,12e+2]", Plain},
      {"a lone scalar", "\"solo\"", Plain},
      {"nested as deep as kept", std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']'), Plain},
      // Valid, but decoded by the library.
      {"an escape", R"(["caf\u00e9","a\"b","\\"])", Library},
      {"raw UTF-8", "[\"caf\xC3\xA9\"]", Library},
      {"an unsigned too large", "18446744073709551616", Library},
      {"a negative too large", "-9223372036854775809", Library},
      {"a float too small", "1e-400", Library},
      {"a key twice", R"({"a":1,"a":2})", Library},
      {"a key twice, deeper", R"([{"b":{"a":1,"a":2}}])", Library},
      {"a byte order mark", "\xEF\xBB\xBF{}", Library},
      {"nested too deep", deep, Library},
      // Not JSON at all.
      {"empty", "", Library},
      {"only space", "  \n", Library},
      {"trailing comma in array", "[1,]", Library},
      {"trailing comma in object", R"({"a":1,})", Library},
      {"leading zero", "01", Library},
      {"bare point", "1.", Library},
      {"no integer part", ".5", Library},
      {"a minus alone", "-", Library},
      {"plus sign", "+1", Library},
      {"empty exponent", "1e", Library},
      {"cut literal", "tru", Library},
      {"no colon", R"({"a" 1})", Library},
      {"no comma", "[1 2]", Library},
      {"number as key", "{1:2}", Library},
      {"unterminated string", "\"abc", Library},
      {"raw tab in a string", "\"a\tb\"", Library},
      {"two documents", "{} {}", Library},
      {"a NUL after the document", std::string("{}\0x", 4), Library},
      {"not a number", "NaN", Library},
      {"unclosed", "[[1]", Library},
  };
  for (const Case& c : cases) {
    const std::optional<JsonDocument> plain = decodePlainJson(c.text);
    // `Library` covers both valid JSON that is handed over and text that is not JSON; both must
    // come back as nullopt.
    ASSERT_EQ(plain.has_value(), c.path == Plain) << c.name;
    if (!plain) continue;
    // parse throws on bad text, but only rows marked Plain get this far.
    const nlohmann::json library = nlohmann::json::parse(c.text);
    EXPECT_TRUE(sameValue(plain->root(), fromLibrary(library).root())) << c.name;
  }
}

// The library refuses a text with such a number outright; kept as an infinity, the number
// reaches the reader of its field, whose message names the entry and the field.
TEST(PlainDecoding, AFloatTooLargeToHoldIsKeptAsAnInfinity) {
  // The largest double is about 1.8e308, so each of these overflows: alone, in an array and in an
  // object.
  for (const char* text : {"1e400", "[-1E+999]", "{\"a\":123456789e999}"}) {
    const std::optional<JsonDocument> plain = decodePlainJson(text);
    ASSERT_TRUE(plain.has_value()) << text;
    // Follows first entries down to the number: no step for "1e400", one step for the array and
    // the object. The pointer looks into `plain`, which must outlive it.
    const JsonValue* number = &plain->root();
    while (number->size() > 0) number = &(*number)[0];
    ASSERT_TRUE(number->isFloat()) << text;
    EXPECT_TRUE(std::isinf(number->asFloat())) << text;
    // Reads the expected sign from index 1, where "[-1E+999]" has its minus. A new negative case
    // must keep the minus there.
    EXPECT_EQ(std::signbit(number->asFloat()), text[1] == '-') << text;
  }
}

TEST(PlainDecoding, TheShippedPackedFilesTakeThePlainPath) {
  const std::filesystem::path assets = std::filesystem::path(ZEMBRIO_SOURCE_DIR) / "assets";
  for (const char* file : {"leveldata4.dat", "vihjedata3.dat", "levelnumbers.json"}) {
    // Binary mode hands the decoder the exact bytes, with no newline translation.
    std::ifstream in(assets / file, std::ios::binary);
    // Empty text is not plain JSON either, so without this check a missing file would look like a
    // decoding failure.
    ASSERT_TRUE(in) << file;
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_TRUE(decodePlainJson(text.str()).has_value()) << file;
  }
}

// Each value is placed where only 0 or 1 is allowed, so the record is refused and the message
// quotes it. Numbers are spelt from the stored value, not from the text: 1e300 comes out as 1e+300
// and 2.0e0 as 2.0. The row with an escape goes through the library's decoder, so both decoders
// must lead to the same wording.
TEST(PlainDecoding, MessagesSpellValuesAsTheLibraryDoes) {
  struct Case {
    const char* value;
    const char* spelt;
  };
  const Case cases[] = {
      {"0.5", "the number 0.5"},
      {"1e300", "the number 1e+300"},
      {"-3", "the number -3"},
      {"99999999999999999999999", "the number 9.999999999999999e+22"},
      {"2.0e0", "the number 2.0"},
      {R"("caf\u00e9")", "the string \"caf\xC3\xA9\""},
      {R"("two")", "the string \"two\""},
      {"[[[]]]", "an array"},
      {"null", "null"},
  };
  for (const Case& c : cases) {
    // The other fields are present and valid, which leaves the value under test as the only fault.
    const std::string text =
        std::string(R"({"tiles":[],"cars":{},"cargo":{},"maxPlayerDropPoints":)") + c.value + "}";
    const auto parsed = readShortLevelRecord(text, "one.dat");
    ASSERT_FALSE(parsed) << c.value;
    EXPECT_EQ(
        parsed.error,
        std::string("one.dat: `maxPlayerDropPoints`: expected a whole number from 0 to 1, got ") + c.spelt);
  }
}

TEST(PlainDecoding, AnyDepthOfNestingIsAnOrdinaryFault) {
  // However deep the text, the reader must answer about the record's shape. Alone, the text is an
  // array where an object belongs; under `tiles` it is an array with a single entry, hence "got
  // 1".
  for (std::size_t depth : {std::size_t{65}, std::size_t{100000}}) {
    const std::string text = std::string(depth, '[') + std::string(depth, ']');
    const auto parsed = readShortLevelRecord(text, "deep.dat");
    ASSERT_FALSE(parsed) << depth;
    EXPECT_EQ(parsed.error, "deep.dat: expected an object, got an array") << depth;
    const auto inTiles = readLongLevelRecord(R"({"tiles":)" + text + "}", "deep.dat");
    ASSERT_FALSE(inTiles) << depth;
    EXPECT_EQ(inTiles.error, "deep.dat: `tiles`: expected 121 entries (one per cell) or none, got 1")
        << depth;
  }
}

}  // namespace
}  // namespace zembrio::rules::format
