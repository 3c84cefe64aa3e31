/*
 * Serves a device's mode file. TakesModeFile spots a PUT to /api/v1/devices/{d}/modefile so its
 * body is not read as JSON; AnswerModeFile then sends GET to FileOfDevice and PUT to PutFile. A
 * PUT is decoded, checked, optionally only compared (dry run), checked for out-of-range values,
 * and needs a connected, idle link. The upload itself is deferred through answer.later and
 * answered by ModeFileUpload.
 */
#include "modefile_routes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>
#include <string>
#include <vector>

#include "device_session.h"
#include "mode_file.h"
#include "mode_library.h"
#include "modefile_upload.h"
#include "served_device.h"
#include "settings_sheet.h"
#include "ui_text.h"

namespace {

// A query flag: "dry_run=1" or "dry_run=true".
bool QueryFlag(const QUrlQuery& query, const char* name) {
  // A missing item yields an empty string, so it counts as false, as does any other value such as
  // "yes".
  const QString value = query.queryItemValue(QLatin1String(name));
  return value == QLatin1String("1") || value == QLatin1String("true");
}

ApiAnswer FileOfDevice(ServedDevice& device) {
  ApiAnswer answer;
  // Encodes the device side of the image, not the view, so the file holds what the device
  // reported.
  answer.rawBody = QByteArray::fromStdString(EncodeModeFile(ModeFileContentOf(device.Session().image.DeviceTable)));
  answer.rawType = "application/octet-stream";
  // Example: device "2" is offered as "device-2" followed by the mode file extension.
  answer.attachmentName = "device-" + device.Id().toUtf8() + QByteArray::fromStdString(std::string(ModeFileExtension));
  return answer;
}

QString FileFault(const ModeFileResult& result) {
  std::string text = UiText("Panel", result.message);
  // The detail is added in parentheses only when the message does not already contain it, so it is
  // never shown twice.
  if (!result.detail.empty() && text.find(result.detail) == std::string::npos) text += " (" + result.detail + ")";
  return QString::fromStdString(text);
}

QJsonObject DryRun(ServedDevice& device, const ModeFileContent& file) {
  QJsonArray changes;
  // Compares the device's current values with the file's; nothing is applied.
  for (const SettingDifference& difference :
       SettingDifferences(ModeFileContentOf(device.Session().image.DeviceTable), file))
    changes.append(QJsonObject{{"id", QStringLiteral("%1").arg(difference.address, 4, 16, QLatin1Char('0')).toUpper()},
                               {"name", QString::fromStdString(difference.name)},
                               {"from", QString::fromStdString(difference.before)},
                               {"to", QString::fromStdString(difference.after)}});
  return QJsonObject{{"changes", changes}};
}

ApiAnswer PutFile(const ApiRequest& request, ServedDevice& device) {
  const QUrlQuery query(QString::fromLatin1(request.query));
  const ModeFileLines lines = DecodeModeFile(std::string_view(request.body.constData(), request.body.size()));
  ModeFileReport report;
  // Seeded with the decode result so a decode failure reaches the 400 below without CheckModeLines
  // being run.
  report.result = lines.result;
  if (lines.result.ok()) report = CheckModeLines(lines.lines);
  if (!report.result.ok()) return ErrorAnswer(400, FileFault(report.result));
  // The dry run comes before the range and link checks, so it works on an out-of-range file and
  // without a connected link.
  if (QueryFlag(query, "dry_run")) return {200, DryRun(device, report.content)};

  // The device may take values the panel does not know, so force lets such a file through.
  const std::vector<ModeValue> outside = ValuesOutOfRange(report.content);
  if (!outside.empty() && !QueryFlag(query, "force")) {
    QJsonArray values;
    for (const ModeValue& value : outside) values.append(QString::fromStdString(OutOfRangeText(value)));
    return ErrorAnswer(422,
                       QString::fromStdString(UiText(
                           "Panel", "the file holds values outside the ranges of their controls; force=1 uploads it")),
                       QJsonObject{{"values", values}});
  }
  const DeviceSession& session = device.Session();
  // Both the session's phase and the send side's link must be Connected; otherwise 503 and nothing
  // is applied.
  if (session.Phase() != SessionPhase::Connected || session.send.LinkState != LinkState::Connected)
    return ErrorAnswer(503, QString::fromStdString(UiText("Panel", "the link is not connected and idle")));
  ApiAnswer answer;
  // The device is captured by reference and the lines and content by copy; the upload starts only
  // when the caller runs later with its finish callback.
  answer.later = [&device, fileLines = lines.lines, fileContent = report.content](ApiFinish finish) {
    ModeFileUpload::Start(device, fileLines, fileContent, std::move(finish));
  };
  return answer;
}

}  // namespace

bool TakesModeFile(const QByteArray& method, const QByteArray& path) {
  QStringList segments;
  for (const QByteArray& segment : path.split('/'))
    if (!segment.isEmpty()) segments << QUrl::fromPercentEncoding(segment);
  // Example: "/api/v1/devices/2/modefile" splits into five segments; the fourth, the device id,
  // may be anything.
  return method == "PUT" && segments.size() == 5 && segments[0] == QLatin1String("api") &&
         segments[1] == QLatin1String("v1") && segments[2] == QLatin1String("devices") &&
         segments[4] == QLatin1String("modefile");
}

ApiAnswer AnswerModeFile(const ApiRequest& request, ServedDevice& device) {
  if (request.method != "GET" && request.method != "PUT")
    return ErrorAnswer(405, QString::fromStdString(UiText("Panel", "this method is not offered here")));
  // Both GET and PUT wait until the device's values are known, since the device side of the image
  // would not hold them before.
  if (!device.ValuesKnown())
    return ErrorAnswer(503, QString::fromStdString(UiText("Panel", "the device has not been connected yet")));
  return request.method == "GET" ? FileOfDevice(device) : PutFile(request, device);
}
