#include "flush_to_disk.h"

#include <fcntl.h>
#include <unistd.h>

bool FlushFileToDisk(const std::filesystem::path& file) {
  // fsync flushes the file itself, whichever descriptor it is called on.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool flushed = ::fsync(fd) == 0;
  return ::close(fd) == 0 && flushed;
}
