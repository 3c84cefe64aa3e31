/*
 * Keeps the chosen language in one process-wide state and installs its catalogues into Qt.
 * UseLanguage first removes the translators it installed before. It then loads Qt's own dialog
 * catalogue from the system and the embedded catalogue, and tells the plain layers whether a
 * catalogue is attached. A table indexed by the Language enum gives each language its code, name
 * and catalogue paths. LanguageCatalogue builds a separate translator, installed nowhere, for
 * lookups in another language. Settings store the language by its code.
 */
#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>
#include <memory>

#include "ui_text.h"

namespace {

struct CatalogueInfo {
  Language language;
  const char* code;
  const char* name;  // in the language itself
  const char* file;  // the embedded catalogue; empty: none
  const char* qt;    // Qt's own catalogue of the language (its dialogs' buttons and titles); empty: none
};

// InfoOf indexes this table by the enum's value, so the rows must follow Language's order:
// Chinese, value 2, is the third row.
constexpr std::array<CatalogueInfo, 3> Catalogues{{
    {Language::Original, "original", "Original", "", ""},
    {Language::English, "en", "English", ":/i18n/dsp-panel_en.qm", "qtbase_en"},
    {Language::Chinese, "zh_CN", "简体中文", ":/i18n/dsp-panel_zh_CN.qm", "qtbase_zh_CN"},
}};

const CatalogueInfo& InfoOf(Language language) { return Catalogues[static_cast<std::size_t>(language)]; }

// Looks texts up through QCoreApplication, so each call answers from whatever catalogues are
// installed at that moment.
class QtCatalogue : public TextCatalogue {
 public:
  std::string Translate(const char* context, const char* text) const override {
    return QCoreApplication::translate(context, text).toStdString();
  }
};

// Made once, on first use, by State. It owns the installed translators so they stay alive as long
// as the application holds them.
struct LanguageState {
  Language current = Language::Original;
  std::unique_ptr<QTranslator> translator;
  std::unique_ptr<QTranslator> qtTranslator;
  QtCatalogue catalogue;
};

// Qt's catalogue of the language from where the system keeps Qt's translations (Debian's
// qt6-translations-l10n); null when it is not installed, and Qt's dialogs stay in English.
std::unique_ptr<QTranslator> QtDialogsCatalogue(const CatalogueInfo& info) {
  // A language with no Qt catalogue name, as Original, installs nothing here.
  if (!*info.qt) return nullptr;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QString::fromLatin1(info.qt), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return nullptr;
  QCoreApplication::installTranslator(translator.get());
  return translator;
}

// A catalogue that looks texts up in its own translator, whatever language is installed.
class TranslatorCatalogue : public TextCatalogue {
 public:
  explicit TranslatorCatalogue(std::unique_ptr<QTranslator> translator) : translator_(std::move(translator)) {}
  std::string Translate(const char* context, const char* text) const override {
    const QString translated = translator_->translate(context, text);
    // QTranslator returns an empty string for a text it lacks; the original text is returned then.
    return translated.isEmpty() ? std::string(text) : translated.toStdString();
  }

 private:
  std::unique_ptr<QTranslator> translator_;
};

LanguageState& State() {
  static LanguageState state;
  return state;
}

}  // namespace

const char* LanguageCode(Language language) { return InfoOf(language).code; }

std::optional<Language> LanguageOfCode(std::string_view code) {
  for (const CatalogueInfo& info : Catalogues)
    if (code == info.code) return info.language;
  return std::nullopt;
}

QString LanguageName(Language language) { return QString::fromUtf8(InfoOf(language).name); }

void UseLanguage(Language language) {
  LanguageState& state = State();
  // Each previous translator is removed from the application before it is destroyed, so Qt never
  // keeps a pointer to a freed one.
  for (std::unique_ptr<QTranslator>* installed : {&state.translator, &state.qtTranslator}) {
    if (*installed) QCoreApplication::removeTranslator(installed->get());
    installed->reset();
  }
  state.current = language;
  const CatalogueInfo& info = InfoOf(language);
  // Qt asks the catalogue installed last first: ours, installed after Qt's, keeps its own wording of
  // the texts both translate (the command line's mistakes).
  state.qtTranslator = QtDialogsCatalogue(info);
  if (*info.file) {
    auto translator = std::make_unique<QTranslator>();
    // A catalogue that fails to load is dropped: the language still becomes current, but the plain
    // layers get no catalogue.
    if (translator->load(QString::fromUtf8(info.file))) {
      QCoreApplication::installTranslator(translator.get());
      state.translator = std::move(translator);
    }
  }
  // Only our embedded catalogue attaches one for the plain layers; Qt's dialog catalogue alone
  // does not.
  AttachTextCatalogue(state.translator ? &state.catalogue : nullptr);
}

std::unique_ptr<TextCatalogue> LanguageCatalogue(Language language) {
  const CatalogueInfo& info = InfoOf(language);
  if (!*info.file) return nullptr;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QString::fromUtf8(info.file))) return nullptr;
  return std::make_unique<TranslatorCatalogue>(std::move(translator));
}

Language CurrentLanguage() { return State().current; }

Language SavedLanguage() {
  const QSettings settings;
  // A missing or unrecognised code falls back to Original.
  return LanguageOfCode(settings.value(LanguageSettingsKey).toString().toStdString()).value_or(Language::Original);
}

void SaveLanguage(Language language) {
  QSettings settings;
  settings.setValue(LanguageSettingsKey, QString::fromUtf8(LanguageCode(language)));
}

// value_or evaluates its argument first, so the settings are read even when the code names a
// language.
Language StartLanguage(std::string_view code) { return LanguageOfCode(code).value_or(SavedLanguage()); }

QString Tr(const char* context, const std::string& text) { return QCoreApplication::translate(context, text.c_str()); }

bool IsCatalogueText(const char* context, const QString& text) {
  // English's catalogue is loaded on the first call and kept for the rest of the run. If it cannot
  // be loaded, no text counts as a catalogue text.
  static const std::unique_ptr<QTranslator> english = [] {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QString::fromUtf8(InfoOf(Language::English).file))) translator.reset();
    return translator;
  }();
  // A text counts only when the English catalogue gives a non-empty translation for it in this
  // context.
  return english && !text.isEmpty() && !english->translate(context, text.toUtf8().constData()).isEmpty();
}
