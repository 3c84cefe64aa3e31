#pragma once
// A table row's name in test listings and failure reports: its number, then the letters and digits of
// the text it tries, so a failing row is found by reading its name.

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

inline std::string RowName(std::size_t index, std::string_view text) {
  std::string name = std::to_string(index);
  for (const char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      name += c;
    } else if (name.back() != '_') {
      name += '_';
    }
  }
  while (name.back() == '_') name.pop_back();
  return name;
}
