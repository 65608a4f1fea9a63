// Every image sheet of the game for the device's asset class, and the frame-sequence tables
// built from the asset manifest, so that sprites pick their looks by name.
//
//   SpriteSheets sheets(resources, manifest, assets::AssetClass::Regular, false);
//   auto truck = group->newSprite(sheets.sheet("truckSheet"), sheets.sequences("truckSequenceData"));
//   truck->setSequence("redup");
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/manifest.h"
#include "engine/display.h"
#include "engine/resources.h"

namespace zembrio::board {

class SpriteSheets {
 public:
  // `altCut`: the regular class's second cutting of the tile sheets (non-Apple screens 1600
  // pixels wide).
  SpriteSheets(engine::Resources& resources, const assets::Manifest& manifest, assets::AssetClass assetClass,
               bool altCut);

  // Loads every sheet of the manifest; an error names the first file that cannot be read.
  std::string loadAll();
  // The sheet of that manifest id, loaded on first use; null when unknown or unreadable.
  std::shared_ptr<engine::ImageSheet> sheet(const std::string& id);
  // A sequence table of the manifest with every sequence bound to its sheet; empty if unknown.
  const std::vector<engine::SequenceData>& sequences(const std::string& table);
  // The file of a single image of the manifest for this class (`files` key lookup by id).
  std::string imageFile(const std::string& id) const;
  // A sprite of one table, showing `sequence`.
  engine::Handle<engine::Sprite> newSprite(engine::Group& parent, const std::string& table,
                                           const std::string& sequence);
  // The same, named, at (x, y) and one scale on both axes.
  engine::Handle<engine::Sprite> newSprite(engine::Group& parent, const std::string& table,
                                           const std::string& sequence, const std::string& name, float x,
                                           float y, float scale);
  assets::AssetClass assetClass() const { return class_; }
  const assets::Manifest& manifest() const { return manifest_; }

 private:
  engine::Resources& resources_;
  const assets::Manifest& manifest_;
  assets::AssetClass class_;
  bool altCut_;
  std::map<std::string, std::shared_ptr<engine::ImageSheet>> sheets_;
  std::map<std::string, std::vector<engine::SequenceData>> tables_;
};

}  // namespace zembrio::board
