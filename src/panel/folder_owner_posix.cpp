/*
 * Compares the folder's stat uid with the effective uid; stat failure gives false.
 */
#include "folder_owner.h"

#include <sys/stat.h>
#include <unistd.h>

bool OwnedByRunningUser(const std::filesystem::path& folder) {
  struct stat info {};
  return stat(folder.c_str(), &info) == 0 && info.st_uid == geteuid();
}
