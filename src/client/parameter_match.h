#pragma once
// Which parameter a name on the command line means: its address ("0811", either case), its whole
// name, or the beginning of exactly one name, case not mattering. A name that fits several, or
// none, is answered with the names it may have meant.

#include <QString>
#include <QStringList>
#include <vector>

struct ParameterName {
  QString id;    // "0811"
  QString name;  // "SUB output, Limit Level"
};

struct NameMatch {
  int index = -1;           // into the names; -1 when the name fits none or several
  bool ambiguous = false;   // it begins several names: those are the suggestions
  QStringList suggestions;  // the names meant, best first, at most MaxSuggestions
  int moreSuggestions = 0;  // how many more there were
};

inline constexpr int MaxSuggestions = 8;

NameMatch MatchParameter(const std::vector<ParameterName>& names, const QString& wanted);
