/*
 * Turns manifest entries into image sheets and sequence tables, and makes sprites from them.
 * Sheets and tables are built on first request and kept in two maps, so later sprites share them.
 * A request for a sprite looks up its table, which in turn pulls in the sheet of each sequence.
 * loadAll can be run beforehand to load the sheets up front and learn of unreadable images early.
 */
#include "board/sprite_sheets.h"

namespace zembrio::board {

// Loads nothing yet. The resources and the manifest are held by reference and must outlive this
// object.
SpriteSheets::SpriteSheets(engine::Resources& resources, const assets::Manifest& manifest,
                           assets::AssetClass assetClass, bool altCut)
    : resources_(resources), manifest_(manifest), class_(assetClass), altCut_(altCut) {}

// An unknown id returns null without being stored, while the result of a load is stored whatever
// it is, so a failed load is not tried again.
std::shared_ptr<engine::ImageSheet> SpriteSheets::sheet(const std::string& id) {
  if (auto it = sheets_.find(id); it != sheets_.end()) return it->second;
  const assets::Entry* entry = manifest_.find(id);
  if (!entry) return nullptr;
  const assets::Variant& v = entry->variant(class_);
  assets::Geometry g = v.geometry;
  // The second cutting replaces only the frame size and border; the frame count and the sheet's
  // content size stay those of the variant.
  if (altCut_ && v.altCut) {
    g.width = v.altCut->width;
    g.height = v.altCut->height;
    g.border = v.altCut->border;
  }
  engine::SheetGeometry geometry{g.width, g.height, g.numFrames, g.sheetContentWidth, g.sheetContentHeight,
                                 g.border};
  auto filter = entry->filter == assets::Filter::Nearest ? engine::Filter::nearest : engine::Filter::linear;
  auto loaded = resources_.imageSheet(v.file, geometry, filter);
  sheets_[id] = loaded;
  return loaded;
}

// Hands over the whole list of files for preloading first, then makes the sheets one by one. It
// stops at the first fault, keeping the sheets made so far; an empty string means success.
std::string SpriteSheets::loadAll() {
  std::vector<std::pair<std::string, engine::Filter>> files;
  for (const assets::Entry& entry : manifest_.entries()) {
    if (entry.frames.empty()) continue;
    files.emplace_back(entry.variant(class_).file, entry.filter == assets::Filter::Nearest
                                                       ? engine::Filter::nearest
                                                       : engine::Filter::linear);
  }
  resources_.preloadImages(files);
  for (const assets::Entry& entry : manifest_.entries()) {
    if (entry.frames.empty()) continue;  // single images load where they are shown
    // An unreadable image still makes a sheet, one without a texture: that is a fault too.
    if (auto loaded = sheet(entry.id); !loaded || !loaded->texture())
      return "cannot read the image " + entry.variant(class_).file + " (sheet " + entry.id + ")";
  }
  return {};
}

const std::vector<engine::SequenceData>& SpriteSheets::sequences(const std::string& table) {
  if (auto it = tables_.find(table); it != tables_.end()) return it->second;
  std::vector<engine::SequenceData> out;
  for (const assets::SequenceRecord& r : manifest_.sequenceTable(table)) {
    out.push_back(
        {.name = r.name, .sheet = sheet(r.sheet), .start = r.start, .count = r.count, .time = r.time});
  }
  // References into a std::map stay valid when other tables are added, so callers may hold on to
  // the returned one.
  return tables_[table] = std::move(out);
}

// An unknown id gives an empty string.
std::string SpriteSheets::imageFile(const std::string& id) const {
  const assets::Entry* entry = manifest_.find(id);
  return entry ? entry->variant(class_).file : std::string();
}

engine::Handle<engine::Sprite> SpriteSheets::newSprite(engine::Group& parent, const std::string& table,
                                                       const std::string& sequence) {
  // The sprite needs a starting sheet: that of the asked sequence, or the table's first when the
  // name is not found or has no sheet. With an empty table it stays null. All sequences are passed
  // along, so the look can later be switched by name.
  const auto& seqs = sequences(table);
  std::shared_ptr<engine::ImageSheet> first;
  for (const auto& s : seqs) {
    if (s.name == sequence) first = s.sheet;
  }
  if (!first && !seqs.empty()) first = seqs.front().sheet;
  auto sprite = parent.newSprite(first, seqs);
  sprite->setSequence(sequence);
  return sprite;
}

engine::Handle<engine::Sprite> SpriteSheets::newSprite(engine::Group& parent, const std::string& table,
                                                       const std::string& sequence, const std::string& name,
                                                       float x, float y, float scale) {
  auto sprite = newSprite(parent, table, sequence);
  sprite->name = name;
  sprite->x = x;
  sprite->y = y;
  sprite->xScale = sprite->yScale = scale;
  return sprite;
}

}  // namespace zembrio::board
