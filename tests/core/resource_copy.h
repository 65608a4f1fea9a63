// A resource folder to break one file of: every file of the original is linked, so a case
// costs no copying, and a file is only ever replaced (unlinked first), never written through.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/files.h"

namespace zembrio::core::testing {

class ResourceCopy {
 public:
  explicit ResourceCopy(const std::filesystem::path& original) {
    namespace fs = std::filesystem;
    const fs::path from = fs::absolute(original);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
      const fs::path to = root() / fs::relative(entry.path(), from);
      if (entry.is_directory()) {
        fs::create_directories(to);
      } else {
        fs::create_symlink(entry.path(), to);
      }
    }
  }
  const std::filesystem::path& root() const { return folder_.path(); }
  std::filesystem::path path(const std::string& name) const { return root() / name; }

  void replace(const std::string& name, const std::string& text) const {
    std::filesystem::remove(path(name));
    std::ofstream(path(name), std::ios::binary) << text;
  }
  void remove(const std::string& name) const { std::filesystem::remove_all(path(name)); }
  std::string read(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The first `bytes` bytes of the file.
  void truncate(const std::string& name, size_t bytes) const { replace(name, read(name).substr(0, bytes)); }

 private:
  engine::TemporaryFolder folder_{"zembrio-res"};
};

}  // namespace zembrio::core::testing
