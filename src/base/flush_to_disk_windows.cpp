/*
 * Windows flush: opens the existing file with write access and asks the system to flush its
 * buffers to the disk.
 */
#include "flush_to_disk.h"

#include <windows.h>

bool FlushFileToDisk(const std::filesystem::path& file) {
  // FlushFileBuffers needs a handle that may write.
  const HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  const bool flushed = FlushFileBuffers(handle) != 0;
  // The close is checked too, so true needs both the flush and the close to succeed.
  return CloseHandle(handle) != 0 && flushed;
}
