/*
 * Writes a file through a flushed temporary beside it and a final rename, and removes the
 * temporary when any later step fails.
 */
#include "safe_file.h"

#include <fstream>

#include "flush_to_disk.h"
#include "ui_text.h"

namespace fs = std::filesystem;

fs::path PartialFilePath(const fs::path& file) {
  // For settings/mode.json this gives settings/~mode.partial; the extension is dropped.
  return file.parent_path() / ("~" + file.stem().string() + ".partial");
}

void RenameOver(const fs::path& from, const fs::path& to, std::error_code& error) { fs::rename(from, to, error); }

std::string ReplaceFile(const fs::path& file, std::string_view bytes, RenameStep rename) {
  const fs::path partial = PartialFilePath(file);
  const auto failed = [&](std::string why) {
    std::error_code ignored;
    fs::remove(partial, ignored);
    return why;
  };
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    // The temporary could not be opened, so there is nothing to remove.
    if (!out) return UiText("Panel", "the file cannot be created");
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the stream, so a write error may show only here; the check therefore follows
    // the close.
    out.close();
    if (!out) return failed(UiText("Panel", "the file cannot be written"));
  }
  if (!FlushFileToDisk(partial)) return failed(UiText("Panel", "the file cannot be flushed to disk"));
  std::error_code error;
  rename(partial, file, error);
  if (error) return failed(error.message());
  return {};
}
