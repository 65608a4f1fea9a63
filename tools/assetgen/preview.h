#pragma once

#include <string>

#include "assets/manifest.h"

namespace zembrio::assetgen {

// Writes a sample board made of the regular-class board sheets to `path`; `hoverWorld` takes the
// hover world's ground, trees, background and the hoverboard.
bool writePreview(const assets::Manifest& m, const std::string& path, bool hoverWorld, std::string& error);

}  // namespace zembrio::assetgen
