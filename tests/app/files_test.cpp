/*
 * Checks the name rules, the atomic writes and the start-up folder checks of the file layer, all
 * inside temporary folders. Reads and writes answer with a FileResult whose status tells a missing
 * file from a bad name or an I/O fault. The document tests look at saved files straight from disk
 * where the old and new contents matter. The folder helpers answer with an empty string when all
 * is well and with a message otherwise.
 */
#include "engine/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace zembrio::engine {
namespace {

namespace fs = std::filesystem;

struct NameCase {
  const char* name;
  bool safe;
};

TEST(FileNames, OnlyRelativeNamesInsideTheirFolderAreAccepted) {
  // Two dots count only as a whole path part: "images/a..b.png" passes, while "future3/.." is
  // refused although it would not leave the root.
  const NameCase cases[] = {
      {"logistics.dat", true},
      {"hoverboard/level281.json", true},
      {"images/a..b.png", true},
      {"./records.dat", true},
      {"", false},
      {"/etc/passwd", false},
      {"..", false},
      {"../logistics.dat", false},
      {"outbox/../../secret", false},
      {"future3/..", false},
  };
  for (const NameCase& c : cases) EXPECT_EQ(Files::isSafeName(c.name), c.safe) << c.name;
  // The explicit length keeps the NUL inside the name; without it the view would end after "a".
  EXPECT_FALSE(Files::isSafeName(std::string_view("a\0b", 3)));
}

class DocumentsTest : public ::testing::Test {
 protected:
  TemporaryFolder temp;
  // Neither folder is made here, so the first write has to create the whole path.
  Files files{temp.path() / "res", temp.path() / "docs" / "zembrio"};

  std::string onDisk(const std::string& name) {
    std::ifstream in(files.documentsDir() / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(DocumentsTest, WriteCreatesTheFolderAndReadGivesTheBytesBack) {
  // The 23 bytes are 17 for the object, then the newline, the NUL and four letters. Without the
  // count the string would stop at the NUL.
  std::string data("{\"version\":\"v28\"}\n\0tail", 23);
  ASSERT_TRUE(files.writeAtomic("outbox/mail.eml", data).ok());
  FileResult back = files.read(FileRoot::Documents, "outbox/mail.eml");
  ASSERT_TRUE(back.ok()) << back.error;
  EXPECT_EQ(back.text, data);
}

TEST_F(DocumentsTest, InterruptedWriteLeavesTheOldFileWhole) {
  ASSERT_TRUE(files.writeAtomic("logistics.dat", "old save").ok());
  // Returning false from the hook ends the write just before the new bytes would take the old
  // file's place.
  files.beforeReplace = [] { return false; };
  FileResult interrupted = files.writeAtomic("logistics.dat", "new save that never lands");
  EXPECT_FALSE(interrupted.ok());
  EXPECT_EQ(onDisk("logistics.dat"), "old save");

  files.beforeReplace = nullptr;
  ASSERT_TRUE(files.writeAtomic("logistics.dat", "next save").ok());
  EXPECT_EQ(onDisk("logistics.dat"), "next save");
}

TEST_F(DocumentsTest, KeepPreviousLeavesTheReplacedVersionBeside) {
  const std::string prev = Files::previousCopyName("logistics.dat");
  ASSERT_TRUE(files.writeAtomic("logistics.dat", "first", {.keepPrevious = true}).ok());
  // The first write replaced nothing, so there is no copy yet. After the third write the copy
  // holds "second": one earlier version is kept, not a history.
  EXPECT_FALSE(files.exists(FileRoot::Documents, prev));
  ASSERT_TRUE(files.writeAtomic("logistics.dat", "second", {.keepPrevious = true}).ok());
  ASSERT_TRUE(files.writeAtomic("logistics.dat", "third", {.keepPrevious = true}).ok());
  EXPECT_EQ(onDisk("logistics.dat"), "third");
  EXPECT_EQ(onDisk(prev), "second");
}

TEST_F(DocumentsTest, FailuresAreValuesThatTellNotFoundFromOtherFaults) {
  FileResult missing = files.read(FileRoot::Documents, "records.dat");
  EXPECT_EQ(missing.status, FileStatus::NotFound);
  EXPECT_NE(missing.error.find("records.dat"), std::string::npos);

  EXPECT_EQ(files.read(FileRoot::Resource, "../docs/zembrio/x").status, FileStatus::BadName);
  // Both bad names lead to this one file, the first as an absolute path and the second by climbing
  // out of docs/zembrio, so a single check covers them.
  const fs::path outside = temp.path() / "escaped";
  EXPECT_EQ(files.writeAtomic(outside.string(), "x").status, FileStatus::BadName);
  EXPECT_EQ(files.writeAtomic("../../escaped", "x").status, FileStatus::BadName);
  EXPECT_FALSE(fs::exists(outside));

  // Something of that name exists but is a folder, so reading it is a fault and not a missing
  // file.
  fs::create_directories(files.documentsDir() / "records.dat.d");
  EXPECT_EQ(files.read(FileRoot::Documents, "records.dat.d").status, FileStatus::IoError);
}

TEST(StartFolders, AResourceFolderMustExistAndHoldWhatTheGameNeeds) {
  TemporaryFolder temp;
  const std::vector<std::string> needs{"manifest/", "leveldata4.dat"};
  fs::path res = temp.path() / "res";
  EXPECT_NE(checkResourceFolder(res, needs).find("res\": no such folder"), std::string::npos);
  std::ofstream(temp.path() / "file") << "x";
  EXPECT_NE(checkResourceFolder(temp.path() / "file", needs).find("not a folder"), std::string::npos);
  fs::create_directories(res);
  // The trailing slash in "manifest/" asks for a folder, so a plain file of that name still counts
  // as lacking and both needs are listed.
  std::ofstream(res / "manifest") << "a file where a folder belongs";
  EXPECT_NE(checkResourceFolder(res, needs)
                .find("is not the game's resource folder: it lacks manifest/, leveldata4.dat"),
            std::string::npos)
      << checkResourceFolder(res, needs);
  fs::remove(res / "manifest");
  fs::create_directories(res / "manifest");
  EXPECT_NE(checkResourceFolder(res, needs).find("it lacks leveldata4.dat"), std::string::npos);
  // An empty file is enough: only its presence is checked.
  std::ofstream(res / "leveldata4.dat") << "";
  EXPECT_EQ(checkResourceFolder(res, needs), "");
  EXPECT_EQ(checkResourceFolder(temp.path() / "none", {}).find("no such folder") != std::string::npos, true);
}

TEST(StartFolders, TheDocumentsFolderIsMadeOrItsFaultNamed) {
  TemporaryFolder temp;
  EXPECT_EQ(makeDocumentsFolder(temp.path() / "a" / "b"), "");
  EXPECT_TRUE(fs::is_directory(temp.path() / "a" / "b"));
  EXPECT_EQ(makeDocumentsFolder(temp.path() / "a" / "b"), "") << "a folder that stands is fine";
  std::ofstream(temp.path() / "save") << "x";
  EXPECT_NE(makeDocumentsFolder(temp.path() / "save").find("is a file, not a folder"), std::string::npos);
  // The parent is a plain file, so no folder can be made beneath it.
  EXPECT_NE(makeDocumentsFolder(temp.path() / "save" / "inner").find("cannot make the folder"),
            std::string::npos);
}

}  // namespace
}  // namespace zembrio::engine
