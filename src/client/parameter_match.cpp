#include "parameter_match.h"

#include <QRegularExpression>
#include <algorithm>
#include <utility>

namespace {

QStringList Words(const QString& name) {
  static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
  return name.toCaseFolded().split(separators, Qt::SkipEmptyParts);
}

// The edits (a letter put in, left out or changed) that turn a into b.
int EditDistance(const QString& a, const QString& b) {
  std::vector<int> row(static_cast<std::size_t>(b.size()) + 1);
  for (std::size_t j = 0; j < row.size(); ++j) row[j] = static_cast<int>(j);
  for (qsizetype i = 1; i <= a.size(); ++i) {
    int diagonal = row[0];
    row[0] = static_cast<int>(i);
    for (qsizetype j = 1; j <= b.size(); ++j) {
      const auto at = static_cast<std::size_t>(j);
      const int above = row[at];
      row[at] = std::min({row[at] + 1, row[at - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row.back();
}

// The slips of the keyboard by which the words wanted miss beginning words of the name, in the
// same order ("sub lim", "echo lvel" for "Effect, Echo, MIC Echo Level"): none allowed in a word of up
// to three letters, one up to seven, two beyond. -1 when a word begins none within them.
int WordSlips(const QStringList& wanted, const QStringList& name) {
  int slips = 0;
  qsizetype at = 0;
  for (const QString& word : wanted) {
    const int allowed = word.size() >= 8 ? 2 : word.size() >= 4 ? 1 : 0;
    int found = -1;
    for (; at < name.size() && found < 0; ++at) {
      int least = EditDistance(word, name[at].left(word.size()));
      for (const qsizetype length : {word.size() - 1, word.size() + 1})
        least = std::min(least, EditDistance(word, name[at].left(length)));
      if (least <= allowed) found = least;
    }
    if (found < 0) return -1;
    slips += found;
  }
  return slips;
}

NameMatch Suggest(const std::vector<ParameterName>& names, std::vector<std::pair<int, int>> scored, bool ambiguous) {
  std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  NameMatch match;
  match.ambiguous = ambiguous;
  for (const auto& [score, index] : scored) {
    if (match.suggestions.size() < MaxSuggestions)
      match.suggestions << names[static_cast<std::size_t>(index)].name;
    else
      ++match.moreSuggestions;
  }
  return match;
}

}  // namespace

NameMatch MatchParameter(const std::vector<ParameterName>& names, const QString& wanted) {
  const QString folded = wanted.trimmed().toCaseFolded();
  std::vector<std::pair<int, int>> beginning;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const QString name = names[i].name.toCaseFolded();
    if (name == folded || names[i].id.toCaseFolded() == folded) return {static_cast<int>(i), false, {}, 0};
    if (name.startsWith(folded)) beginning.emplace_back(0, static_cast<int>(i));
  }
  if (beginning.size() == 1 && !folded.isEmpty()) return {beginning.front().second, false, {}, 0};
  if (!beginning.empty()) return Suggest(names, std::move(beginning), true);

  // None begins so: the names whose words the words wanted begin, then those that hold the name
  // wanted, then those whose words or beginning are a few slips of the keyboard away.
  const QStringList wantedWords = Words(folded);
  const int slips = std::max(1, static_cast<int>(folded.size()) / 4);
  std::vector<std::pair<int, int>> close;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const QString name = names[i].name.toCaseFolded();
    const int index = static_cast<int>(i);
    if (const int wordSlips = WordSlips(wantedWords, Words(name)); wordSlips >= 0)
      close.emplace_back(2 * wordSlips, index);
    else if (name.contains(folded))
      close.emplace_back(1, index);
    else if (const int distance = EditDistance(folded, name.left(folded.size())); distance <= slips)
      close.emplace_back(2 + distance, index);
  }
  return Suggest(names, std::move(close), false);
}
