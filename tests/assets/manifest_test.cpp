// The manifest reader: what it accepts, what it refuses and why.
#include <gtest/gtest.h>

#include "assets/manifest.h"

namespace zembrio::assets {
namespace {

// The shared valid manifest, whose numbers depend on each other. A regular cell is 12 plus a
// border of 1 on both sides, so 14, and two cells per side fill the 28 of the sheet. The altCut of
// 14 without a border divides the sheet into those same cells. The frames list covers three of the
// four frames, one with two names and one with none, while spin covers frames 3 and 4. The
// selector leaves out key, classes and frames, so the defaults are read too.
const char* kGood = R"({"entries": [
  {"id": "truckSheet", "key": "trucks", "painter": "p", "classes": {
     "phone":   {"width": 10, "height": 10, "numFrames": 4, "sheetContentWidth": 20, "sheetContentHeight": 20, "file": "a_iphone.png"},
     "regular": {"width": 12, "height": 12, "numFrames": 4, "sheetContentWidth": 28, "sheetContentHeight": 28, "file": "a.png",
                 "altCut": {"width": 14, "height": 14, "border": 0}, "border": 1},
     "fullhd":  {"width": 16, "height": 16, "numFrames": 4, "sheetContentWidth": 32, "sheetContentHeight": 32, "file": "a_fullhd.png"}},
   "frames": ["redup", ["reddown", "redfall"], null],
   "sequences": [{"name": "spin", "start": 3, "count": 2, "time": 300}]},
  {"id": "selector", "painter": "p", "width": 8, "height": 8, "file": "images/selector.png"}],
 "tables": [{"name": "truckSequenceData", "sheets": ["truckSheet"]}]})";

TEST(ManifestReader, ReadsGeometryKeysFramesAndTables) {
  LoadResult r = parseManifest({{"a.json", kGood}});
  ASSERT_TRUE(r.manifest) << r.error;
  const Manifest& m = *r.manifest;
  const Entry* e = m.find("truckSheet");
  ASSERT_NE(e, nullptr);
  // The phone and full HD keys are the entry's key with a suffix, and the regular class keeps the
  // bare key.
  EXPECT_EQ(e->variant(AssetClass::Phone).key, "trucksiphone");
  EXPECT_EQ(e->variant(AssetClass::Regular).key, "trucks");
  EXPECT_EQ(e->variant(AssetClass::FullHd).key, "trucksfullhd");
  EXPECT_EQ(e->variant(AssetClass::Regular).geometry.frameX(2), 15);  // second cell of 14, past its border of 1
  // Frames run along a row before going down: frame 3 opens the second row, so its y is 14 + 1 =
  // 15. Together with frameX(2) this pins the order, because counting down the columns would put
  // frame 2 at x 1.
  EXPECT_EQ(e->variant(AssetClass::Regular).geometry.frameY(3), 15);
  ASSERT_TRUE(e->variant(AssetClass::Regular).altCut);
  // Frame 2 has two names. The first is the one frameName reports, yet the second, redfall, still
  // resolves to the same frame below.
  EXPECT_EQ(e->frameName(2), "reddown");
  // The frames list says nothing about frame 4, so its name comes from the sequence over it: spin
  // starts at 3, which makes frame 4 its second.
  EXPECT_EQ(e->frameName(4), "spin#2");
  auto fall = m.resolve("truckSequenceData", "redfall");
  ASSERT_TRUE(fall);
  EXPECT_EQ(fall->start, 2);
  auto spin = m.resolve("truckSequenceData", "spin");
  ASSERT_TRUE(spin);
  EXPECT_EQ(spin->count, 2);
  EXPECT_EQ(spin->time, 300);
  // An unknown name gives an empty result rather than some default frame.
  EXPECT_FALSE(m.resolve("truckSequenceData", "redleft"));
  const Entry* s = m.find("selector");
  ASSERT_NE(s, nullptr);
  // Without a classes block the one description serves the phone class as well, with the file name
  // unchanged.
  EXPECT_EQ(s->variant(AssetClass::Phone).file, "images/selector.png");
  // With neither frame names nor sequences, the name falls back to the entry's id.
  EXPECT_EQ(s->frameName(1), "selector");
}

TEST(ManifestReader, MergesFilesAndRefusesAKeyUsedInTwo) {
  const char* other = R"({"entries": [{"id": "lock", "painter": "p", "width": 4, "height": 4, "file": "lock.png"}]})";
  LoadResult merged = parseManifest({{"a.json", kGood}, {"b.json", other}});
  ASSERT_TRUE(merged.manifest) << merged.error;
  EXPECT_NE(merged.manifest->find("lock"), nullptr);
  // Same entry as in the merge above except for the key, which truckSheet in a.json already holds.
  // The refusal is therefore due to the key alone, and the message has to name the later file.
  const char* clash = R"({"entries": [{"id": "lock", "key": "trucks", "painter": "p", "width": 4, "height": 4, "file": "lock.png"}]})";
  LoadResult r = parseManifest({{"a.json", kGood}, {"b.json", clash}});
  EXPECT_FALSE(r.manifest);
  EXPECT_NE(r.error.find("\"trucks\""), std::string::npos) << r.error;
  EXPECT_NE(r.error.find("b.json"), std::string::npos) << r.error;
}

// One manifest to be refused: what labels the case when it fails, and mentions is a piece of text
// the error has to contain. Rewording a reader message can break these cases.
struct BadCase {
  const char* what;
  const char* json;
  const char* mentions;
};

class ManifestRejects : public ::testing::TestWithParam<BadCase> {};

TEST_P(ManifestRejects, WithAMessageNamingTheFault) {
  LoadResult r = parseManifest({{"bad.json", GetParam().json}});
  EXPECT_FALSE(r.manifest) << GetParam().what;
  EXPECT_NE(r.error.find("bad.json"), std::string::npos) << r.error;
  EXPECT_NE(r.error.find(GetParam().mentions), std::string::npos) << r.error;
}

// Wraps the fields of a single entry that already has its id and painter. The body must be a
// string literal, because neighbouring literals are joined at compile time; its commas sit inside
// the literal and so do not split the macro's argument.
#define ONE(body) R"({"entries": [{"id": "x", "painter": "p", )" body "}]}"
// Each case aims at one fault, with the rest valid. A 20 by 20 sheet holds four cells of 10, so
// five frames overflow it. In the case of a million, the rows needed come to 1000000 times
// 1000000, far beyond 32 bits, and the check must not wrap round to a fitting value. The alt cut
// has cells 5 wide where the main cut has 4 + 2 = 6. The sequence needs frames 1 and 2 of a
// picture that has one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ManifestRejects,
    ::testing::Values(
        BadCase{"not json", "{\"entries\": [", "not valid JSON"},
        BadCase{"not an object", "[]", "JSON object"},
        BadCase{"unknown top field", R"({"sheets": []})", "unknown field"},
        BadCase{"missing id", R"({"entries": [{"painter": "p", "width": 1, "height": 1, "file": "a.png"}]})", "\"id\""},
        BadCase{"missing width", ONE(R"("height": 1, "file": "a.png")"), "\"width\""},
        BadCase{"width not a number", ONE(R"("width": "9", "height": 1, "file": "a.png")"), "whole number"},
        BadCase{"zero height", ONE(R"("width": 1, "height": 0, "file": "a.png")"), "out of range"},
        BadCase{"frames overflow the sheet",
                ONE(R"("width": 10, "height": 10, "numFrames": 5, "sheetContentWidth": 20, "sheetContentHeight": 20, "file": "a.png")"),
                "do not fit"},
        BadCase{"a million frames of a million rows",
                ONE(R"("width": 1, "height": 1000000, "numFrames": 1000000, "sheetContentWidth": 1, "sheetContentHeight": 1000000, "file": "a.png")"),
                "1000000 frames do not fit"},
        BadCase{"more names than frames", ONE(R"("width": 1, "height": 1, "file": "a.png", "frames": ["a", "b"])"),
                "frames named"},
        BadCase{"a name twice", ONE(R"("width": 1, "height": 1, "numFrames": 2, "sheetContentWidth": 2, "file": "a.png", "frames": ["a", "a"])"),
                "used twice"},
        BadCase{"path escapes the folder", ONE(R"("width": 1, "height": 1, "file": "../x.png")"), "relative path"},
        BadCase{"absolute path", ONE(R"("width": 1, "height": 1, "file": "/tmp/x.png")"), "relative path"},
        BadCase{"bad filter", ONE(R"("width": 1, "height": 1, "file": "a.png", "filter": "cubic")"), "filter"},
        BadCase{"class missing", ONE(R"("classes": {"phone": {"width": 1, "height": 1, "file": "a.png"}})"), "regular"},
        BadCase{"alt cut of other cells",
                ONE(R"("width": 4, "height": 4, "file": "a.png", "border": 1, "sheetContentWidth": 6, "sheetContentHeight": 6, "altCut": {"width": 5, "height": 6})"),
                "same cells"},
        BadCase{"sequence past the end", ONE(R"("width": 1, "height": 1, "file": "a.png", "sequences": [{"name": "s", "start": 1, "count": 2}])"),
                "past the last frame"},
        BadCase{"id twice",
                R"({"entries": [{"id": "x", "painter": "p", "width": 1, "height": 1, "file": "a.png"},
                                {"id": "x", "painter": "p", "width": 1, "height": 1, "file": "b.png"}]})",
                "used twice"},
        BadCase{"two ids share a file",
                R"({"entries": [{"id": "x", "painter": "p", "width": 1, "height": 1, "file": "a.png"},
                                {"id": "y", "painter": "p", "width": 1, "height": 1, "file": "a.png"}]})",
                "the file \"a.png\""},
        BadCase{"table names an unknown sheet",
                R"({"entries": [], "tables": [{"name": "t", "sheets": ["nope"]}]})", "unknown sheet"},
        BadCase{"framesFrom an unknown entry", ONE(R"("width": 1, "height": 1, "file": "a.png", "framesFrom": "nope")"),
                "framesFrom"}));
#undef ONE

// Nesting costs the reader nothing: no part of an entry is copied value by value.
TEST(ManifestReader, DeeplyNestedValuesAreRefusedWithoutExhaustingTheStack) {
  // The first three fields are ones the reader interprets, so nested arrays there are a fault to
  // report. The last is unknown to it.
  for (const char* field : {"sequences", "frames", "classes", "unused"}) {
    // Deep enough that one stack frame per level, in parsing, copying or destroying the value,
    // could use up the stack.
    const int depth = 200000;
    std::string json = std::string(R"({"entries": [{"id": "x", "painter": "p", "width": 1, "height": 1, "file": "a.png", ")") +
                       field + "\": " + std::string(depth, '[') + std::string(depth, ']') + "}]}";
    LoadResult r = parseManifest({{"deep.json", json}});
    if (std::string(field) == "unused") {
      EXPECT_TRUE(r.manifest) << r.error;  // a field the reader does not know is not read
    } else {
      EXPECT_FALSE(r.manifest) << field;
      // A fault inside an entry is reported with both the file and the entry's id.
      EXPECT_NE(r.error.find("deep.json entry \"x\""), std::string::npos) << r.error;
    }
  }
}

// A folder that cannot be read is an error naming the folder, not an empty manifest.
TEST(ManifestReader, RefusesAFolderWithoutManifests) {
  LoadResult r = loadManifest(std::string(ZEMBRIO_SOURCE_DIR) + "/no-such-folder");
  EXPECT_FALSE(r.manifest);
  EXPECT_NE(r.error.find("no-such-folder"), std::string::npos);
}

}  // namespace
}  // namespace zembrio::assets
