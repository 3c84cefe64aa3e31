#pragma once
// What `dsp-ctl set NAME VALUE` asks the server for, from the parameter as the server describes it
// and the words given:
// - with --step, VALUE is the step the device stores: {"step": n};
// - a list's or a switch's choice, as the server words it (case not mattering; a beginning that only
//   one choice has will do): {"step": its step};
// - a parameter with a physical value: a number, with or without the unit the value is shown in
//   ("-3", "-3 dB", "-3dB", "1.2k", "1.2 kHz", "1,5 ms"): {"value": x}, which the server takes to
//   the nearest step;
// - a parameter with neither (a level shown as its step): a whole number, {"step": n}.

#include <QJsonObject>
#include <QString>

struct WriteBody {
  QJsonObject body;  // empty when the words do not fit the parameter
  QString mistake;   // why they do not, for people
};

WriteBody WriteBodyOf(const QJsonObject& parameter, const QString& value, bool asStep);
