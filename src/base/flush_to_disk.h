#pragma once
// Flushing a file's contents from the system's caches to the disk, so that a rename made after it
// cannot reach the disk before the contents do: each system has its own call for it
// (flush_to_disk_posix.cpp, flush_to_disk_windows.cpp).

#include <filesystem>

// False when the file cannot be opened for writing or the flush fails.
bool FlushFileToDisk(const std::filesystem::path& file);
