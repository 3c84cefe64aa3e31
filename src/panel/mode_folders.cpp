#include "mode_folders.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "folder_owner.h"

namespace {

namespace fs = std::filesystem;

// Where installed programs live.
const fs::path SystemPlaces[] = {"/usr", "/opt"};

bool IsWithin(const fs::path& path, const fs::path& folder) {
  const auto [end, rest] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return end == folder.end();
}

void SetBelow(ModeFolders& folders, const fs::path& folder) {
  folders.ModeRoot = folder / "Mode";
  folders.ModeFolder = folders.ModeRoot / "DSP MODE";
}

// Makes the mode folders below the current ModeRoot; true when a file can be written into them.
// The probe's name stays clear of the mode files' mask, so no list ever shows it.
bool MakeWritable(const ModeFolders& folders) {
  std::error_code error;
  fs::create_directories(folders.ModeFolder, error);
  if (!fs::is_directory(folders.ModeFolder, error)) return false;
  const fs::path probe = folders.ModeFolder / "~write-probe";
  const bool written = static_cast<bool>(std::ofstream(probe, std::ios::binary | std::ios::trunc));
  fs::remove(probe, error);
  return written;
}

}  // namespace

ProgramFolderFacts InspectProgramFolder(const fs::path& programFolder) {
  std::error_code error;
  fs::path folder = fs::weakly_canonical(programFolder, error);
  if (error) folder = programFolder;
  ProgramFolderFacts facts;
  facts.ownedByUser = OwnedByRunningUser(folder);
  facts.systemPlace = std::any_of(std::begin(SystemPlaces), std::end(SystemPlaces),
                                  [&folder](const fs::path& place) { return IsWithin(folder, place); });
  return facts;
}

bool KeepsModeFilesBesideProgram(const ProgramFolderFacts& facts) { return facts.ownedByUser && !facts.systemPlace; }

void MakeModeFolders(ModeFolders& folders, const fs::path& programFolder, const fs::path& userDataFolder) {
  const bool beside = KeepsModeFilesBesideProgram(InspectProgramFolder(programFolder));
  if (beside) {
    SetBelow(folders, programFolder);
    if (MakeWritable(folders)) return;
  }
  if (!userDataFolder.empty()) {
    SetBelow(folders, userDataFolder);
    if (MakeWritable(folders)) return;
  }
  // Made nowhere: the first choice stays, and saving into it says why.
  SetBelow(folders, beside || userDataFolder.empty() ? programFolder : userDataFolder);
}
