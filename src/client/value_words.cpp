/*
 * Turns the words given for one parameter into a request body, or into a message saying why they
 * do not fit. The parameter comes as JSON from the server. WriteBodyOf tries the readings in a
 * fixed order: --step first, then a "choices" list, then a null "value" read as a whole step, and
 * last a number. For that number, ReadNumber parses the figure and strips a thousands prefix, and
 * UnitOf finds the unit the words must agree with.
 */
#include "value_words.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QRegularExpression>

#include "ctl_text.h"

namespace {

struct Number {
  bool read = false;
  double x = 0;
  QString unit;  // what follows the number, "k" taken off
};

// "-3.0 dB", "1.2k", "1,5ms", "+2": the number (a decimal comma reads as a point), then a unit, a
// leading "k" of which multiplies by a thousand.
Number ReadNumber(const QString& words) {
  // The lazy second group, followed by the trailing \s*, leaves the unit trimmed. "1,5ms" captures
  // "1,5" and "ms", and "+.5" captures "+.5" with no unit.
  static const QRegularExpression pattern(QStringLiteral("^\\s*([+-]?(?:\\d+(?:[.,]\\d*)?|[.,]\\d+))\\s*(.*?)\\s*$"));
  const QRegularExpressionMatch match = pattern.match(words);
  Number number;
  if (!match.hasMatch()) return number;
  QString digits = match.captured(1);
  digits.replace(u',', u'.');
  number.x = digits.toDouble(&number.read);
  number.unit = match.captured(2);
  // Any unit that starts with k or K counts as a thousand, so "1.2 kHz" gives 1200 with unit "Hz".
  // A bare "k" leaves the unit empty.
  if (number.unit.startsWith(u'k') || number.unit.startsWith(u'K')) {
    number.x *= 1000;
    number.unit = number.unit.mid(1).trimmed();
  }
  return number;
}

// The unit the parameter's value is shown in: the server's "unit", or what its text shows after the
// number. Empty when neither says.
QString UnitOf(const QJsonObject& parameter) {
  if (parameter.contains(QLatin1String("unit"))) return parameter.value(QLatin1String("unit")).toString();
  const Number shown = ReadNumber(parameter.value(QLatin1String("text")).toString());
  // When the shown text does not start with a number, the unit is empty and any unit in the words
  // is accepted.
  return shown.read ? shown.unit : QString();
}

WriteBody Step(qint64 step) { return {QJsonObject{{"step", step}}, {}}; }

WriteBody WholeStep(const QString& value, const QString& mistake) {
  bool whole = false;
  const qint64 step = value.trimmed().toLongLong(&whole);
  return whole ? Step(step) : WriteBody{{}, mistake};
}

WriteBody Choice(const QJsonObject& parameter, const QJsonArray& choices, const QString& value) {
  const QString wanted = value.trimmed().toCaseFolded();
  // The step of choice i is min + i; a missing "min" reads as 0, so the steps count from zero.
  const qint64 low = parameter.value(QLatin1String("min")).toInteger();
  qint64 beginning = -1;
  int beginnings = 0;
  QStringList labels;
  for (qsizetype i = 0; i < choices.size(); ++i) {
    const QString label = choices[i].toString();
    labels << label;
    // An exact match wins at once, even when other labels also begin with the words.
    if (label.toCaseFolded() == wanted) return Step(low + i);
    // Empty words match no beginning, so they end in the error. With choices "Sing" and "Solo",
    // "s" matches both and fails, while "si" picks Sing.
    if (!wanted.isEmpty() && label.toCaseFolded().startsWith(wanted)) {
      beginning = low + i;
      ++beginnings;
    }
  }
  if (beginnings == 1) return Step(beginning);
  return {{},
          CtlText(QT_TRANSLATE_NOOP("Panel", "%1 takes one of: %2"))
              .arg(parameter.value(QLatin1String("name")).toString(), labels.join(QLatin1String(", ")))};
}

}  // namespace

WriteBody WriteBodyOf(const QJsonObject& parameter, const QString& value, bool asStep) {
  const QString name = parameter.value(QLatin1String("name")).toString();
  if (asStep)
    return WholeStep(value, CtlText(QT_TRANSLATE_NOOP("Panel", "--step takes a whole number, not '%1'")).arg(value));
  const QJsonValue choices = parameter.value(QLatin1String("choices"));
  if (choices.isArray()) return Choice(parameter, choices.toArray(), value);
  if (parameter.value(QLatin1String("value")).isNull())
    return WholeStep(value, CtlText(QT_TRANSLATE_NOOP("Panel", "%1 takes a whole number, not '%2'")).arg(name, value));

  const Number number = ReadNumber(value);
  if (!number.read)
    return {{},
            CtlText(QT_TRANSLATE_NOOP("Panel", "%1 takes a number such as %2, not '%3'"))
                .arg(name, parameter.value(QLatin1String("text")).toString(), value)};
  const QString unit = UnitOf(parameter);
  // The units clash only when both sides name one; the comparison ignores case, so "-3 DB" passes
  // for a parameter in "dB".
  if (!number.unit.isEmpty() && !unit.isEmpty() && number.unit.compare(unit, Qt::CaseInsensitive) != 0)
    return {{}, CtlText(QT_TRANSLATE_NOOP("Panel", "%1 is set in %2, not '%3'")).arg(name, unit, number.unit)};
  // The number goes out unrounded.
  return {QJsonObject{{"value", number.x}}, {}};
}
