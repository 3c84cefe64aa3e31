/*
 * Follows one device's live events: Start opens the socket, and every text message goes to
 * Received. A snapshot goes to Snapshot, which fills names_ and nameWidth_ for the device and sets
 * watching_; messages for the device are dropped until then. A disconnect goes to Closed, which
 * reads the close reason to choose the exit status. Finish calls finished_ at most once, and both
 * Snapshot and Closed end the watch through it.
 */
#include "ctl_watch.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <utility>

#include "api_client.h"
#include "ctl_output.h"
#include "ctl_text.h"
#include "text_columns.h"

// An origin other than these three is shown as the server sent it.
QString OriginWords(const QString& origin) {
  if (origin == QLatin1String("window")) return CtlText(QT_TRANSLATE_NOOP("Panel", "window"));
  if (origin == QLatin1String("api")) return CtlText(QT_TRANSLATE_NOOP("Panel", "client"));
  if (origin == QLatin1String("device")) return CtlText(QT_TRANSLATE_NOOP("Panel", "device"));
  return origin;
}

CtlWatch::CtlWatch(const ApiClient& api, const CtlOptions& options, CtlOutput& output, Finished finished)
    : api_(api), options_(options), output_(output), finished_(std::move(finished)) {
  connect(&socket_, &QWebSocket::textMessageReceived, this, &CtlWatch::Received);
  connect(&socket_, &QWebSocket::disconnected, this, &CtlWatch::Closed);
}

// The request, with the server and token in it, comes from ApiClient.
void CtlWatch::Start() { socket_.open(api_.EventsRequest()); }

void CtlWatch::Finish(CtlExit status) {
  if (finished_) std::exchange(finished_, nullptr)(status);
}

void CtlWatch::Received(const QString& text) {
  // Text that is not a JSON object parses to an empty object, whose type is empty.
  const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
  const QString type = message.value(QLatin1String("type")).toString();
  // Snapshots are handled before the device check, since one snapshot lists every device.
  if (type == QLatin1String("snapshot")) return Snapshot(message);
  if (message.value(QLatin1String("device")).toString() != options_.device || !watching_) return;
  // With --json every message for the device after the snapshot is printed as received, whatever
  // its type.
  if (options_.json) return output_.Print(text);
  if (type != QLatin1String("changes")) return;
  for (const QJsonValue change : message.value(QLatin1String("changes")).toArray()) {
    const QString id = change[QLatin1String("id")].toString();
    // An id missing from the snapshot prints as the id; names are padded to the widest, so the
    // value column lines up.
    output_.Print(QStringLiteral("%1  %2  %3")
                      .arg(PaddedTo(names_.value(id, id), nameWidth_), change[QLatin1String("text")].toString(),
                           OriginWords(change[QLatin1String("origin")].toString())));
  }
}

void CtlWatch::Snapshot(const QJsonObject& message) {
  for (const QJsonValue device : message.value(QLatin1String("devices")).toArray()) {
    if (device[QLatin1String("id")].toString() != options_.device) continue;
    for (const QJsonValue parameter : device[QLatin1String("parameters")].toArray()) {
      const QString name = parameter[QLatin1String("name")].toString();
      names_.insert(parameter[QLatin1String("id")].toString(), name);
      // The width counts terminal columns, not characters.
      nameWidth_ = std::max(nameWidth_, TerminalWidth(name));
    }
    watching_ = true;
    if (options_.json) output_.Print(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
    output_.Say(CtlText(QT_TRANSLATE_NOOP("Panel", "watching device %1 on %2 (Ctrl+C ends)"))
                    .arg(options_.device, api_.Server().toString()));
    return;
  }
  // The device is missing from the snapshot, so the socket is dropped and the run ends with Usage.
  output_.Say(CtlText(QT_TRANSLATE_NOOP("Panel", "no such device: %1")).arg(options_.device));
  socket_.abort();
  Finish(CtlExit::Usage);
}

void CtlWatch::Closed() {
  if (!finished_) return;  // ended already
  // A refused opening is closed with the HTTP status and reason as the close's text ("401 ...").
  static const QRegularExpression status(QStringLiteral("^(\\d{3})\\b"));
  const QString reason = socket_.closeReason();
  const QRegularExpressionMatch refused = status.match(reason);
  if (refused.hasMatch()) {
    output_.Say(reason);
    return Finish(ExitOfHttpStatus(refused.captured(1).toInt(), CtlCommand::Watch));
  }
  // An error before any snapshot means the connection never worked; anything else is a close by
  // the server.
  if (socket_.error() != QAbstractSocket::UnknownSocketError && !watching_)
    output_.Say(CtlText(QT_TRANSLATE_NOOP("Panel", "no answer from %1: %2"))
                    .arg(api_.Server().toString(), socket_.errorString()));
  else
    output_.Say(CtlText(QT_TRANSLATE_NOOP("Panel", "the server closed the events: %1")).arg(reason));
  // Both of these ends give Unreachable.
  Finish(CtlExit::Unreachable);
}
