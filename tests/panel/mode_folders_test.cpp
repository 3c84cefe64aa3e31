/*
 * Tests where the mode folders are made. MakeModeFolders sets ModeRoot to base/Mode and ModeFolder
 * to base/Mode/DSP MODE and creates them. base is the program folder when
 * KeepsModeFilesBesideProgram allows it and creation works there, and the user's data folder
 * otherwise. InspectProgramFolder supplies the facts that rule reads: whether the user owns the
 * folder and whether it lies in a system place.
 */
#include "mode_folders.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class ModeFoldersTest : public ::testing::Test {
 protected:
  // A path where no folder can be made: below a plain file.
  fs::path Blocked() {
    // A plain file can hold no entries, so any path below it can never become a directory.
    const fs::path file = root() / "file";
    std::ofstream(file) << "not a folder";
    return file;
  }
  fs::path root() const { return temp.path().toStdString(); }

  QTemporaryDir temp;
  ModeFolders modeFolders;
};

TEST_F(ModeFoldersTest, MakesTheModeFoldersBesideTheProgramAndKeepsWhatIsThere) {
  const fs::path program = root() / "program";
  fs::create_directory(program);
  // The data folder is not used and must not even be created when the program folder takes the
  // mode folders.
  MakeModeFolders(modeFolders, program, root() / "data");
  EXPECT_EQ(modeFolders.ModeRoot, program / "Mode");
  EXPECT_EQ(modeFolders.ModeFolder, program / "Mode" / "DSP MODE");
  EXPECT_TRUE(fs::is_directory(modeFolders.ModeFolder));
  EXPECT_FALSE(fs::exists(root() / "data"));

  std::ofstream(modeFolders.ModeFolder / "Live.Nddt") << "kept";
  // A second call keeps the existing file and adds nothing, leaving one entry.
  MakeModeFolders(modeFolders, program, root() / "data");
  EXPECT_TRUE(fs::exists(modeFolders.ModeFolder / "Live.Nddt"));
  EXPECT_EQ(std::distance(fs::directory_iterator(modeFolders.ModeFolder), fs::directory_iterator()), 1);
}

TEST_F(ModeFoldersTest, AProgramFolderThatCannotTakeThemLeavesThemBelowTheUsersDataFolder) {
  const fs::path data = root() / "data";
  // The data folder does not exist yet, so the fallback must create its missing parents too.
  MakeModeFolders(modeFolders, Blocked(), data);
  EXPECT_EQ(modeFolders.ModeRoot, data / "Mode");
  EXPECT_EQ(modeFolders.ModeFolder, data / "Mode" / "DSP MODE");
  EXPECT_TRUE(fs::is_directory(modeFolders.ModeFolder));
}

TEST_F(ModeFoldersTest, AFolderThatCannotBeMadeAnywhereIsNotReported) {
  const fs::path blocked = Blocked();
  // When both places fail, no exception escapes. ModeFolder still names the program-based path,
  // blocked/Mode/DSP MODE, which does not exist.
  EXPECT_NO_THROW(MakeModeFolders(modeFolders, blocked, blocked / "data"));
  EXPECT_EQ(modeFolders.ModeFolder, blocked / "Mode" / "DSP MODE");
  EXPECT_FALSE(fs::is_directory(modeFolders.ModeFolder));
}

// The rule alone, for every kind of place: only a folder of the user's own outside the system's
// places keeps the mode files beside the program.
TEST(ModeFoldersRuleTest, OnlyAProgramUnpackedIntoTheUsersOwnFolderKeepsThemBesideItself) {
  const struct {
    const char* place;
    ProgramFolderFacts facts;
    bool beside;
  } cases[] = {
      {"unpacked into the user's home", {true, false}, true},
      {"installed under /usr, run by root", {true, true}, false},
      {"installed under /usr or /opt", {false, true}, false},
      {"a folder of another user", {false, false}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place);
    EXPECT_EQ(KeepsModeFilesBesideProgram(c.facts), c.beside);
  }
}

TEST_F(ModeFoldersTest, TheFactsComeFromTheFolderItsOwnerAndItsPlace) {
  const ProgramFolderFacts own = InspectProgramFolder(root());
  EXPECT_TRUE(own.ownedByUser);
  EXPECT_FALSE(own.systemPlace);
  // Both /usr and everything below it, and /opt, count as system places.
  for (const char* installed : {"/usr/bin", "/usr/local/bin", "/opt"}) {
    SCOPED_TRACE(installed);
    EXPECT_TRUE(InspectProgramFolder(installed).systemPlace);
  }
  // /usrx is not a system place, so matching goes by whole path components, not by string prefix.
  EXPECT_FALSE(InspectProgramFolder("/usrx").systemPlace);
  // A link into /usr is judged by where it leads.
  fs::create_directory_symlink("/usr/bin", root() / "bin");
  EXPECT_TRUE(InspectProgramFolder(root() / "bin").systemPlace);
}

// Root can write into /usr/bin; the mode folder must not land there all the same.
TEST_F(ModeFoldersTest, AnInstalledProgramKeepsThemBelowTheUsersDataFolderEvenWhereItCouldWrite) {
  const fs::path data = root() / "data";
  // Being able to write into the program folder does not matter; a system place always sends the
  // mode folders to the data folder, and /usr/bin/Mode must not appear.
  MakeModeFolders(modeFolders, "/usr/bin", data);
  EXPECT_EQ(modeFolders.ModeFolder, data / "Mode" / "DSP MODE");
  EXPECT_TRUE(fs::is_directory(modeFolders.ModeFolder));
  EXPECT_FALSE(fs::exists("/usr/bin/Mode"));
}

}  // namespace
