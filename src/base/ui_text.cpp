/*
 * Keeps the attached catalogue in one file-level pointer that UiText reads on each call; FillText
 * replaces numbered marks with its arguments.
 */
#include "ui_text.h"

#include <vector>

namespace {

const TextCatalogue* attached = nullptr;

constexpr int MaxArguments = 9;

}  // namespace

void AttachTextCatalogue(const TextCatalogue* catalogue) { attached = catalogue; }

const TextCatalogue* AttachedTextCatalogue() { return attached; }

std::string UiText(const char* context, const char* text) {
  return attached ? attached->Translate(context, text) : std::string(text);
}

std::string FillText(const std::string& text, std::initializer_list<std::string> args) {
  const std::vector<std::string> values(args);
  std::string filled;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    // Past the end next is '\0', which gives a negative n, so a trailing '%' is copied as it
    // stands.
    const int n = next - '0';
    // Only %1..%9 that have an argument are replaced: with two arguments, "%3" stays as written.
    if (text[i] == '%' && n >= 1 && n <= MaxArguments && static_cast<std::size_t>(n) <= values.size()) {
      filled += values[static_cast<std::size_t>(n - 1)];
      ++i;
    } else {
      filled += text[i];
    }
  }
  return filled;
}
