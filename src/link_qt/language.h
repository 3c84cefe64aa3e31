#pragma once
// The language of every text the programs show to people: "Original" (the texts as written in the
// code, Chinese and English mixed), English or Simplified Chinese. The catalogues are built from
// translations/*.ts and embedded; choosing one installs it for the Qt layer (which sends every widget
// QEvent::LanguageChange) and attaches it to the plain layers' texts (ui_text.h).

#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ui_text.h"

enum class Language { Original, English, Chinese };
inline constexpr std::array<Language, 3> Languages{Language::Original, Language::English, Language::Chinese};

// The code on the command line and in the settings: "original", "en", "zh_CN".
const char* LanguageCode(Language language);
std::optional<Language> LanguageOfCode(std::string_view code);
// The language's name in that language: "Original", "English", "简体中文".
QString LanguageName(Language language);

// Shows every text in the language from now on. Needs the application object.
void UseLanguage(Language language);
Language CurrentLanguage();

// The language remembered under SettingsKey of a default QSettings; Original when none or an unknown one is.
Language SavedLanguage();
void SaveLanguage(Language language);
inline constexpr char LanguageSettingsKey[] = "ui/language";
// The language's catalogue as an object of its own, installed nowhere: for texts in a language other
// than the one shown (a client that asks for another). Null for Original, or when it cannot be read.
std::unique_ptr<TextCatalogue> LanguageCatalogue(Language language);

// The language a start shows: the one the code names (--language), or else the one remembered.
Language StartLanguage(std::string_view code);

// The context of the texts the window and its dialogs show, in the catalogues.
inline constexpr char PanelContext[] = "Panel";

// A text of the plain layers or the window's tables in the current language.
QString Tr(const char* context, const std::string& text);
// Whether the catalogues translate the text: an original text, not a number, a name or a translation.
bool IsCatalogueText(const char* context, const QString& text);
