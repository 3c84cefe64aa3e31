#pragma once
// The folders of the mode files, ModeRoot ("Mode") and ModeFolder ("DSP MODE" inside it), and the
// names of the mode files listed from ModeFolder.

#include <filesystem>
#include <string>
#include <vector>

struct ModeFolders {
  std::filesystem::path ModeRoot;
  std::filesystem::path ModeFolder;
  // The mode list's names (file names without ".Nddt"), in the order of its rows.
  std::vector<std::string> ModeFileNames;
};

// What decides where a program keeps its mode files: whether it was installed or unpacked into a
// folder of the user's own.
struct ProgramFolderFacts {
  bool ownedByUser = false;  // the running user owns the program's folder
  bool systemPlace = false;  // the folder lies under /usr (with /usr/local) or /opt
};

// Looks at the program's folder (symbolic links resolved) and at the running user.
ProgramFolderFacts InspectProgramFolder(const std::filesystem::path& programFolder);

// Only a program unpacked into a folder of the user's own keeps its mode files beside itself; an
// installed one (under /usr, /usr/local, /opt, or in any folder the user does not own) keeps them
// in the user's data folder, even when it could write beside itself (run as root, say).
bool KeepsModeFilesBesideProgram(const ProgramFolderFacts& facts);

// Sets both folders and creates those that do not exist yet: below the program's folder when it
// keeps them there and that folder can take them, else below the user's data folder. A folder that
// cannot be made at all is not reported: saving into it fails later with its own message.
void MakeModeFolders(ModeFolders& folders, const std::filesystem::path& programFolder,
                     const std::filesystem::path& userDataFolder);
