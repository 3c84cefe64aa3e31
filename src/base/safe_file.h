#pragma once
// Replacing a file so that whoever reads it next, after a crash or a power cut too, finds either the
// whole old contents or the whole new ones: the bytes go to a temporary file in the same folder
// ("~NAME.partial" for NAME.EXT, which no mode-file mask matches), are flushed to disk, and the
// temporary is renamed over the file. When a step fails the temporary is removed and the old file
// stays as it was.

#include <filesystem>
#include <string>
#include <string_view>

// The temporary that ReplaceFile writes before it renames it over file.
std::filesystem::path PartialFilePath(const std::filesystem::path& file);

// The last step, the rename, passed in so that a test can stop the writer just before it.
using RenameStep = void (*)(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& error);
void RenameOver(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& error);

// Empty when the file now holds the bytes; otherwise why not, in a few words for the user.
std::string ReplaceFile(const std::filesystem::path& file, std::string_view bytes, RenameStep rename = RenameOver);
