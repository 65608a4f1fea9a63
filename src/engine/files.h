#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zembrio::engine {

// The two folders the game may touch. Callers name files relative to one of them.
enum class FileRoot { Resource, Documents };

enum class FileStatus { Ok, NotFound, BadName, IoError };

struct FileResult {
  FileStatus status = FileStatus::Ok;
  std::string text;   // the file's bytes when status is Ok
  std::string error;  // what went wrong, naming the file, when it is not

  bool ok() const { return status == FileStatus::Ok; }
};

struct WriteOptions {
  // Keeps the replaced file under previousCopyName(name) so a reader can fall back
  // to the last good copy when the new one turns out unreadable.
  bool keepPrevious = false;
};

// Reads from the resource folder and reads and writes the documents folder. A name
// is a relative path that must stay inside its folder: absolute paths and ".."
// components are refused, so no file name from a save or a level can reach
// anything else on the disk.
class Files {
 public:
  Files(std::filesystem::path resourceDir, std::filesystem::path documentsDir);

  static bool isSafeName(std::string_view name);
  static std::string previousCopyName(std::string_view name);

  const std::filesystem::path& resourceDir() const { return resourceDir_; }
  const std::filesystem::path& documentsDir() const { return documentsDir_; }

  // Empty path when the name is refused.
  std::filesystem::path resolve(FileRoot root, std::string_view name) const;
  bool exists(FileRoot root, std::string_view name) const;

  FileResult read(FileRoot root, std::string_view name) const;

  // Writes into the documents folder (created on demand) so that a reader sees
  // either the old file or the new one whole, never a mix: temporary file in the
  // same folder, flush, fsync, rename, fsync of the folder.
  FileResult writeAtomic(std::string_view name, std::string_view data, WriteOptions options = {}) const;

  bool remove(std::string_view name) const;

  // Test hook: runs after the temporary file is complete and before it replaces the
  // target. Returning false stops the write there, as a crash would.
  std::function<bool()> beforeReplace;

 private:
  std::filesystem::path resourceDir_;
  std::filesystem::path documentsDir_;
};

// Empty when `dir` is a folder holding every one of `required` (a trailing '/' asks for a
// folder, else a file); otherwise what is wrong, naming the folder and what it lacks.
std::string checkResourceFolder(const std::filesystem::path& dir, const std::vector<std::string>& required);
// Makes the folder with its parents when it is missing. Empty when it stands; otherwise why not.
std::string makeDocumentsFolder(const std::filesystem::path& dir);

// A fresh folder under the system's temporary folder, removed with everything in it
// when the object goes. Headless runs keep their documents here.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(std::string_view prefix = "zembrio");
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  // Empty when the folder could not be made.
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace zembrio::engine
