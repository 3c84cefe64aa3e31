/*
 * Builds each language's JSON document for the page and keeps it per language code. The document
 * holds the page's words, the page captions, every parameter's name, group and control, the list
 * of offered languages, and a map from each value text as the server sends it to that text in the
 * language. The texts are produced by attaching the language's catalogue for the length of the
 * build. The server's own value texts are computed once, before any attachment, so they match what
 * clients are sent.
 */
#include "web_texts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "language.h"
#include "panel_tables.h"
#include "ui_text.h"

namespace {

// The page's own words; the page looks each up by its original wording.
constexpr const char* PageWords[] = {
    UI_TEXT_NOOP("Panel", "Home"),
    UI_TEXT_NOOP("Panel", "Devices"),
    UI_TEXT_NOOP("Panel", "Device"),
    UI_TEXT_NOOP("Panel", "Identity"),
    UI_TEXT_NOOP("Panel", "Link"),
    UI_TEXT_NOOP("Panel", "Pending changes"),
    UI_TEXT_NOOP("Panel", "Last backup"),
    UI_TEXT_NOOP("Panel", "never"),
    UI_TEXT_NOOP("Panel", "Back up"),
    UI_TEXT_NOOP("Panel", "Presets"),
    UI_TEXT_NOOP("Panel", "Master volume"),
    UI_TEXT_NOOP("Panel", "Save as preset"),
    UI_TEXT_NOOP("Panel", "Name"),
    UI_TEXT_NOOP("Panel", "Save"),
    UI_TEXT_NOOP("Panel", "Equaliser curve"),
    UI_TEXT_NOOP("Panel", "Language"),
    UI_TEXT_NOOP("Panel", "Token"),
    UI_TEXT_NOOP("Panel", "Enter the token the server printed at its start."),
    UI_TEXT_NOOP("Panel", "The token was refused: enter it again."),
    UI_TEXT_NOOP("Panel", "Continue"),
    UI_TEXT_NOOP("Panel", "The device's keys are locked."),
    UI_TEXT_NOOP("Panel", "Password"),
    UI_TEXT_NOOP("Panel", "Unlock"),
    UI_TEXT_NOOP("Panel", "Wrong password."),
    UI_TEXT_NOOP("Panel", "Too many attempts: wait a minute."),
    UI_TEXT_NOOP("Panel", "User level"),
    UI_TEXT_NOOP("Panel", "User"),
    UI_TEXT_NOOP("Panel", "Administrators"),
    UI_TEXT_NOOP("Panel", "Raise"),
    UI_TEXT_NOOP("Panel", "Lower"),
    UI_TEXT_NOOP("Panel", "Changed elsewhere while you were editing: now %1."),
    UI_TEXT_NOOP("Panel", "Not connected"),
    UI_TEXT_NOOP("Panel", "Connected"),
    UI_TEXT_NOOP("Panel", "Waiting for the server…"),
    UI_TEXT_NOOP("Panel", "one step less"),
    UI_TEXT_NOOP("Panel", "one step more"),
    UI_TEXT_NOOP("Panel", "The change was refused: %1"),
};

// Attaches a catalogue for as long as it lives, then gives back the one attached before.
class CatalogueScope {
 public:
  // The constructor records the catalogue attached before, and the destructor restores it, even
  // when the build leaves early. Copying is deleted so that it is restored only once.
  explicit CatalogueScope(const TextCatalogue* catalogue) : before_(AttachedTextCatalogue()) {
    AttachTextCatalogue(catalogue);
  }
  ~CatalogueScope() { AttachTextCatalogue(before_); }
  CatalogueScope(const CatalogueScope&) = delete;
  CatalogueScope& operator=(const CatalogueScope&) = delete;

 private:
  const TextCatalogue* before_;
};

QString Qs(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

QByteArray WebTexts::Document(const QString& code) {
  // A document built once is served from the cache from then on. An unknown code returns empty and
  // nothing is cached.
  const auto kept = documents_.find(code);
  if (kept != documents_.end()) return kept->second;
  if (!LanguageOfCode(code.toStdString())) return {};
  return documents_[code] = Build(code);
}

const std::vector<std::vector<std::string>>& WebTexts::ServedValueTexts() {
  // Built on first use, with one list per parameter in catalogue order, each holding the texts
  // from low to high.
  if (servedValueTexts_.empty())
    for (const ServedParameter& parameter : catalogue_.All()) {
      std::vector<std::string>& texts = servedValueTexts_.emplace_back();
      for (std::int32_t step = parameter.range.low; step <= parameter.range.high; ++step)
        texts.push_back(CellValueText(parameter.address, step));
    }
  return servedValueTexts_;
}

QByteArray WebTexts::Build(const QString& code) {
  // Document has already checked the code, so the dereference has a value.
  const Language language = *LanguageOfCode(code.toStdString());
  // The value texts as the server sends them, before the language's catalogue is attached.
  const std::vector<std::vector<std::string>>& served = ServedValueTexts();

  const std::unique_ptr<TextCatalogue> catalogue = LanguageCatalogue(language);
  // Everything produced from here to the end of Build, UiText, CellName and CellValueText alike,
  // uses the language's catalogue.
  const CatalogueScope scope(catalogue.get());
  QJsonObject words;
  // The keys are the original wording, and the values are that wording in the language.
  for (const char* word : PageWords) words.insert(QString::fromUtf8(word), Qs(UiText("Panel", word)));
  QJsonArray pages;
  for (const PageInfo& page : Pages) pages.append(Qs(UiText("Panel", page.buttonCaption)));
  QJsonObject parameters;
  QJsonObject values;
  std::set<std::string> seen;
  for (std::size_t i = 0; i < catalogue_.All().size(); ++i) {
    const ServedParameter& parameter = catalogue_.All()[i];
    const CellNameParts parts = NameParts(parameter.address);
    parameters.insert(parameter.id, QJsonObject{{"name", Qs(CellName(parameter.address))},
                                                {"group", Qs(parts.page)},
                                                {"control", Qs(parts.control)}});
    // A text the server sends reads one way in a language, whichever parameter it came from: each
    // is looked up once.
    for (std::int32_t step = parameter.range.low; step <= parameter.range.high; ++step) {
      // The served text of step s sits at index s - low. Example: with low -12, step 0 is at index
      // 12.
      const std::string& before = served[i][static_cast<std::size_t>(step - parameter.range.low)];
      // The first parameter to send a given text decides its translation, and later ones skip it.
      if (!seen.insert(before).second) continue;
      const std::string text = CellValueText(parameter.address, step);
      // A text that reads the same in the language is left out, and the page shows the served
      // text.
      if (text != before) values.insert(Qs(before), Qs(text));
    }
  }
  QJsonArray languages;
  // Each document lists every offered language, with its name as LanguageName gives it.
  for (const Language offered : Languages)
    languages.append(
        QJsonObject{{"code", QString::fromLatin1(LanguageCode(offered))}, {"name", LanguageName(offered)}});
  const QJsonObject document{{"language", code}, {"languages", languages},   {"words", words},
                             {"pages", pages},   {"parameters", parameters}, {"values", values}};
  return QJsonDocument(document).toJson(QJsonDocument::Compact);
}
