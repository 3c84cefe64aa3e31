#pragma once
// One device as the server serves it: a reference to the session that drives it, its parameters'
// revisions, and the changes it publishes. It observes the session, so it learns of every change
// to the view whatever made it (the window, a client, a transfer), and publishes them in one message
// per turn of the event loop; a client's own write is published before it is answered.

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "device_session.h"
#include "param_observer.h"
#include "parameter_catalogue.h"

class ServedDevice : public QObject, public ParamObserver {
  Q_OBJECT
 public:
  // Becomes the session's observer until it is destroyed. The session and the catalogue must
  // outlive it. port: the port served, or empty for the one the session's link is on.
  ServedDevice(QString id, QString port, DeviceSession& session, const ParameterCatalogue& catalogue,
               QObject* parent = nullptr);
  ~ServedDevice() override;

  const QString& Id() const { return id_; }
  DeviceSession& Session() { return session_; }
  std::uint64_t Rev() const { return rev_; }
  std::uint64_t ParameterRev(ParamAddress address) const;
  // Whether the device's values have been read since it is served: before that the view holds none.
  bool ValuesKnown() const { return valuesKnown_; }
  // Whether a change made now goes to the device at once (or from the queue behind the ones
  // before), rather than being held for a link that is down or busy.
  bool SendsNow() const;

  // Writes the step through the path a control of the window takes (the same frames, pacing and
  // held changes), marked as a client's, and publishes it before returning.
  void Write(const ServedParameter& parameter, std::int32_t step);

  QJsonObject Summary() const;  // for the device list and the health check
  QJsonObject ParameterState(const ServedParameter& parameter) const;
  QJsonArray Parameters() const;
  // Every parameter and the link, as a client first sees the device.
  QJsonObject Snapshot() const;

 signals:
  // A "changes" message: the device, its new revision and each parameter changed.
  void Published(const QJsonObject& message);
  // A transfer has ended and put the device's values into the view (emitted from within the
  // session: whatever it starts next waits for the event loop).
  void TransferEnded();

 private:
  void ViewValueStored(ParamAddress address, ChangeOrigin origin) override;
  void ViewReloaded() override;
  void PostPublish();
  void Publish();

  QString id_;
  QString port_;
  DeviceSession& session_;
  const ParameterCatalogue& catalogue_;
  std::uint64_t rev_ = 0;
  std::vector<std::uint64_t> revs_;  // per parameter, as the catalogue orders them
  bool valuesKnown_ = false;
  // The view as last published, and what made the changes since.
  std::array<std::array<std::int32_t, ViewColumns>, ChannelCount> published_{};
  std::map<ParamAddress, ChangeOrigin> origins_;
  ChangeOrigin otherOrigin_ = ChangeOrigin::Device;  // for cells changed without their own report
  bool publishPosted_ = false;
};

const char* OriginName(ChangeOrigin origin);
