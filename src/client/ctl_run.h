#pragma once
// One dsp-ctl command run against the server: list, get, set, preset, backup, restore, or watch
// (ctl_watch.h). It writes to the output it is given and ends by calling finished once with the exit
// status, which it knows from the server's answers (ctl_exit.h).

#include <QJsonObject>
#include <QObject>
#include <functional>
#include <memory>

#include "api_client.h"
#include "ctl_exit.h"
#include "ctl_options.h"

class CtlOutput;
class CtlWatch;

class CtlRun : public QObject {
  Q_OBJECT
 public:
  using Finished = std::function<void(CtlExit)>;
  CtlRun(CtlOptions options, CtlOutput& output, Finished finished, QObject* parent = nullptr);
  ~CtlRun() override;

  void Start();

 private:
  void List();
  void Get();
  void Set();
  void Preset();
  void Backup();
  void Restore();
  // The device's parameters fetched, the one NAME means handed on; a name meaning none or several
  // is answered with the names meant, and ends the run.
  void WithParameter(const QString& name, std::function<void(const QJsonObject&)> found);
  // Says why and ends the run when the server refused; false when it did not.
  bool Refused(const ApiReply& reply);
  void Finish(CtlExit status);
  QString DevicePath(const QString& rest) const;

  CtlOptions options_;
  CtlOutput& output_;
  Finished finished_;
  ApiClient api_;
  std::unique_ptr<CtlWatch> watch_;
};
