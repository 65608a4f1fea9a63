/*
 * Sends level and hint records through their writers and back through the readers, then feeds the
 * readers damaged text and checks the messages. The long sample is the short one converted and
 * extended, so both forms share a base. A reader takes a text and a source name and gives either a
 * value or an error; the fault tables check that the error starts with that name and contains an
 * expected fragment. The last test covers the fallbacks, which turn a missing or bad file into an
 * empty board or no hint and report the reason through a string pointer.
 */
#include "rules/level_format.h"

#include <gtest/gtest.h>

#include <string>

#include "rules/hint_record_format.h"

namespace zembrio::rules {
namespace {

// Tiles are indexed from 0, while cars, cargo and drop points are keyed by cell number from 1. So
// r.cars[25] stands on r.tiles[24], the road with the closed violet bridge, and the crate and drop
// point of cell 24 lie on r.tiles[23]. Water appears in both spellings, with the shape joined to
// the material ("watercorner1B") and with the shape in its own field.
ShortLevelRecord sampleShort() {
  ShortLevelRecord r;
  r.tiles.assign(121, ShortTile{"g", "", "", "", "", ""});
  r.tiles[0] = ShortTile{"2", "", "", "", "", ""};
  r.tiles[12] = ShortTile{"red", "", "", "", "", ""};
  r.tiles[23] = ShortTile{"r", "c1", "", "", "violet", "up"};
  r.tiles[24] = ShortTile{"r", "h", "violet", "closed", "", ""};
  r.tiles[25] = ShortTile{"watercorner1B", "", "", "", "", ""};
  r.tiles[26] = ShortTile{"water", "vertical", "", "", "", ""};
  r.tiles[27] = ShortTile{"", "", "", "", "", ""};
  r.tiles[28] = ShortTile{"road", "tripleleft", "", "", "", ""};
  r.cars[25] = ShortVehicle{"red", "right", "", "", ""};
  r.cars[29] = ShortVehicle{"black", "up", "blue", "", "red"};
  r.cargo[24] = "yellow";
  r.dropPoints[24] = "red";
  r.maxPlayerDropPoints = 1;
  return r;
}

// The pink vehicle is added after the conversion, so toLongForm cannot set `copter` for it and it
// is set by hand. Here cars is an array, so index 60 is cell 61. LongFormFaults searches the
// written form of this record for the pink vehicle, the copter flag and an empty first crate;
// changes here must keep those.
LongLevelRecord sampleLong() {
  LongLevelRecord r = toLongForm(sampleShort());
  r.cars[60] = LongVehicle{"pink", "left", "", "", ""};
  r.copter = true;
  return r;
}

// Each route starts beside its vehicle and moves one cell at a time on a board 11 cells wide. From
// 25 it goes to 26, 27 and then 38, one row down (27 + 11); from 29 it goes to 18 and 7, two rows
// up. Id 0 means no vehicle, so the third route must stay empty or the reader refuses the hint.
HintRecord sampleHint() {
  HintRecord h;
  h.hintCarId = {25, 29, 0};
  h.linesCar[0] = {26, 27, 38};
  h.linesCar[1] = {18, 7};
  return h;
}

// Compares whole records, so a field that either the writer or the reader drops shows up as a
// difference.
TEST(RoundTrip, EveryFormatReadsBackWhatWasWritten) {
  const ShortLevelRecord s = sampleShort();
  const auto shortBack = readShortLevelRecord(writeShortLevelRecord(s), "one.dat");
  ASSERT_TRUE(shortBack) << shortBack.error;
  EXPECT_EQ(*shortBack.value, s);

  std::vector<ShortLevelRecord> packed(kPackedLevelCount);
  packed[0] = s;
  // Index 279 is level 280, the last one. It has 121 blank tiles while the records between have no
  // tiles at all, and the two must not be confused on the way back.
  packed[279].tiles.assign(121, ShortTile{});
  const auto packedBack = readLevelData(writeLevelData(packed), "leveldata4.dat");
  ASSERT_TRUE(packedBack) << packedBack.error;
  EXPECT_EQ(*packedBack.value, packed);

  for (LongLevelRecord l : {sampleLong(), emptyLongLevelRecord()}) {
    const auto longBack = readLongLevelRecord(writeLongLevelRecord(l), "level701.dat");
    ASSERT_TRUE(longBack) << longBack.error;
    EXPECT_EQ(*longBack.value, l);
  }

  HintRecord h = sampleHint();
  // Both settings of copterKeys must survive, with the rest of the hint unchanged.
  for (bool copter : {false, true}) {
    h.copterKeys = copter;
    const auto hintBack = readHintRecord(writeHintRecord(h), "hint_level701.dat");
    ASSERT_TRUE(hintBack) << hintBack.error;
    EXPECT_EQ(*hintBack.value, h);
  }

  std::vector<std::optional<HintRecord>> hints(kPackedLevelCount);
  hints[0] = sampleHint();
  // A blank hint is still a hint: level 101 must come back as an empty record, while its
  // neighbours come back as nullopt.
  hints[100] = HintRecord{};
  const auto hintsBack = readHintData(writeHintData(hints), "vihjedata3.dat");
  ASSERT_TRUE(hintsBack) << hintsBack.error;
  EXPECT_EQ(*hintsBack.value, hints);
}

TEST(RoundTrip, TheEditorsSpellingIsRead) {
  // Absent keys, empty vehicle entries spelt both ways, and what the editor always writes.
  std::string cars = R"([[],{})";
  // Two entries are already written, so 119 more make the required 121.
  for (int i = 0; i < 119; ++i) cars += ",{}";
  cars += "]";
  std::string cargo = "[\"red\"";
  // One crate is already written, so 120 empty strings complete the list.
  for (int i = 0; i < 120; ++i) cargo += ",\"\"";
  cargo += "]";
  const auto parsed = readLongLevelRecord(
      R"({"tiles":[],"cars":)" + cars + R"(,"cargo":)" + cargo + R"(,"copter":true})", "x");
  ASSERT_TRUE(parsed) << parsed.error;
  EXPECT_EQ(parsed.value->cars.size(), 121u);
  // The entry spelt [] means no vehicle, not a fault.
  EXPECT_FALSE(parsed.value->cars[0].has_value());
  EXPECT_EQ(parsed.value->cargo[0], "red");
  // The text has neither `maxPlayerDropPoints` nor `dropPoints`; absent, they read as 0 and as an
  // empty map.
  EXPECT_EQ(parsed.value->maxPlayerDropPoints, 0);
  EXPECT_TRUE(parsed.value->dropPoints.empty());

  const auto small =
      readShortLevelRecord(R"({"tiles":[],"cars":{"5":{"c":"red","d":"up"}},"cargo":{}})", "s");
  ASSERT_TRUE(small) << small.error;
  // The short form keeps the cell number as its key, so "5" is found at 5 with no shift.
  EXPECT_EQ(small.value->cars.at(5), (ShortVehicle{"red", "up", "", "", ""}));
  // A number with a decimal point is accepted if its value is whole. MalformedInput below has the
  // other side, where 0.5 is refused.
  const auto whole =
      readShortLevelRecord(R"({"tiles":[],"cars":{},"cargo":{},"maxPlayerDropPoints":1.0})", "s");
  ASSERT_TRUE(whole) << whole.error;
  EXPECT_EQ(whole.value->maxPlayerDropPoints, 1);
}

// A short record with one field replaced; `tile` goes into cell 24 of 121 grass tiles.
std::string shortWith(const std::string& tile, const std::string& cars = "{}",
                      const std::string& cargo = "{}", const std::string& extra = "") {
  // The pieces are pasted in as raw JSON, so a caller can pass values of the wrong type. `extra`
  // follows the cargo directly and must bring its own leading comma.
  std::string tiles = "[";
  // Counts cells from 1, so the replaced tile has index 23, which messages show as "`tiles`[23]
  // (cell 24)".
  for (int i = 1; i <= 121; ++i) {
    if (i > 1) tiles += ",";
    tiles += i == 24 ? tile : R"({"m":"g"})";
  }
  tiles += "]";
  return R"({"tiles":)" + tiles + R"(,"cars":)" + cars + R"(,"cargo":)" + cargo + extra + "}";
}

TEST(MalformedInput, EachFaultIsNamedWithItsFile) {
  struct Case {
    const char* name;
    std::string text;
    const char* expected;  // a fragment of the message after the source name
  };
  // An empty `tiles` array is valid, so short rows can leave the board out, but one tile is a
  // fault because the count must be 0 or 121. The key "07" is refused although it reads as 7. The
  // row with 1e400 relies on the plain decoder keeping it as an infinity: the field's reader can
  // then name the field, where the library would refuse the whole text.
  const Case cases[] = {
      {"not json", "{\"tiles\": [", "not valid JSON"},
      {"empty text", "", "not valid JSON"},
      {"not an object", "[]", "expected an object, got an array"},
      {"two vehicles on one cell",
       R"({"tiles":[],"cars":{"5":{"c":"red","d":"up"},"5":{"c":"blue","d":"up"}},"cargo":{}})",
       "the key \"5\" appears twice in one object"},
      {"missing cars", R"({"tiles":[],"cargo":{}})", "`cars`: missing"},
      {"missing cargo", R"({"tiles":[],"cars":{}})", "`cargo`: missing"},
      {"tiles not an array", R"({"tiles":{},"cars":{},"cargo":{}})", "`tiles`: expected an array"},
      {"too few tiles", R"({"tiles":[{}],"cars":{},"cargo":{}})", "expected 121 entries"},
      {"unknown key", R"({"tiles":[],"cars":{},"cargo":{},"cargos":{}})", "unknown key \"cargos\""},
      {"material of wrong type", shortWith(R"({"m":7})"), "`tiles`[23] (cell 24).`m`: expected a string"},
      {"unknown material", shortWith(R"({"m":"lava"})"), "unknown material \"lava\""},
      {"unknown road shape", shortWith(R"({"m":"r","d":"zigzag"})"), "unknown road shape \"zigzag\""},
      {"unknown water shape", shortWith(R"({"m":"waterwiggle"})"), "unknown water shape"},
      {"bridge on grass", shortWith(R"({"m":"g","bridgeColor":"pink","bridgeStatus":"open"})"),
       "must stand on a road"},
      {"bridge without state", shortWith(R"({"m":"r","d":"h","bridgeColor":"pink"})"),
       "`bridgeStatus`: expected one of"},
      {"unknown button colour", shortWith(R"({"m":"r","d":"h","buttonColor":"mauve","buttonStatus":"up"})"),
       "`buttonColor`: expected one of"},
      {"cell key out of range", shortWith(R"({})", R"({"122":{"c":"red","d":"up"}})"),
       "key \"122\" is not a cell number"},
      {"cell key zero padded", shortWith(R"({})", "{}", R"({"07":"red"})"),
       "key \"07\" is not a cell number"},
      {"cell key not a number", shortWith(R"({})", "{}", "{}", R"(,"dropPoints":{"x1":"red"})"),
       "key \"x1\" is not a cell number"},
      {"vehicle without facing", shortWith(R"({})", R"({"5":{"c":"red"}})"), "`cars`.`5`.`d`: missing"},
      {"vehicle colour", shortWith(R"({})", R"({"5":{"c":"purple","d":"up"}})"), "`c`: expected one of"},
      {"vehicle facing", shortWith(R"({})", R"({"5":{"c":"red","d":"h"}})"), "`d`: expected one of"},
      {"preloaded crate colour", shortWith(R"({})", R"({"5":{"c":"red","d":"up","cargo3":"white"}})"),
       "`cargo3`: expected one of"},
      {"crate colour", shortWith(R"({})", "{}", R"({"5":"pink"})"), "`cargo`.`5`: expected one of"},
      {"huge number", shortWith(R"({})", "{}", "{}", R"(,"maxPlayerDropPoints":1e300)"),
       "`maxPlayerDropPoints`: expected a whole number from 0 to 1"},
      {"number past any double", shortWith(R"({})", "{}", "{}", R"(,"maxPlayerDropPoints":1e400)"),
       "`maxPlayerDropPoints`: expected a whole number from 0 to 1, got a number too large to hold"},
      {"huge integer", shortWith(R"({})", "{}", "{}", R"(,"maxPlayerDropPoints":99999999999999999999999)"),
       "expected a whole number from 0 to 1"},
      {"negative allowance", shortWith(R"({})", "{}", "{}", R"(,"maxPlayerDropPoints":-1)"),
       "expected a whole number from 0 to 1"},
      {"fractional allowance", shortWith(R"({})", "{}", "{}", R"(,"maxPlayerDropPoints":0.5)"),
       "expected a whole number from 0 to 1"},
  };
  for (const Case& c : cases) {
    const auto parsed = readShortLevelRecord(c.text, "leveldata-case.dat");
    ASSERT_FALSE(parsed) << c.name;
    // rfind with position 0 can only match at the start, so a result of 0 means the message begins
    // with the source name.
    EXPECT_EQ(parsed.error.rfind("leveldata-case.dat: ", 0), 0u) << c.name << ": " << parsed.error;
    EXPECT_NE(parsed.error.find(c.expected), std::string::npos) << c.name << ": " << parsed.error;
  }
}

TEST(MalformedInput, PackedFilesNameTheLevel) {
  std::vector<ShortLevelRecord> packed(kPackedLevelCount);
  std::string text = writeLevelData(packed);
  EXPECT_TRUE(readLevelData(text, "leveldata4.dat"));

  // One valid record in an array: only the count is wrong, so the message must give both 280 and
  // 1.
  const auto shortArray = readLevelData("[" + writeShortLevelRecord(packed[0]) + "]", "leveldata4.dat");
  ASSERT_FALSE(shortArray);
  EXPECT_NE(shortArray.error.find("expected an array of 280 level records, got 1"), std::string::npos);

  // 200 % 121 is 79, and index 41 is level 42, which gives the "level 42" and "`79`" expected
  // below.
  packed[41].cargo[200 % 121] = "red";
  text = writeLevelData(packed);
  // All other records are blank, so the first "red" in the text is this crate. The 5 counts the
  // quotes.
  text.replace(text.find("\"red\""), 5, "\"rose\"");
  const auto badEntry = readLevelData(text, "leveldata4.dat");
  ASSERT_FALSE(badEntry);
  EXPECT_EQ(badEntry.error.rfind("leveldata4.dat: level 42: `cargo`.`79`", 0), 0u) << badEntry.error;

  std::vector<std::optional<HintRecord>> hints(kPackedLevelCount);
  std::string hintText = writeHintData(hints);
  // Levels without a hint are written as null, so the last null belongs to level 280. Damaging
  // that one shows that the level count holds to the end of the array.
  hintText.replace(hintText.rfind("null"), 4, "7");
  const auto badHint = readHintData(hintText, "vihjedata3.dat");
  ASSERT_FALSE(badHint);
  EXPECT_EQ(badHint.error.rfind("vihjedata3.dat: level 280: expected an object", 0), 0u) << badHint.error;
}

TEST(MalformedInput, LongFormFaults) {
  const std::string good = writeLongLevelRecord(sampleLong());
  struct Case {
    const char* name;
    std::string from;
    std::string to;
    const char* expected;
  };
  // Each row replaces one piece of the written record. The row with ["red"] inserts an entry
  // instead of replacing one, making 122 vehicles, so the message is about the count.
  const Case cases[] = {
      {"short code in long form", R"("material":"road")", R"("material":"r")", "unknown material \"r\""},
      {"vehicle entry not an object", R"({"color":"red")", R"(["red"],{"color":"red")",
       "expected 121 entries"},
      {"copter not a boolean", R"("copter":true)", R"("copter":"yes")", "`copter`: expected true or false"},
      {"cargo not a string", R"("cargo":["")", R"("cargo":[0)", "`cargo`[0] (cell 1): expected a string"},
      {"vehicle colour", R"("color":"pink")", R"("color":"teal")", "`cars`[60] (cell 61).`color`"},
      // Text the library decodes, so its message stands, but without its internal tag.
      {"number too large beside an escape", R"("copter":true)", R"("copter":1e400,"x":"\u00e9")",
       ": not valid JSON: number overflow parsing '1e400'"},
  };
  for (const Case& c : cases) {
    // Each row starts from a fresh copy, so faults do not pile up.
    std::string text = good;
    const auto at = text.find(c.from);
    // The searched pieces depend on the writer's exact spacing and key order. If those change, the
    // test stops here with the row's name, before replace would throw on npos.
    ASSERT_NE(at, std::string::npos) << c.name;
    text.replace(at, c.from.size(), c.to);
    const auto parsed = readLongLevelRecord(text, "hoverboard/level701.dat");
    ASSERT_FALSE(parsed) << c.name;
    EXPECT_EQ(parsed.error.rfind("hoverboard/level701.dat: ", 0), 0u) << parsed.error;
    EXPECT_NE(parsed.error.find(c.expected), std::string::npos) << c.name << ": " << parsed.error;
  }
}

// Ids may be 0 to 121, with 0 for no vehicle, but route cells start at 1. Each route cell must
// touch the one before it, and the first must touch the vehicle's own cell.
TEST(MalformedInput, HintFaults) {
  struct Case {
    const char* name;
    const char* text;
    const char* expected;
  };
  // Neighbours are judged on the board, not by number: cell 11 ends the first row and cell 12
  // begins the second, so 11 to 12 is refused. Going from 2 to 2 fails as well, since a cell is
  // not next to itself.
  const Case cases[] = {
      {"missing list", R"({"hintCar1Id":1,"hintCar2Id":0,"hintCar3Id":0,"linesCar1":[2],"linesCar2":[]})",
       "`linesCar3`: missing"},
      {"id out of range",
       R"({"hintCar1Id":122,"hintCar2Id":0,"hintCar3Id":0,"linesCar1":[],"linesCar2":[],"linesCar3":[]})",
       "`hintCar1Id`: expected a whole number from 0 to 121"},
      {"cell out of range",
       R"({"hintCar1Id":1,"hintCar2Id":0,"hintCar3Id":0,"linesCar1":[0],"linesCar2":[],"linesCar3":[]})",
       "`linesCar1`[0]: expected a whole number from 1 to 121"},
      {"jump",
       R"({"hintCar1Id":1,"hintCar2Id":0,"hintCar3Id":0,"linesCar1":[2,4],"linesCar2":[],"linesCar3":[]})",
       "`linesCar1`[1]: cell 4 is not next to cell 2"},
      {"same cell twice",
       R"({"hintCar1Id":1,"hintCar2Id":0,"hintCar3Id":0,"linesCar1":[2,2],"linesCar2":[],"linesCar3":[]})",
       "`linesCar1`[1]: cell 2 is not next to cell 2"},
      {"wrap around a row end",
       R"({"hintCar1Id":11,"hintCar2Id":0,"hintCar3Id":0,"linesCar1":[12],"linesCar2":[],"linesCar3":[]})",
       "cell 12 is not next to cell 11"},
      {"route without vehicle",
       R"({"hintCar1Id":0,"hintCar2Id":0,"hintCar3Id":0,"linesCar1":[2],"linesCar2":[],"linesCar3":[]})",
       "a route without a vehicle"},
      {"same vehicle twice",
       R"({"hintCar1Id":5,"hintCar2Id":5,"hintCar3Id":0,"linesCar1":[],"linesCar2":[],"linesCar3":[]})",
       "names the same vehicle as hintCar1Id"},
      {"copter keys not empty",
       R"({"hintCar1Id":0,"hintCar2Id":0,"hintCar3Id":0,"linesCar1":[],"linesCar2":[],"linesCar3":[],"copterId":[3],"linesCopter":[]})",
       "`copterId`: expected an empty array"},
      {"lines not an array",
       R"({"hintCar1Id":0,"hintCar2Id":0,"hintCar3Id":0,"linesCar1":"12","linesCar2":[],"linesCar3":[]})",
       "`linesCar1`: expected an array, got the string \"12\""},
  };
  for (const Case& c : cases) {
    const auto parsed = readHintRecord(c.text, "hovervihje/hint_level701.dat");
    ASSERT_FALSE(parsed) << c.name;
    EXPECT_EQ(parsed.error.rfind("hovervihje/hint_level701.dat: ", 0), 0u) << parsed.error;
    EXPECT_NE(parsed.error.find(c.expected), std::string::npos) << c.name << ": " << parsed.error;
  }
}

TEST(MalformedInput, HostileTextNeverCrashes) {
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::string bytes("{\"tiles\":\"\xff\xfe\",\"cars\":{},\"cargo\":{}}");
  // The explicit length keeps the bytes after the embedded NUL: 23 characters plus the literal's
  // closing NUL.
  const std::string nul("{\"tiles\":[],\0\"cars\":{}}", 24);
  // "1e99999" is decoded as an infinity, so it is refused for not being a record rather than for
  // its syntax. Every text goes to all five readers.
  for (const std::string& text : {deep, bytes, nul, std::string("nul"), std::string("1e99999")}) {
    EXPECT_FALSE(readShortLevelRecord(text, "x"));
    EXPECT_FALSE(readLongLevelRecord(text, "x"));
    EXPECT_FALSE(readHintRecord(text, "x"));
    EXPECT_FALSE(readLevelData(text, "x"));
    EXPECT_FALSE(readHintData(text, "x"));
  }
  // A writer handed bytes that are not UTF-8 still writes JSON rather than throwing.
  ShortLevelRecord odd;
  odd.cargo[3] = "\xff";
  // Only checks that something is written, not how the bad byte is spelt.
  EXPECT_FALSE(writeShortLevelRecord(odd).empty());
}

TEST(MissingFiles, GiveAnEmptyBoardOrNoHint) {
  std::string problem;
  // nullopt stands for a file that is not there; the problem must then name the path. Broken text
  // gives the same empty board but a different reason.
  EXPECT_EQ(longLevelOrEmpty(std::nullopt, "future3/level9.dat", &problem), emptyLongLevelRecord());
  EXPECT_NE(problem.find("future3/level9.dat"), std::string::npos);
  EXPECT_EQ(longLevelOrEmpty(std::string("{"), "future3/level9.dat", &problem), emptyLongLevelRecord());
  EXPECT_NE(problem.find("not valid JSON"), std::string::npos);
  const LongLevelRecord good = sampleLong();
  EXPECT_EQ(longLevelOrEmpty(writeLongLevelRecord(good), "ok", &problem), good);
  // `problem` still held the message of the call before, so this shows that a successful read
  // clears it.
  EXPECT_TRUE(problem.empty());

  // The problem pointer may be left out.
  EXPECT_FALSE(hintOrNone(std::nullopt, "future3/hint_level9.dat"));
  EXPECT_FALSE(hintOrNone(std::string("[]"), "future3/hint_level9.dat", &problem));
  EXPECT_NE(problem.find("expected an object"), std::string::npos);
  // Compares an optional with a plain record, so an empty result would fail here too.
  EXPECT_EQ(hintOrNone(writeHintRecord(sampleHint()), "ok"), sampleHint());
}

}  // namespace
}  // namespace zembrio::rules
