/*
 * Turns relative names into paths under one of two folders and reads, replaces or deletes the
 * files there, reporting failure through return values. The member functions get their paths from
 * resolve(), whose empty result means the name was refused, and check for it before touching the
 * disk. writeAtomic builds the new content in a temporary file beside the target and swaps it in
 * by rename, so its steps depend on their order. The free functions check or create the folders
 * themselves, and TemporaryFolder owns a scratch folder for its lifetime.
 */
#include "engine/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/printable.h"

namespace zembrio::engine {
namespace fs = std::filesystem;

namespace {

FileResult failure(FileStatus status, std::string message) {
  FileResult result;
  result.status = status;
  result.error = std::move(message);
  return result;
}

std::string systemError(int err) { return std::error_code(err, std::generic_category()).message(); }

// write() may take only part of the data, so the loop drops what was accepted and goes on: 10
// bytes with 4 taken leaves 6 for the next call.
bool writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      // A signal arrived before any byte was written, so the same data is tried again.
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// A rename is durable only once the folder entry itself reaches the disk.
void syncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Best effort: the rename has already happened, so a failure here is not reported.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool keepPreviousCopy(const fs::path& target, const fs::path& copy) {
  std::error_code ec;
  // On a first save there is nothing to keep, which counts as success.
  if (!fs::exists(target, ec)) return true;
  // A hard link cannot be made over an existing name, so the older copy goes first. The new link
  // keeps the old content alive once the target's name is replaced.
  fs::remove(copy, ec);
  fs::create_hard_link(target, copy, ec);
  if (!ec) return true;
  // Some file systems have no hard links; a copy does the same job.
  ec.clear();
  fs::copy_file(target, copy, fs::copy_options::overwrite_existing, ec);
  return !ec;
}

// mkstemp and mkdtemp fill in the X's in place.
std::vector<char> writableTemplate(const std::string& pattern) {
  std::vector<char> buffer(pattern.begin(), pattern.end());
  // The string's iterators leave out the terminator that the C functions need.
  buffer.push_back('\0');
  return buffer;
}

}  // namespace

std::string checkResourceFolder(const fs::path& dir, const std::vector<std::string>& required) {
  std::error_code ec;
  if (!fs::exists(dir, ec)) return inQuotes(dir.string()) + ": no such folder";
  if (!fs::is_directory(dir, ec)) return inQuotes(dir.string()) + ": not a folder";
  std::string missing;
  for (const std::string& entry : required) {
    bool folder = entry.ends_with('/');
    fs::path path = dir / entry;
    bool present = folder ? fs::is_directory(path, ec) : fs::is_regular_file(path, ec);
    // Gathers the lacking entries into one message: "a/" and "b" give "a/, b".
    if (!present) missing += (missing.empty() ? "" : ", ") + entry;
  }
  if (missing.empty()) return {};
  return inQuotes(dir.string()) + " is not the game's resource folder: it lacks " + missing;
}

std::string makeDocumentsFolder(const fs::path& dir) {
  std::error_code ec;
  if (fs::is_directory(dir, ec)) return {};
  if (fs::exists(dir, ec)) return inQuotes(dir.string()) + " is a file, not a folder";
  fs::create_directories(dir, ec);
  if (ec) return "cannot make the folder " + inQuotes(dir.string()) + ": " + ec.message();
  if (!fs::is_directory(dir, ec)) return "cannot make the folder " + inQuotes(dir.string());
  return {};
}

Files::Files(fs::path resourceDir, fs::path documentsDir)
    : resourceDir_(std::move(resourceDir)), documentsDir_(std::move(documentsDir)) {}

bool Files::isSafeName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  // Compares whole components, so "a/../b" is refused while "a..b" passes. After the last
  // component start becomes size + 1, which ends the loop; a trailing slash yields one last empty
  // component.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    if (name.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string Files::previousCopyName(std::string_view name) { return std::string(name) + ".prev"; }

fs::path Files::resolve(FileRoot root, std::string_view name) const {
  if (!isSafeName(name)) return {};
  const fs::path& base = root == FileRoot::Resource ? resourceDir_ : documentsDir_;
  return base / fs::path(std::string(name));
}

bool Files::exists(FileRoot root, std::string_view name) const {
  fs::path path = resolve(root, name);
  std::error_code ec;
  // False for a folder as well as for a refused or missing name.
  return !path.empty() && fs::is_regular_file(path, ec);
}

FileResult Files::read(FileRoot root, std::string_view name) const {
  fs::path path = resolve(root, name);
  if (path.empty()) return failure(FileStatus::BadName, "refused file name " + inQuotes(name));
  std::error_code typeError;
  // Opening a folder for reading can succeed on POSIX systems, so it is ruled out before the
  // stream is made.
  if (fs::is_directory(path, typeError))
    return failure(FileStatus::IoError, inQuotes(name) + ": is a folder");
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    // Saved first, because the exists() check below may change errno.
    int err = errno;
    std::error_code ec;
    if (!fs::exists(path, ec)) return failure(FileStatus::NotFound, inQuotes(name) + ": no such file");
    return failure(FileStatus::IoError, inQuotes(name) + ": cannot open: " + systemError(err));
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return failure(FileStatus::IoError, inQuotes(name) + ": read failed");
  FileResult result;
  result.text = std::move(text).str();
  return result;
}

FileResult Files::writeAtomic(std::string_view name, std::string_view data, WriteOptions options) const {
  fs::path target = resolve(FileRoot::Documents, name);
  if (target.empty()) return failure(FileStatus::BadName, "refused file name " + inQuotes(name));
  fs::path folder = target.parent_path();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return failure(FileStatus::IoError, inQuotes(name) + ": cannot create its folder: " + ec.message());

  // The temporary file shares the target's folder because rename cannot cross file systems. For
  // "a.json" the pattern is ".a.json.XXXXXX".
  std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  std::vector<char> tempName = writableTemplate(pattern);
  int fd = ::mkstemp(tempName.data());
  if (fd < 0)
    return failure(FileStatus::IoError,
                   inQuotes(name) + ": cannot create a temporary file: " + systemError(errno));
  fs::path temp(tempName.data());
  auto abandon = [&](std::string why) {
    // Taken before close and unlink can overwrite it, so the message names the original failure.
    int err = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    return failure(FileStatus::IoError, inQuotes(name) + ": " + why + ": " + systemError(err));
  };
  ::fchmod(fd, 0644);
  if (!writeAll(fd, data)) return abandon("write failed");
  // The data must reach the disk before the rename; otherwise a crash could leave the new name
  // pointing at incomplete content.
  if (::fsync(fd) != 0) return abandon("flush failed");
  // This path does not use abandon(), which would close the descriptor a second time.
  if (::close(fd) != 0) {
    int err = errno;
    ::unlink(temp.c_str());
    return failure(FileStatus::IoError, inQuotes(name) + ": close failed: " + systemError(err));
  }

  // The temporary file stays on disk here, as it would after a crash.
  if (beforeReplace && !beforeReplace()) {
    return failure(FileStatus::IoError, inQuotes(name) + ": write interrupted before the file was replaced");
  }
  // Must come before the rename, while the target still holds the old content. If it fails, the
  // target is left as it was.
  if (options.keepPrevious && !keepPreviousCopy(target, resolve(FileRoot::Documents, previousCopyName(name)))) {
    ::unlink(temp.c_str());
    return failure(FileStatus::IoError, inQuotes(name) + ": cannot keep the previous copy");
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    int err = errno;
    ::unlink(temp.c_str());
    return failure(FileStatus::IoError, inQuotes(name) + ": cannot replace the file: " + systemError(err));
  }
  syncFolder(folder);
  return {};
}

bool Files::remove(std::string_view name) const {
  fs::path path = resolve(FileRoot::Documents, name);
  std::error_code ec;
  // fs::remove returns false for a missing file, so false covers a refused name, an absent file
  // and a failed deletion.
  return !path.empty() && fs::remove(path, ec);
}

TemporaryFolder::TemporaryFolder(std::string_view prefix) {
  std::error_code ec;
  fs::path base = fs::temp_directory_path(ec);
  if (ec) base = "/tmp";
  std::string pattern = (base / (std::string(prefix) + "-XXXXXX")).string();
  std::vector<char> name = writableTemplate(pattern);
  // On failure path_ stays empty, which the destructor takes to mean there is nothing to delete.
  if (::mkdtemp(name.data())) path_ = name.data();
}

TemporaryFolder::~TemporaryFolder() {
  if (path_.empty()) return;
  std::error_code ec;
  fs::remove_all(path_, ec);
}

}  // namespace zembrio::engine
