// Replacing a file: the new bytes arrive whole, no temporary stays behind, and a writer that fails or
// is killed between writing the temporary and renaming it leaves the old file as it was.
#include "safe_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

const std::string OldBytes = "old contents\n", NewBytes = "new contents, longer than the old\n";

std::vector<std::string> FolderNames(const TempFolder& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder.path()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class SafeFileTest : public ::testing::Test {
 protected:
  void SetUp() override { WriteBytes(file, OldBytes); }

  TempFolder folder;
  fs::path file = folder / "Live.Nddt";
};

TEST_F(SafeFileTest, ReplacesTheWholeFileAndLeavesNoTemporary) {
  EXPECT_EQ(ReplaceFile(file, NewBytes), "");
  EXPECT_EQ(ReadBytes(file), NewBytes);
  EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"Live.Nddt"});
  EXPECT_EQ(ReplaceFile(folder / "New.Nddt", OldBytes), "") << "a file that was not there";
  EXPECT_EQ(ReadBytes(folder / "New.Nddt"), OldBytes);
}

TEST_F(SafeFileTest, AWriterKilledBeforeTheRenameLeavesTheOldFile) {
  // The writer is a forked copy of this process, so it writes into this test's folder.
  GTEST_FLAG_SET(death_test_style, "fast");
  const auto killed = [](const fs::path&, const fs::path&, std::error_code&) { std::abort(); };
  EXPECT_DEATH(ReplaceFile(file, NewBytes, killed), "");
  EXPECT_EQ(ReadBytes(file), OldBytes);
  EXPECT_EQ(ReadBytes(PartialFilePath(file)), NewBytes) << "the writer got as far as the rename";
  EXPECT_EQ(PartialFilePath(file).parent_path(), file.parent_path()) << "the rename stays on one file system";

  // The next write takes the left-over temporary in its stride.
  EXPECT_EQ(ReplaceFile(file, NewBytes), "");
  EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"Live.Nddt"});
}

TEST_F(SafeFileTest, AFailedStepLeavesTheOldFileAndNoTemporary) {
  const auto refused = [](const fs::path&, const fs::path&, std::error_code& error) {
    error = std::make_error_code(std::errc::permission_denied);
  };
  EXPECT_EQ(ReplaceFile(file, NewBytes, refused), std::make_error_code(std::errc::permission_denied).message());
  EXPECT_EQ(ReadBytes(file), OldBytes);
  EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"Live.Nddt"});

  EXPECT_EQ(ReplaceFile(folder / "no-such-folder" / "x.Nddt", NewBytes), "the file cannot be created");
  EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"Live.Nddt"});
}

}  // namespace
