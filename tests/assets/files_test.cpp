// The resource folder the build made: every manifest image exists at exactly its pixel size.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "assets/manifest.h"

namespace zembrio::assets {
namespace {

// Width and height from a PNG's header; nothing when the file is not a PNG.
std::optional<std::pair<int, int>> pngSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char h[24] = {};
  if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return std::nullopt;
  static const unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(kSig, kSig + 8, h) || std::string(reinterpret_cast<char*>(h + 12), 4) != "IHDR") return std::nullopt;
  auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
  return std::make_pair(be(16), be(20));
}

TEST(ResourceFolder, EveryImageOfEveryClassHasItsExactSize) {
  LoadResult r = loadManifest(std::string(ZEMBRIO_RES_DIR) + "/manifest");
  ASSERT_TRUE(r.manifest) << r.error;
  int checked = 0;
  for (const Entry& e : r.manifest->entries()) {
    for (AssetClass c : kAllClasses) {
      const Variant& v = e.variant(c);
      auto size = pngSize(std::string(ZEMBRIO_RES_DIR) + "/" + v.file);
      ASSERT_TRUE(size) << e.id << " " << className(c) << ": " << v.file << " missing or not a PNG";
      EXPECT_EQ(size->first, v.fileWidth()) << v.file;
      EXPECT_EQ(size->second, v.fileHeight()) << v.file;
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace zembrio::assets
