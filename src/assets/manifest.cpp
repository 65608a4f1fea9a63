/*
 * Turns manifest JSON texts into one checked Manifest, or into an error message, and answers
 * lookups on it. loadManifest() reads a folder's files and hands them to parseManifest(), which
 * runs ManifestBuilder in two passes: readDocument() checks each text by itself and collects its
 * entries, then finish() settles what crosses entries and files, such as framesFrom, unique keys
 * and table sheets. The readers report a fault through fail(), whose exception build() turns into
 * LoadResult::error. The lookups search plain vectors from front to back and rely on the
 * uniqueness that finish() enforces.
 */
#include "assets/manifest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

namespace zembrio::assets {

using nlohmann::json;

// These words are also the field names readEntry() looks for under "classes", and its check for
// unknown classes repeats them as literals. Change both together.
const char* className(AssetClass c) {
  switch (c) {
    case AssetClass::Phone: return "phone";
    case AssetClass::Regular: return "regular";
    case AssetClass::FullHd: return "fullhd";
  }
  return "?";
}

const char* classKeySuffix(AssetClass c) {
  switch (c) {
    case AssetClass::Phone: return "iphone";
    case AssetClass::Regular: return "";
    case AssetClass::FullHd: return "fullhd";
  }
  return "";
}

// The frame's own names win over any sequence that covers it. Otherwise the first multi-frame
// sequence holding the frame names it: with start 5 and count 3, frame 6 becomes "<name>#2". A
// frame below 1 or past the end gives "".
std::string Entry::frameName(int frame) const {
  if (frame >= 1 && frame <= static_cast<int>(frames.size()) && !frames[frame - 1].empty()) {
    return frames[frame - 1].front();
  }
  for (const Sequence& s : sequences) {
    // One-frame records are passed over, as finish() makes them from the frame names already tried
    // above.
    if (s.count > 1 && frame >= s.start && frame < s.start + s.count) {
      return s.name + "#" + std::to_string(frame - s.start + 1);
    }
  }
  return "";
}

// The pointer leads into entries_, so it must not outlive the manifest's data. Null means no such
// id.
const Entry* Manifest::find(const std::string& id) const {
  for (const Entry& e : entries_) {
    if (e.id == id) return &e;
  }
  return nullptr;
}

const Table* Manifest::findTable(const std::string& name) const {
  for (const Table& t : tables_) {
    if (t.name == name) return &t;
  }
  return nullptr;
}

// finish() also calls this to find names that repeat within a table, so it must list duplicates
// rather than drop them.
std::vector<SequenceRecord> Manifest::sequenceTable(const std::string& table) const {
  std::vector<SequenceRecord> out;
  const Table* t = findTable(table);
  if (!t) return out;
  for (const std::string& sheet : t->sheets) {
    const Entry* e = find(sheet);
    if (!e) continue;
    for (const Sequence& s : e->sequences) out.push_back({s.name, e->id, s.start, s.count, s.time});
  }
  return out;
}

// Stops at the first match in sheet order. In a parsed manifest there is no second one, because
// finish() rejects a name that occurs twice in a table.
std::optional<SequenceRecord> Manifest::resolve(const std::string& table, const std::string& name) const {
  const Table* t = findTable(table);
  if (!t) return std::nullopt;
  for (const std::string& sheet : t->sheets) {
    const Entry* e = find(sheet);
    if (!e) continue;
    for (const Sequence& s : e->sequences) {
      if (s.name == name) return SequenceRecord{s.name, e->id, s.start, s.count, s.time};
    }
  }
  return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> Manifest::files() const {
  std::vector<std::pair<std::string, std::string>> out;
  for (const Entry& e : entries_) {
    for (AssetClass k : kAllClasses) {
      const Variant& v = e.variant(k);
      // An entry with inline geometry has the same key in all three variants and so yields one
      // row. Keeping only the first row loses nothing, since finish() lets a key lead to one file
      // only.
      bool seen = std::any_of(out.begin(), out.end(), [&](const auto& p) { return p.first == v.key; });
      if (!seen) out.emplace_back(v.key, v.file);
    }
  }
  return out;
}

namespace {

// A private exception type, so that build() catches manifest faults and lets other exceptions,
// such as a failed allocation, pass through.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const std::string& where, const std::string& what) { throw Fault(where + ": " + what); }

// An empty fallback makes the field required. The fallback is returned without a range check, so
// callers pass values already known to be valid. A number written as 1.0 is refused because it is
// not an integer in JSON terms.
int intField(const json& o, const char* name, const std::string& where, int minimum, std::optional<int> fallback) {
  auto it = o.find(name);
  if (it == o.end()) {
    if (fallback) return *fallback;
    fail(where, std::string("missing \"") + name + "\"");
  }
  if (!it->is_number_integer()) fail(where, std::string("\"") + name + "\" must be a whole number");
  long long v = it->get<long long>();
  // The upper bound keeps later int sums, such as width + 2 * border, far from overflow.
  if (v < minimum || v > 1000000) {
    fail(where, std::string("\"") + name + "\" is " + std::to_string(v) + ", out of range");
  }
  return static_cast<int>(v);
}

// An optional field that is absent gives "", but one that is present and empty is a fault. Callers
// can therefore read "" as "not given".
std::string stringField(const json& o, const char* name, const std::string& where, bool required) {
  auto it = o.find(name);
  if (it == o.end()) {
    if (required) fail(where, std::string("missing \"") + name + "\"");
    return "";
  }
  if (!it->is_string() || it->get<std::string>().empty()) {
    fail(where, std::string("\"") + name + "\" must be a non-empty string");
  }
  return it->get<std::string>();
}

// A file path stays inside the resource folder: relative, no "..", no backslashes.
void checkPath(const std::string& path, const std::string& where) {
  // The colon test also turns away Windows drive prefixes such as "C:".
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
      path.find(':') != std::string::npos) {
    fail(where, "file \"" + path + "\" must be a relative path inside the resource folder");
  }
  std::stringstream parts(path);
  std::string part;
  // Looks at whole path parts, so "a/../b" and "a//b" fail while a name that merely contains two
  // dots passes.
  while (std::getline(parts, part, '/')) {
    if (part.empty() || part == "." || part == "..") {
      fail(where, "file \"" + path + "\" must be a relative path inside the resource folder");
    }
  }
}

// The sheet size defaults to the size of one frame, so a single image needs only width and height.
// A border above 0 needs an explicit sheet size: width 10 with border 1 makes a 12-pixel cell,
// which does not fit into the default width of 10.
Geometry readGeometry(const json& o, const std::string& where) {
  Geometry g;
  g.width = intField(o, "width", where, 1, std::nullopt);
  g.height = intField(o, "height", where, 1, std::nullopt);
  g.numFrames = intField(o, "numFrames", where, 1, 1);
  g.sheetContentWidth = intField(o, "sheetContentWidth", where, 1, g.width);
  g.sheetContentHeight = intField(o, "sheetContentHeight", where, 1, g.height);
  g.border = intField(o, "border", where, 0, 0);
  int cols = g.columns();
  // Must come before the division by cols below.
  if (cols < 1) fail(where, "a frame cell is wider than the sheet");
  // Each factor may be a million: the product is taken in 64 bits.
  long long rows = (g.numFrames + cols - 1) / cols;
  // The row count is rounded up: 10 frames in 4 columns give (10 + 3) / 4 = 3 rows, and all three
  // must fit in height.
  if (rows * g.cellHeight() > g.sheetContentHeight) {
    fail(where, std::to_string(g.numFrames) + " frames do not fit into the sheet");
  }
  return g;
}

// The object is either one class's block or, for inline geometry, the whole entry. Both hold the
// same geometry fields.
Variant readVariant(const json& o, const std::string& baseKey, AssetClass c, const std::string& where) {
  if (!o.is_object()) fail(where, "class geometry must be an object");
  Variant v;
  v.geometry = readGeometry(o, where);
  v.file = stringField(o, "file", where, true);
  checkPath(v.file, where);
  std::string key = stringField(o, "key", where, false);
  // The suffix goes only on the inherited key; a key given here is used exactly as written.
  v.key = key.empty() ? baseKey + classKeySuffix(c) : key;
  if (auto it = o.find("scale"); it != o.end()) {
    if (!it->is_number() || it->get<double>() <= 0 || it->get<double>() > 16) {
      fail(where, "\"scale\" must be a positive number");
    }
    v.scale = it->get<double>();
  }
  v.pixelScale = intField(o, "pixelScale", where, 1, 1);
  if (v.pixelScale > 8) fail(where, "\"pixelScale\" is out of range");
  if (auto it = o.find("altCut"); it != o.end()) {
    if (!it->is_object()) fail(where, "\"altCut\" must be an object");
    // Starts from the main geometry to keep its frame count and sheet size. Equal cells then put
    // frame n in the same place in both cuttings: width 20 with border 2 and width 22 with border
    // 1 both make 24.
    Geometry a = v.geometry;
    a.width = intField(*it, "width", where + " altCut", 1, std::nullopt);
    a.height = intField(*it, "height", where + " altCut", 1, std::nullopt);
    a.border = intField(*it, "border", where + " altCut", 0, 0);
    if (a.cellWidth() != v.geometry.cellWidth() || a.cellHeight() != v.geometry.cellHeight()) {
      fail(where, "\"altCut\" must cut the same cells as the main cutting");
    }
    v.altCut = a;
  }
  return v;
}

// Null and an empty array both give an empty list, which keeps the frame's place in the numbering.
// A null inside an array is a fault.
std::vector<std::string> readNames(const json& f, const std::string& where) {
  std::vector<std::string> names;
  auto add = [&](const json& n) {
    if (!n.is_string() || n.get<std::string>().empty()) fail(where, "a frame name must be a non-empty string");
    names.push_back(n.get<std::string>());
  };
  if (f.is_null()) return names;
  if (f.is_array()) {
    for (const json& n : f) add(n);
  } else {
    add(f);
  }
  return names;
}

// An entry as read, with the parts that cannot be settled until every document is in.
struct PendingEntry {
  Entry entry;
  std::string framesFrom;
  std::vector<Sequence> namedSequences;  // checked against the frames once framesFrom is known
};

}  // namespace

// Manifest names this struct as a friend, so it alone fills the private vectors.
struct ManifestBuilder {
  static LoadResult build(const std::vector<std::pair<std::string, std::string>>& documents) {
    Manifest m;
    try {
      std::vector<PendingEntry> pending;
      // Every document is read before finish() runs, so an entry or table may refer to an id from
      // a later file. On a fault the half-filled manifest is dropped.
      for (const auto& [name, text] : documents) readDocument(name, text, pending, m.tables_);
      finish(pending, m);
    } catch (const Fault& f) {
      return {std::nullopt, f.what()};
    }
    return {std::move(m), ""};
  }

  static void readDocument(const std::string& name, const std::string& text, std::vector<PendingEntry>& pending,
                           std::vector<Table>& tables) {
    // With the last argument false, bad JSON comes back as a discarded value instead of an
    // exception, and is reported under the document's name.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) fail(name, "not valid JSON");
    if (!doc.is_object()) fail(name, "the manifest must be a JSON object");
    // Without this check, a misspelt "entries" would load as a file with no entries.
    for (const auto& [k, v] : doc.items()) {
      if (k != "entries" && k != "tables") fail(name, "unknown field \"" + k + "\"");
    }
    if (auto it = doc.find("entries"); it != doc.end()) {
      if (!it->is_array()) fail(name, "\"entries\" must be an array");
      for (size_t i = 0; i < it->size(); ++i) pending.push_back(readEntry((*it)[i], name, i));
    }
    if (auto it = doc.find("tables"); it != doc.end()) {
      if (!it->is_array()) fail(name, "\"tables\" must be an array");
      for (const json& t : *it) {
        if (!t.is_object()) fail(name, "a table must be an object");
        Table table;
        table.sourceFile = name;
        table.name = stringField(t, "name", name + " table", true);
        auto s = t.find("sheets");
        if (s == t.end() || !s->is_array() || s->empty()) {
          fail(name + " table " + table.name, "\"sheets\" must be a non-empty array");
        }
        // Only the type is checked here; finish() checks that the ids exist, as their entries may
        // not have been read yet.
        for (const json& id : *s) {
          if (!id.is_string()) fail(name + " table " + table.name, "sheet ids must be strings");
          table.sheets.push_back(id.get<std::string>());
        }
        tables.push_back(std::move(table));
      }
    }
  }

  static PendingEntry readEntry(const json& o, const std::string& file, size_t index) {
    // Messages count entries from 1 until the id is known, then use the id.
    std::string where = file + " entry " + std::to_string(index + 1);
    if (!o.is_object()) fail(where, "an entry must be an object");
    PendingEntry p;
    Entry& e = p.entry;
    e.sourceFile = file;
    e.id = stringField(o, "id", where, true);
    where = file + " entry \"" + e.id + "\"";
    e.painter = stringField(o, "painter", where, true);
    std::string key = stringField(o, "key", where, false);
    if (key.empty()) key = e.id;
    std::string filter = stringField(o, "filter", where, false);
    if (filter == "nearest") {
      e.filter = Filter::Nearest;
    } else if (filter.empty() || filter == "linear") {
      e.filter = Filter::Linear;
    } else {
      fail(where, "\"filter\" must be \"nearest\" or \"linear\"");
    }
    if (auto it = o.find("classes"); it != o.end()) {
      if (!it->is_object()) fail(where, "\"classes\" must be an object");
      e.perClass = true;
      // All three classes must be present, because variant() indexes the array without any test
      // for a missing one.
      for (AssetClass c : kAllClasses) {
        auto v = it->find(className(c));
        if (v == it->end()) fail(where, std::string("\"classes\" lacks \"") + className(c) + "\"");
        e.variants[static_cast<int>(c)] = readVariant(*v, key, c, where + " " + className(c));
      }
      for (const auto& [k, v] : it->items()) {
        if (k != "phone" && k != "regular" && k != "fullhd") fail(where, "unknown class \"" + k + "\"");
      }
    } else {
      // Regular has an empty suffix, so the key stays as it is. All three classes then share one
      // key and file, which finish() allows because the copies are equal.
      Variant v = readVariant(o, key, AssetClass::Regular, where);
      for (AssetClass c : kAllClasses) e.variants[static_cast<int>(c)] = v;
    }
    if (auto it = o.find("frames"); it != o.end()) {
      if (!it->is_array()) fail(where, "\"frames\" must be an array");
      for (const json& f : *it) e.frames.push_back(readNames(f, where));
    }
    p.framesFrom = stringField(o, "framesFrom", where, false);
    // Tests for the field itself, so an empty "frames" list also clashes with "framesFrom".
    if (!p.framesFrom.empty() && o.contains("frames")) fail(where, "give \"frames\" or \"framesFrom\", not both");
    if (auto it = o.find("sequences"); it != o.end()) {
      // Read in place: a copy of the JSON value would recurse as deep as the file nests.
      if (!it->is_array()) fail(where, "\"sequences\" must be an array");
      for (const json& s : *it) {
        if (!s.is_object()) fail(where, "a sequence must be an object");
        Sequence seq;
        seq.name = stringField(s, "name", where + " sequence", true);
        seq.start = intField(s, "start", where + " sequence " + seq.name, 1, std::nullopt);
        seq.count = intField(s, "count", where + " sequence " + seq.name, 1, 1);
        seq.time = intField(s, "time", where + " sequence " + seq.name, 0, 0);
        p.namedSequences.push_back(seq);
      }
    }
    // An entry with only "sequences" gets no default name; its frames are known through those
    // sequences.
    if (!o.contains("frames") && p.framesFrom.empty() && !o.contains("sequences")) e.frames.push_back({e.id});
    return p;
  }

  // Works in a fixed order: shared frames, then sequences, then uniqueness checks, then the move
  // into the manifest, and last the table names, which need the finished entries.
  static void finish(std::vector<PendingEntry>& pending, Manifest& m) {
    // Holds pointers into pending, so that vector must not grow or shrink while the map is in use.
    std::map<std::string, const PendingEntry*> byId;
    for (const PendingEntry& p : pending) {
      if (!byId.emplace(p.entry.id, &p).second) {
        fail(p.entry.sourceFile, "the id \"" + p.entry.id + "\" is used twice");
      }
    }
    for (PendingEntry& p : pending) {
      Entry& e = p.entry;
      std::string where = e.sourceFile + " entry \"" + e.id + "\"";
      if (!p.framesFrom.empty()) {
        auto it = byId.find(p.framesFrom);
        // The source must have no framesFrom of its own. That rules out chains and self-reference,
        // and means its list is already final whatever the order of the entries. Its named
        // sequences are not copied.
        if (it == byId.end() || !it->second->framesFrom.empty()) {
          fail(where, "\"framesFrom\" must name an entry that has its own frames");
        }
        e.frames = it->second->entry.frames;
      }
      // Names are shared by all classes, so the class with the fewest frames sets the limit: 12,
      // 12 and 10 give 10.
      int frameCap = e.variants[0].geometry.numFrames;
      for (const Variant& v : e.variants) frameCap = std::min(frameCap, v.geometry.numFrames);
      if (static_cast<int>(e.frames.size()) > frameCap) {
        fail(where, std::to_string(e.frames.size()) + " frames named but a class has only " +
                        std::to_string(frameCap));
      }
      // Each name becomes a one-frame still sequence. Two names on frame 3 give two records that
      // both start at 3.
      for (size_t i = 0; i < e.frames.size(); ++i) {
        for (const std::string& n : e.frames[i]) e.sequences.push_back({n, static_cast<int>(i) + 1, 1, 0});
      }
      for (const Sequence& seq : p.namedSequences) {
        // The last frame is start + count - 1: start 5 with count 4 ends at 8, which passes with a
        // limit of 8 and fails with 7.
        if (seq.start + seq.count - 1 > frameCap) fail(where, "sequence \"" + seq.name + "\" runs past the last frame");
        e.sequences.push_back(seq);
      }
      std::set<std::string> names;
      for (const Sequence& s : e.sequences) {
        if (!names.insert(s.name).second) fail(where, "the frame name \"" + s.name + "\" is used twice");
      }
    }
    // Keys and files are unique across entries; within one entry, classes may share a key only
    // when they share the file and its geometry.
    std::map<std::string, std::pair<const Entry*, const Variant*>> keys, files;
    for (const PendingEntry& p : pending) {
      const Entry& e = p.entry;
      for (const Variant& v : e.variants) {
        for (auto* index : {&keys, &files}) {
          const std::string& k = index == &keys ? v.key : v.file;
          // emplace() leaves an existing record alone, so "it" then points to the first user of
          // the key or file.
          auto [it, fresh] = index->emplace(k, std::make_pair(&e, &v));
          if (fresh) continue;
          const Variant& other = *it->second.second;
          // Key and file must both match. If two classes of one entry name the same file but take
          // their default keys, the suffixes differ and the file counts as used twice; they must
          // give the same key.
          bool same = it->second.first == &e && other.key == v.key && other.file == v.file &&
                      other.pixelScale == v.pixelScale && other.scale == v.scale &&
                      other.geometry.sheetContentWidth == v.geometry.sheetContentWidth &&
                      other.geometry.sheetContentHeight == v.geometry.sheetContentHeight &&
                      other.geometry.width == v.geometry.width && other.geometry.height == v.geometry.height;
          if (!same) {
            fail(e.sourceFile, std::string(index == &keys ? "the key \"" : "the file \"") + k +
                                   "\" is used by both \"" + it->second.first->id + "\" and \"" + e.id + "\"");
          }
        }
      }
    }
    std::set<std::string> tableNames;
    for (const Table& t : m.tables_) {
      if (!tableNames.insert(t.name).second) fail(t.sourceFile, "the table \"" + t.name + "\" is defined twice");
      std::set<std::string> names;
      for (const std::string& id : t.sheets) {
        auto it = byId.find(id);
        if (it == byId.end()) fail(t.sourceFile + " table " + t.name, "unknown sheet \"" + id + "\"");
      }
    }
    // Empties the pending entries, so the pointers in byId, keys and files must not be followed
    // after this. The ids and sheets were checked above for that reason.
    for (PendingEntry& p : pending) m.entries_.push_back(std::move(p.entry));
    for (const Table& t : m.tables_) {
      std::set<std::string> names;
      // sequenceTable() reads the manifest's entries, so this has to follow the move. A sheet
      // listed twice in a table is caught here too, as its names repeat.
      for (const SequenceRecord& r : m.sequenceTable(t.name)) {
        if (!names.insert(r.name).second) {
          fail(t.sourceFile + " table " + t.name, "the name \"" + r.name + "\" is on two of its sheets");
        }
      }
    }
  }
};

// The order of the documents sets the order of entries() and decides which fault is reported
// first. No documents at all give an empty manifest, not an error.
LoadResult parseManifest(const std::vector<std::pair<std::string, std::string>>& documents) {
  return ManifestBuilder::build(documents);
}

LoadResult loadManifest(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return {std::nullopt, folder + ": not a folder"};
  std::vector<fs::path> paths;
  for (const auto& de : fs::directory_iterator(folder, ec)) {
    // The comparison is case-sensitive, so a file ending in ".JSON" is passed over.
    if (de.path().extension() == ".json") paths.push_back(de.path());
  }
  // A folder that cannot be opened makes the loop run zero times, so this test must precede the
  // one for an empty list to give the true reason.
  if (ec) return {std::nullopt, folder + ": " + ec.message()};
  // Directory order is unspecified; sorting makes the merge order and the first reported fault
  // repeatable.
  std::sort(paths.begin(), paths.end());
  if (paths.empty()) return {std::nullopt, folder + ": no manifest files"};
  std::vector<std::pair<std::string, std::string>> docs;
  for (const fs::path& p : paths) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return {std::nullopt, p.string() + ": cannot be opened"};
    std::stringstream text;
    text << in.rdbuf();
    // Only the file name is kept, as the source name shown in messages. An empty file arrives as
    // empty text, which readDocument() reports as invalid JSON.
    docs.emplace_back(p.filename().string(), text.str());
  }
  return parseManifest(docs);
}

}  // namespace zembrio::assets
