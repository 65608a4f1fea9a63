// The art tool as the build runs it: the same bytes every time, borders bled from the frames,
// and a build that fails rather than ship a frame no painter knows.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "assets/manifest.h"

namespace fs = std::filesystem;

namespace zembrio::assets {
namespace {

struct ToolRun {
  // The raw result of std::system, not a decoded exit code; the tests compare it with zero and
  // nothing else.
  int status;
  std::string errors;
};

// Runs the tool through the shell and returns its status with what it wrote to stderr. The
// arguments go into the command line as they are, so callers must put quotes around paths. The
// scratch folder has to exist already, because the shell creates the log there. Each run
// overwrites that log, so the text belongs to the latest run.
ToolRun assetgen(const std::string& args, const fs::path& scratch) {
  fs::path log = scratch / "stderr.txt";
  std::string cmd = std::string("\"") + ZEMBRIO_ASSETGEN + "\" " + args + " > /dev/null 2> \"" + log.string() + "\"";
  int status = std::system(cmd.c_str());
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  return {status, text.str()};
}

// A file that cannot be opened reads as an empty string, so two missing files would compare equal.
// Check for emptiness before comparing.
std::string bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class AssetgenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Per process: several checkouts may run their tests at once on one machine.
    scratch_ = fs::temp_directory_path() / ("assetgen_test_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier run with the same process number may have left, so an old picture
    // cannot pass for a new one.
    fs::remove_all(scratch_);
    fs::create_directories(scratch_);
  }
  void TearDown() override { fs::remove_all(scratch_); }
  fs::path scratch_;
};

TEST_F(AssetgenTest, DrawsTheSameBytesEveryTimeAsTheBuildDid) {
  const std::string manifest = std::string(ZEMBRIO_SOURCE_DIR) + "/assets/manifest";
  // Two runs into separate folders, limited to three sheets. Their outputs are compared with each
  // other and then with the resource folder, since two equal runs alone would not show that the
  // build's files match.
  for (const char* out : {"a", "b"}) {
    ToolRun r = assetgen("--manifest \"" + manifest + "\" --out \"" + (scratch_ / out).string() +
                         "\" --only tileSheet --only cargoSheet --only selector --jobs 3",
                     scratch_);
    ASSERT_EQ(r.status, 0) << r.errors;
  }
  for (const char* file : {"images/tileSheet.png", "images/tileSheet_iphone.png", "images/cargos_fullhd.png",
                           "images/selector.png"}) {
    std::string a = bytes(scratch_ / "a" / file);
    // Stops here if the file was not written; otherwise the comparisons below could pass on
    // nothing.
    ASSERT_FALSE(a.empty()) << file;
    EXPECT_EQ(a, bytes(scratch_ / "b" / file)) << file;
    EXPECT_EQ(a, bytes(fs::path(ZEMBRIO_RES_DIR) / file)) << file;
  }
}

TEST_F(AssetgenTest, FailsOnAFrameItsPainterDoesNotDrawOrAPainterThatIsMissing) {
  struct Case {
    const char* entry;
    const char* mentions;
  };
  // The first entry has a painter but asks it for a frame called "nonsense"; the second names a
  // painter that does not exist. The error must mention the culprit in both cases.
  for (const Case& c : {Case{R"({"id": "x", "painter": "board.marks", "width": 8, "height": 8, "file": "x.png",
                                 "frames": ["nonsense"]})",
                             "nonsense"},
                        Case{R"({"id": "y", "painter": "no.such.painter", "width": 8, "height": 8, "file": "y.png"})",
                             "no.such.painter"}}) {
    fs::path dir = scratch_ / "manifest";
    fs::create_directories(dir);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // tool reads it. The second round overwrites m.json, so the tool sees one bad entry at a time.
    std::ofstream(dir / "m.json") << R"({"entries": [)" << c.entry << "]}";
    ToolRun r = assetgen("--manifest \"" + dir.string() + "\" --out \"" + (scratch_ / "out").string() + "\"", scratch_);
    EXPECT_NE(r.status, 0) << c.mentions;
    EXPECT_NE(r.errors.find(c.mentions), std::string::npos) << r.errors;
  }
}

// Shipped levels drawn with the board's art: one picture per level of a range, each the size of
// the board screen, the hint's routes added on request, and a level that is not one named.
TEST_F(AssetgenTest, DrawsShippedLevelsAndRefusesALevelThatIsNotOne) {
  const std::string source = ZEMBRIO_SOURCE_DIR;
  // Ends in a space because each call appends its own options.
  const std::string common = "--manifest \"" + source + "/assets/manifest\" --levels-dir \"" + source + "/assets\" ";
  // A range writes levelN.png files into --out-dir, while a single --preview-level writes to the
  // path given with --preview.
  ToolRun r = assetgen(common + "--preview-levels 1-2 --out-dir \"" + (scratch_ / "shots").string() + "\"", scratch_);
  ASSERT_EQ(r.status, 0) << r.errors;
  r = assetgen(common + "--preview-level 1 --with-hint --preview \"" + (scratch_ / "hint.png").string() + "\"",
               scratch_);
  ASSERT_EQ(r.status, 0) << r.errors;
  for (const fs::path& png : {scratch_ / "shots" / "level1.png", scratch_ / "shots" / "level2.png", scratch_ / "hint.png"}) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
    // On failure cairo returns a surface in an error state and not a null pointer, so the status
    // has to be checked before the size means anything.
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS) << png;
    EXPECT_EQ(cairo_image_surface_get_width(s), 768) << png;
    EXPECT_EQ(cairo_image_surface_get_height(s), 1024) << png;
    cairo_surface_destroy(s);
  }
  EXPECT_NE(bytes(scratch_ / "shots" / "level1.png"), bytes(scratch_ / "shots" / "level2.png"));
  EXPECT_NE(bytes(scratch_ / "shots" / "level1.png"), bytes(scratch_ / "hint.png")) << "the hint's routes are not drawn";
  // The small pictures the docs keep: the same board at half size.
  r = assetgen(common + "--preview-levels 281 --with-hint --half --out-dir \"" + (scratch_ / "half").string() + "\"",
               scratch_);
  ASSERT_EQ(r.status, 0) << r.errors;
  cairo_surface_t* half = cairo_image_surface_create_from_png((scratch_ / "half" / "level281.png").c_str());
  ASSERT_EQ(cairo_surface_status(half), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(half), 384);
  EXPECT_EQ(cairo_image_surface_get_height(half), 512);
  cairo_surface_destroy(half);

  // 0 and 401 are numbers without a level; 7x begins with a valid number but must be refused as a
  // whole, not read as 7.
  for (const char* bad : {"0", "401", "7x"}) {
    fs::path out = scratch_ / (std::string("bad") + bad + ".png");
    r = assetgen(common + "--preview-level " + bad + " --preview \"" + out.string() + "\"", scratch_);
    EXPECT_NE(r.status, 0) << bad;
    EXPECT_NE(r.errors.find(std::string("\"") + bad + "\" is not a level"), std::string::npos) << r.errors;
    // A refused level must not leave a picture behind.
    EXPECT_FALSE(fs::exists(out)) << bad;
  }
}

// Every pixel of a frame's border repeats the nearest pixel of the frame itself, so filtering
// at a frame's edge never picks up a neighbour.
TEST(ResourceSheets, BordersRepeatTheirFramesEdges) {
  LoadResult loaded = loadManifest(std::string(ZEMBRIO_SOURCE_DIR) + "/assets/manifest");
  ASSERT_TRUE(loaded.manifest) << loaded.error;
  int checked = 0;
  for (const char* id : {"tileSheet", "oceanSheet", "cargoSheet", "treeSheet", "redArrowSheet", "bridgeSheet"}) {
    const Entry* e = loaded.manifest->find(id);
    ASSERT_NE(e, nullptr) << id;
    for (AssetClass c : kAllClasses) {
      const Variant& v = e->variant(c);
      const Geometry& g = v.geometry;
      std::string path = std::string(ZEMBRIO_RES_DIR) + "/" + v.file;
      cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
      ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS) << path;
      auto* px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
      // Cairo gives the row length in bytes, padding included; dividing by the four bytes of a
      // pixel lets px be indexed by pixel.
      int stride = cairo_image_surface_get_stride(s) / 4;
      int bad = 0;
      // Frames are numbered from 1, so the last one is numFrames itself.
      for (int n = 1; n <= g.numFrames; ++n) {
        int x0 = g.frameX(n), y0 = g.frameY(n);
        for (int y = y0 - g.border; y < y0 + g.height + g.border; ++y) {
          for (int x = x0 - g.border; x < x0 + g.width + g.border; ++x) {
            // Clamping gives the nearest pixel inside the frame. With x0 = 10, width 8 and border
            // 2, x runs from 8 to 19: 8 maps to 10 and 19 maps to 17. Pixels inside the frame map
            // to themselves and always match.
            int cx = std::clamp(x, x0, x0 + g.width - 1), cy = std::clamp(y, y0, y0 + g.height - 1);
            if (px[y * stride + x] != px[cy * stride + cx]) ++bad;
          }
        }
      }
      // Differences are counted and reported once per sheet, so a broken border does not print a
      // line for every pixel.
      EXPECT_EQ(bad, 0) << path;
      cairo_surface_destroy(s);
      ++checked;
    }
  }
  // Six sheets in three classes; the count shows that the loops really ran.
  EXPECT_EQ(checked, 18);
}

}  // namespace
}  // namespace zembrio::assets
