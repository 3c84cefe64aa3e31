// Any bytes as the name a user types for a mode file. A name the check takes must make a path that
// is a file directly inside the mode folder, named as typed with the extension after it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "mode_library.h"
#include "mode_name.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view name(reinterpret_cast<const char*>(data), size);
  if (name.empty() || !ModeNameRefusal(name).empty()) return 0;

  if (name.size() > ModeNameByteLimit) std::abort();
  for (const char c : name)
    if (static_cast<unsigned char>(c) < 0x20 || c == '/' || c == '\\' || c == ':' || c == '\0') std::abort();
  const std::filesystem::path folder = "modes";
  const std::filesystem::path path = ModeFilePath(folder, name);
  if (path.parent_path() != folder) std::abort();
  if (StripModeExtension(path.filename().string()) != name) std::abort();
  return 0;
}
