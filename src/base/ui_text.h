#pragma once
// Texts meant for people. The plain layers keep them in their original wording and mark them so that
// lupdate collects them into the translation catalogues: UI_TEXT_NOOP(context, text) where a text is
// only named (the tables), UiText(context, text) where it is shown or composed. The window's layer
// attaches the catalogue of the language the user chose; without one (the plain build, the plain
// tests, the language "Original") every text stays exactly as written. What travels to the device or
// into files never goes through here.

#include <initializer_list>
#include <string>

#define UI_TEXT_NOOP(context, text) text

class TextCatalogue {
 public:
  virtual ~TextCatalogue() = default;
  // The text in the catalogue's language, or the text itself where the catalogue has none.
  virtual std::string Translate(const char* context, const char* text) const = 0;
};

// The catalogue texts are looked up in from now on; null detaches it. The caller keeps it alive
// while it is attached.
void AttachTextCatalogue(const TextCatalogue* catalogue);
// The catalogue attached now, or null.
const TextCatalogue* AttachedTextCatalogue();

// The text in the attached catalogue's language, as written without one.
std::string UiText(const char* context, const char* text);
inline std::string UiText(const char* context, const std::string& text) { return UiText(context, text.c_str()); }

// The text with "%1" .. "%9" replaced by the arguments in order; other marks stay as they are.
std::string FillText(const std::string& text, std::initializer_list<std::string> args);
