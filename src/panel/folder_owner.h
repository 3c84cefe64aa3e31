#pragma once
// Whether the running user owns a folder: each system keeps owners its own way
// (folder_owner_posix.cpp: the user id; folder_owner_windows.cpp: the owner's security identifier).

#include <filesystem>

// False as well when the folder cannot be looked at.
bool OwnedByRunningUser(const std::filesystem::path& folder);
