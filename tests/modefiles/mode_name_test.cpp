/*
 * Tests which mode names are accepted and that an accepted name stays a file directly inside its
 * folder. ModeNameRefusal returns an empty string for an accepted name and a reason otherwise.
 * ModeFilePath then joins folder and name. A parameterized table covers accepted and refused
 * names, and a separate fixture saves a name of exactly ModeNameByteLimit bytes to a real folder.
 */
#include "mode_name.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "mode_library.h"
#include "temp_folder.h"

namespace {

// what labels the row and becomes the test's name; taken is the expected verdict.
struct NameCase {
  const char* what;
  std::string name;
  bool taken;
};

class ModeNameTest : public ::testing::TestWithParam<NameCase> {
 protected:
};

// A taken name must give a file directly inside the folder; a refused one must say why.
TEST_P(ModeNameTest, ANameIsTakenOnlyWhenItStaysAFileInsideTheFolder) {
  const NameCase& c = GetParam();
  const std::string refusal = ModeNameRefusal(c.name);
  // The refusal text is streamed, so a failing row shows the reason given.
  EXPECT_EQ(refusal.empty(), c.taken) << refusal;
  if (c.taken) {
    const std::filesystem::path folder = "/modes";
    // The check is on the path alone: the joined path's parent must be the folder itself, which
    // fails if the name adds a separator or climbs out.
    EXPECT_EQ(ModeFilePath(folder, c.name).parent_path(), folder);
  }
}

// Accepted names include a lone dot, surrounding blanks and CONCERT, which contains a device name
// without being one. Refused names include separators, "..", a double dot inside, a drive prefix,
// control bytes including DEL and the UTF-8 encoded C1 character, blanks only, one byte over the
// limit, and device names in any case even with an extension.
INSTANTIATE_TEST_SUITE_P(
    Names, ModeNameTest,
    ::testing::Values(NameCase{"plain", "Live", true}, NameCase{"inner dots", "Song.v1.2", true},
                      NameCase{"blanks inside and around", " Live set 2 ", true}, NameCase{"Chinese", "现场", true},
                      NameCase{"a dot alone", ".", true}, NameCase{"device name inside a longer name", "CONCERT", true},
                      NameCase{"longest", std::string(ModeNameByteLimit, 'a'), true}, NameCase{"slash", "a/b", false},
                      NameCase{"backslash", "a\\b", false}, NameCase{"parent", "..", false},
                      NameCase{"climbing", "../x", false}, NameCase{"double dot inside", "a..b", false},
                      NameCase{"absolute", "/etc/x", false}, NameCase{"drive", "C:x", false},
                      NameCase{"wildcard", "a*", false}, NameCase{"tab", "a\tb", false},
                      NameCase{"line feed", "a\nb", false}, NameCase{"delete", std::string("a\x7f"), false},
                      NameCase{"C1 control", "a\xc2\x85", false}, NameCase{"blanks only", "   ", false},
                      NameCase{"too long", std::string(ModeNameByteLimit + 1, 'a'), false},
                      NameCase{"device", "nul", false}, NameCase{"device with extension", "Com1.x", false}),
    [](const ::testing::TestParamInfo<NameCase>& row) {
      std::string id;
      // gtest test names allow only letters, digits and underscores, so every other byte becomes
      // '_'. For example, "inner dots" becomes inner_dots.
      for (char ch : std::string(row.param.what)) id += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return id;
    });

class ModeNameLimitTest : public ::testing::Test {
 protected:
  ParamImage image;
  TempFolder folder;
};

TEST_F(ModeNameLimitTest, TheLongestNameCanBeSavedAndItsSideFileMade) {
  // A name at the byte limit must survive a real save, not just the name check.
  const std::string name(ModeNameByteLimit, 'n');
  EXPECT_TRUE(SaveModeFile(image, folder.path(), name).ok());
  // The file must appear exactly at ModeFilePath, so the save and the path helper agree on the
  // file name.
  EXPECT_TRUE(std::filesystem::exists(ModeFilePath(folder.path(), name)));
}

}  // namespace
