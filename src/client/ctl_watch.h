#pragma once
// dsp-ctl watch: the server's live events for one device, each change printed as it comes (name,
// value, who made it: the window, a client or the device) until the program is asked to end; with
// --json every message as the server sends it, one a line. Once the snapshot is in, stderr says the
// watch has begun. An events socket the server closes, or refuses, ends it with the status of why.

#include <QHash>
#include <QObject>
#include <QWebSocket>
#include <functional>

#include "ctl_exit.h"
#include "ctl_options.h"

class ApiClient;
class CtlOutput;

class CtlWatch : public QObject {
  Q_OBJECT
 public:
  using Finished = std::function<void(CtlExit)>;
  CtlWatch(const ApiClient& api, const CtlOptions& options, CtlOutput& output, Finished finished);

  void Start();

 private:
  void Received(const QString& text);
  void Snapshot(const QJsonObject& message);
  void Closed();
  void Finish(CtlExit status);

  const ApiClient& api_;
  const CtlOptions& options_;
  CtlOutput& output_;
  Finished finished_;
  QWebSocket socket_;
  QHash<QString, QString> names_;  // parameter id -> name
  int nameWidth_ = 0;
  bool watching_ = false;
};

// The words for who made a change, from the events' "origin".
QString OriginWords(const QString& origin);
