/*
 * Tests saving and loading of mode files. SaveModeFile writes a ParamImage's device table to
 * folder/name.Nddt as exactly the bytes EncodeModeFile gives for that table. LoadModeFile reads
 * such a file back into the image and returns a report with status, message and parsed content.
 * The other cases pin how a missing folder, an absent or unreadable file and an oversized file are
 * reported, how ListModeFiles filters and sorts a folder, and where StripModeExtension cuts a file
 * name.
 */
#include "mode_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Table = DeviceTableCells;

// gtest builds a new fixture for each test, so every test starts with a default-constructed image
// and its own folder.
class ModeLibraryTest : public ::testing::Test {
 protected:
  ParamImage image;

  TempFolder folder;
};

TEST_F(ModeLibraryTest, SaveWritesTheImageAndLoadReadsItBack) {
  // Each used cell of channels 0 to 8 gets c * 256 + j, so cells hold different values and a
  // misplaced one shows. For example, channel 2 column 3 holds 515.
  for (int c = 0; c <= 8; ++c)
    for (int j = 0; j <= ModeLastColumn(c); ++j) image.DeviceTable[c][j] = c * 256 + j;
  const Table saved = image.DeviceTable;
  ASSERT_TRUE(SaveModeFile(image, folder.path(), "Live set").ok());
  // The file must hold nothing beyond the encoded table: no header and no padding added by the
  // save.
  EXPECT_EQ(ReadBytes(folder / "Live set.Nddt"), EncodeModeFile(ModeFileContentOf(saved)));

  // The image is cleared so that every value compared below must come from the file.
  image = {};
  const ModeFileReport report = LoadModeFile(image, folder.path(), "Live set");
  ASSERT_TRUE(report.result.ok()) << report.result.detail;
  EXPECT_EQ(image.DeviceTable, saved);
  EXPECT_EQ(report.content.values.size(), 513u);
}

TEST_F(ModeLibraryTest, SaveReplacesAnExistingFileAndLeavesNothingElse) {
  // The old file is far longer than the new content, so matching the exact bytes proves the save
  // truncates rather than overwriting in place.
  WriteBytes(folder / "a.b.Nddt", std::string(20000, 'x'));
  ASSERT_TRUE(SaveModeFile(image, folder.path(), "a.b").ok());
  EXPECT_EQ(ReadBytes(folder / "a.b.Nddt"), EncodeModeFile(ModeFileContentOf(Table{})));
  // Exactly one entry may remain in the folder, so the save leaves no temporary or extra file
  // beside the result.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST_F(ModeLibraryTest, SaveIntoAMissingFolderReportsIt) {
  const ModeFileResult result = SaveModeFile(image, folder / "no such folder", "x");
  EXPECT_EQ(result.status, ModeFileStatus::NotWritten);
  // The message must contain the folder's path text.
  EXPECT_NE(result.message.find("no such folder"), std::string::npos) << result.message;
}

TEST_F(ModeLibraryTest, FilesThatCannotBeReadAreMissing) {
  fs::create_directory(folder / "dir.Nddt");
  WriteBytes(folder / "x.Nddt1", EncodeModeFile(ModeFileContentOf(Table{})));
  image.DeviceTable[0][0] = 42;
  // Each name fails in its own way: no file at all, a directory named dir.Nddt, and then x.Nddt1
  // and x, which look for x.Nddt1.Nddt and x.Nddt while only x.Nddt1 exists.
  for (const char* name : {"nothing here", "dir", "x.Nddt1", "x"}) {
    const ModeFileReport report = LoadModeFile(image, folder.path(), name);
    EXPECT_EQ(report.result.status, ModeFileStatus::Missing) << name;
    EXPECT_EQ(report.result.message, "文件不存在") << name;
  }
  // A failed load must leave the image untouched.
  EXPECT_EQ(image.DeviceTable[0][0], 42);
}

TEST_F(ModeLibraryTest, AnOversizedFileIsRefusedUnread) {
  WriteBytes(folder / "huge.Nddt", "");
  // Growing an empty file to one byte over ModeFileSizeLimit writes no data, yet the load must
  // still report Damaged.
  fs::resize_file(folder / "huge.Nddt", ModeFileSizeLimit + 1);
  const ModeFileReport report = LoadModeFile(image, folder.path(), "huge");
  EXPECT_EQ(report.result.status, ModeFileStatus::Damaged);
  EXPECT_EQ(report.result.message, "数据文件损坏!");
}

TEST_F(ModeLibraryTest, ListingTakesTheMaskAndSortsWithoutLetterCase) {
  for (const char* name : {"b.Nddt", "A.nddt", "c.Nddt1", "Z.NDDT.bak", "x.txt", "Nddt", "a.Nddt", "~b.partial"})
    WriteBytes(folder / name, "");
  fs::create_directory(folder / "d.Nddt");
  // Only files whose names contain .Nddt in any letter case are kept, including c.Nddt1 and
  // Z.NDDT.bak, while Nddt, x.txt, ~b.partial and the directory d.Nddt are dropped. A.nddt and
  // a.Nddt differ only in case and must still come out in this fixed order.
  EXPECT_EQ(ListModeFiles(folder.path()),
            (std::vector<std::string>{"A.nddt", "a.Nddt", "b.Nddt", "c.Nddt1", "Z.NDDT.bak"}));
  // A missing folder gives an empty list rather than an error.
  EXPECT_TRUE(ListModeFiles(folder / "missing").empty());
}

TEST(StripModeExtensionTest, CutsAtADotFiveCharactersFromTheEnd) {
  const struct {
    const char* file;
    const char* name;
  } cases[] = {
      {"Live.Nddt", "Live"}, {"a.b.Nddt", "a.b"},   {"x.Nddt1", "x.Nddt1"},
      {".Nddt", ""},         {"Nddt", "Nddt"},      {"", ""},
      {"ab.xyzw", "ab"},     {"名字.Nddt", "名字"}, {"a.é123", "a"},
      {"ab.c", "ab.c"},
  };
  // The cut happens only when the fifth character from the end is a dot, and characters are
  // counted rather than bytes. In a.é123 the two-byte é counts as one character, so the dot is
  // fifth from the end and the result is a. Four-character names such as Nddt and ab.c are too
  // short to cut.
  for (const auto& c : cases) EXPECT_EQ(StripModeExtension(c.file), c.name) << c.file;
}

}  // namespace
