// The asset manifest: every image and sprite sheet the game opens, its `files` key and file per
// asset class, its frame geometry and the name of every frame. The art tool draws from it and the
// game builds its frame-sequence tables from it, so names and frames cannot drift apart.
//
// The manifest is a folder of JSON files (one per area, merged on load). Each file holds
//   { "entries": [ ... ], "tables": [ ... ] }
// An entry:
//   "id"        unique name of the image or sheet (the sheet's name in the game, e.g. "truckSheet")
//   "key"       the `files` key; per class it gets the suffix "iphone" / "" / "fullhd" unless the
//               class gives its own "key"
//   "painter"   the art tool's painter that draws it
//   "filter"    "nearest" or "linear" (default "linear")
//   "frames"    optional; frame n (from 1) is element n-1: a name, a list of names sharing that
//               frame, or null for a frame no sequence uses. Without "frames" the entry is a
//               single image whose one frame is named by its id.
//   "framesFrom" optional; the id of another entry whose frame list this entry shares
//   "sequences" optional; multi-frame sequences: [{"name","start","count","time"}]
//   geometry    either inline ("width","height","numFrames","sheetContentWidth",
//               "sheetContentHeight","border","file") for every class, or per class under
//               "classes": {"phone":{...},"regular":{...},"fullhd":{...}}. A class may add
//               "key", "scale" (design units to base pixels, default 1), "pixelScale" (file
//               pixels per base pixel, default 1) and "altCut" ({"width","height","border"}: a
//               second cutting of the same image into the same cells).
// A table: {"name": "truckSequenceData", "sheets": ["truckSheet", ...]}: every name of every frame
// and sequence of those sheets; names must be unique within a table.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zembrio::assets {

enum class AssetClass { Phone = 0, Regular = 1, FullHd = 2 };
inline constexpr std::array<AssetClass, 3> kAllClasses{AssetClass::Phone, AssetClass::Regular,
                                                       AssetClass::FullHd};
const char* className(AssetClass c);            // "phone", "regular", "fullhd"
const char* classKeySuffix(AssetClass c);       // "iphone", "", "fullhd"

enum class Filter { Nearest, Linear };

struct Geometry {
  int width = 0;   // one frame, base pixels
  int height = 0;
  int numFrames = 1;
  int sheetContentWidth = 0;  // the whole image, base pixels
  int sheetContentHeight = 0;
  int border = 0;  // kept on every side of every frame
  int cellWidth() const { return width + 2 * border; }
  int cellHeight() const { return height + 2 * border; }
  int columns() const { return cellWidth() > 0 ? sheetContentWidth / cellWidth() : 0; }
  // Top-left corner of frame `frame` (from 1) inside the image, base pixels, border excluded.
  int frameX(int frame) const { return ((frame - 1) % columns()) * cellWidth() + border; }
  int frameY(int frame) const { return ((frame - 1) / columns()) * cellHeight() + border; }
};

struct Variant {
  std::string key;   // the `files` key of this class
  std::string file;  // path inside the resource folder
  Geometry geometry;
  std::optional<Geometry> altCut;
  double scale = 1.0;   // design units -> base pixels
  int pixelScale = 1;   // file pixels per base pixel
  int fileWidth() const { return geometry.sheetContentWidth * pixelScale; }
  int fileHeight() const { return geometry.sheetContentHeight * pixelScale; }
};

struct Sequence {
  std::string name;
  int start = 1;  // first frame, from 1
  int count = 1;
  int time = 0;   // ms for the whole sequence; 0 for still frames
};

struct Entry {
  std::string id;
  std::string painter;
  Filter filter = Filter::Linear;
  bool perClass = false;  // geometry differs by class
  std::array<Variant, 3> variants;  // indexed by AssetClass
  std::vector<std::vector<std::string>> frames;  // names per frame, from frame 1
  std::vector<Sequence> sequences;  // every sequence: one per frame name, plus the animated ones
  std::string sourceFile;           // the manifest file it came from, for messages

  const Variant& variant(AssetClass c) const { return variants[static_cast<int>(c)]; }
  // The name a painter draws frame `frame` (from 1) by: its first name, or "<sequence>#<k>" for a
  // frame only an animated sequence shows, or "" for an unused frame.
  std::string frameName(int frame) const;
};

// One record of a frame-sequence table, as the game's sprite code wants it.
struct SequenceRecord {
  std::string name;
  std::string sheet;  // entry id
  int start = 1;
  int count = 1;
  int time = 0;
};

struct Table {
  std::string name;
  std::vector<std::string> sheets;
  std::string sourceFile;
};

class Manifest {
 public:
  const std::vector<Entry>& entries() const { return entries_; }
  const std::vector<Table>& tables() const { return tables_; }
  const Entry* find(const std::string& id) const;
  const Table* findTable(const std::string& name) const;
  // Every sequence of the table's sheets, in sheet order then frame order; empty if unknown.
  std::vector<SequenceRecord> sequenceTable(const std::string& table) const;
  // The sequence `name` of table `table`, if it has one.
  std::optional<SequenceRecord> resolve(const std::string& table, const std::string& name) const;
  // The `files` table: every key of every class -> path (a class picks its keys by suffix).
  std::vector<std::pair<std::string, std::string>> files() const;

 private:
  friend struct ManifestBuilder;
  std::vector<Entry> entries_;
  std::vector<Table> tables_;
};

struct LoadResult {
  std::optional<Manifest> manifest;
  std::string error;  // names the file and the fault when manifest is empty
};

// Parses one or more manifest documents (name, JSON text) and merges them.
LoadResult parseManifest(const std::vector<std::pair<std::string, std::string>>& documents);
// Reads every *.json file of a folder, in name order, and merges them.
LoadResult loadManifest(const std::string& folder);

}  // namespace zembrio::assets
