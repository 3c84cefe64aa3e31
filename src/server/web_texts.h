#pragma once
// The texts the web page shows, in each language the window offers, from the window's own
// catalogues: the page's words, the page buttons' captions, each parameter's name, group, control
// words and choices, and the value texts that read otherwise than in the server's language (the
// events carry those). Built on first request for a language and kept.

#include <QByteArray>
#include <QString>
#include <map>
#include <string>
#include <vector>

#include "parameter_catalogue.h"

class WebTexts {
 public:
  // The catalogue must outlive it; its names are in the language the server started in.
  explicit WebTexts(const ParameterCatalogue& catalogue) : catalogue_(catalogue) {}

  // The JSON document for a language code ("original", "en", "zh_CN"); empty for no such language.
  QByteArray Document(const QString& code);

 private:
  QByteArray Build(const QString& code);
  // Per parameter, the text of each of its steps in the server's language, made once.
  const std::vector<std::vector<std::string>>& ServedValueTexts();

  const ParameterCatalogue& catalogue_;
  std::map<QString, QByteArray> documents_;
  std::vector<std::vector<std::string>> servedValueTexts_;
};
