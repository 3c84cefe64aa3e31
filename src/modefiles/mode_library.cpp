/*
 * Handles the file-system side of mode files: building a file's path from a folder and a name,
 * reading a file's bytes after type and size checks and passing them to DecodeModeFile, writing
 * through ReplaceFile, and listing and naming the mode files in a folder. Saving and loading chain
 * these steps with the encoding and checking in mode_file. A read failure becomes a report with
 * only its result set, so callers handle a single report type either way.
 */
#include "mode_library.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <system_error>

#include "safe_file.h"
#include "ui_text.h"

namespace {

namespace fs = std::filesystem;

ModeFileResult WriteFailure(const fs::path& path, const std::string& why) {
  return ModeFileFailure(ModeFileStatus::NotWritten,
                         FillText(UiText("Panel", "cannot write %1: %2"), {path.string(), why}));
}

ModeFileReport Refused(ModeFileResult result) {
  ModeFileReport report;
  report.result = std::move(result);
  return report;
}

std::string Folded(std::string_view text) {
  std::string folded(text);
  // std::tolower needs the byte cast to unsigned char. Each byte is folded on its own.
  for (char& ch : folded) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return folded;
}

}  // namespace

fs::path ModeFilePath(const fs::path& folder, std::string_view name) {
  return folder / (std::string(name) + std::string(ModeFileExtension));
}

ModeFileLines ReadModeFile(const fs::path& path) {
  const auto missing = [&path] {
    return ModeFileLines{
        ModeFileFailure(ModeFileStatus::Missing, FillText(UiText("Panel", "cannot open %1"), {path.string()})), {}};
  };
  std::error_code error;
  // A missing path and a path that is not a regular file are both reported as Missing; the error
  // code keeps the check from throwing.
  if (!fs::is_regular_file(path, error)) return missing();
  const auto size = fs::file_size(path, error);
  if (error) return missing();
  // The size is checked before any memory is reserved for the bytes.
  if (size > ModeFileSizeLimit)
    return {ModeFileFailure(ModeFileStatus::Damaged,
                            FillText(UiText("Panel", "%1 bytes, larger than any mode file"), {std::to_string(size)})),
            {}};
  std::ifstream file(path, std::ios::binary);
  if (!file) return missing();
  std::string bytes;
  bytes.resize(static_cast<std::size_t>(size));
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Keeps only the bytes actually read, in case the file became shorter since its size was taken.
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  // Only bad() means failure: a short read sets eof and fail but still leaves usable bytes.
  if (file.bad()) return missing();
  return DecodeModeFile(bytes);
}

ModeFileResult WriteModeFile(const fs::path& path, std::string_view bytes) {
  // ReplaceFile returns an empty text on success, or the reason it could not write.
  const std::string why = ReplaceFile(path, bytes);
  if (!why.empty()) return WriteFailure(path, why);
  // A default result has the status Ok.
  return {};
}

ModeFileResult SaveModeFile(const ParamImage& image, const fs::path& folder, std::string_view name) {
  return WriteModeFile(ModeFilePath(folder, name), EncodeModeFile(ModeFileContentOf(image.DeviceTable)));
}

ModeFileReport CheckModeFile(const fs::path& path) {
  const ModeFileLines read = ReadModeFile(path);
  return read.result.ok() ? CheckModeLines(read.lines) : Refused(read.result);
}

ModeFileReport LoadModeFile(ParamImage& image, const fs::path& folder, std::string_view name) {
  const ModeFileLines read = ReadModeFile(ModeFilePath(folder, name));
  return read.result.ok() ? ApplyModeLines(image, read.lines) : Refused(read.result);
}

std::vector<std::string> ListModeFiles(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  const std::string mask = Folded(ModeFileExtension);
  // Iteration stops at the first error and keeps the names found so far; a folder that cannot be
  // opened gives an empty list.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code ignored;
    if (!it->is_regular_file(ignored)) continue;
    std::string name = it->path().filename().string();
    // The extension may appear anywhere in the name, not only at its end, and its case is ignored.
    if (Folded(name).find(mask) != std::string::npos) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string fa = Folded(a), fb = Folded(b);
    // Names that differ only in case are ordered by exact comparison, so the order does not depend
    // on the folder's.
    return fa != fb ? fa < fb : a < b;
  });
  return names;
}

std::string StripModeExtension(std::string_view fileName) {
  // Step back to the first byte of the fifth character from the end; UTF-8 continuation bytes
  // belong to the character before them.
  std::size_t start = fileName.size();
  for (int characters = 0; characters < 5; ++characters) {
    // A name with fewer than five characters is returned unchanged.
    if (start == 0) return std::string(fileName);
    do --start;
    while (start > 0 && (static_cast<unsigned char>(fileName[start]) & 0xC0) == 0x80);
  }
  // The name is stripped only when the fifth character from the end is '.'; the four characters
  // after it are not checked. For example, "song.abcd" becomes "song".
  return std::string(fileName[start] == '.' ? fileName.substr(0, start) : fileName);
}
