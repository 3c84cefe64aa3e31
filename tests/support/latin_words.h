#pragma once
// The words of a text made of Latin letters, two or more in a row: what a text meant to be Chinese
// throughout may still hold of English.

#include <regex>
#include <set>
#include <string>

inline std::set<std::string> LatinWords(const std::string& text) {
  std::set<std::string> words;
  const std::regex word("[A-Za-z]{2,}");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it)
    words.insert(it->str());
  return words;
}
