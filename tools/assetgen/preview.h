#pragma once

#include <string>

#include "assets/manifest.h"

namespace zembrio::assetgen {

// Writes a sample board made of the regular-class board sheets to `path`.
bool writePreview(const assets::Manifest& m, const std::string& path, std::string& error);

}  // namespace zembrio::assetgen
