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
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "device_session.h"
#include "param_observer.h"
#include "parameter_catalogue.h"

class PanelLock;

// One step for one parameter, as a client asks for it.
struct StepWrite {
  const ServedParameter* parameter = nullptr;
  std::int32_t step = 0;
};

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
  const DeviceSession& Session() const { return session_; }
  std::uint64_t Rev() const { return rev_; }
  std::uint64_t ParameterRev(ParamAddress address) const;
  // Whether the device's values have been read since it is served: before that the view holds none.
  bool ValuesKnown() const { return valuesKnown_; }
  // Whether a change made now goes to the device at once (or from the queue behind the ones
  // before), rather than being held for a link that is down or busy.
  bool SendsNow() const;

  // Writes the steps, in order, through the path a control of the window takes (the same frames,
  // pacing and held changes), marked as a client's, and publishes them before returning. A switch
  // of the Sing/Disco bank shows the bank's values at once, as the window's switch does; a volume
  // keeps to its limit as the window's sliders keep it (VolumeLimitedWrites).
  void Write(std::span<const StepWrite> writes);

  // The key lock of the panel that drives the device; none: the device is never locked. It must
  // outlive this object.
  void SetPanelLock(PanelLock* lock);
  bool Locked() const;
  bool Administrator() const;
  // Whether the link is up and idle, as the System page's commands want it.
  bool LinkConnected() const;
  // A client disconnected the link: the server leaves it down until a client connects it again.
  bool HeldDown() const { return heldDown_; }
  void Connect();
  void Disconnect();
  // The lock panel's password was right: the panel is free, and every client is told.
  void Unlock();
  // The panel's lock was lifted beside the server (the window's own lock panel): every client is
  // told at once rather than at the link's next event.
  void PanelLockLifted() { PublishStates(); }
  // The System page's user level, chosen as its radio chooses it (after the system password for
  // Administrators, told to the device as the page tells it).
  void ChooseUserLevel(bool administrators, const std::string& systemPassword);

  // A preset recalled (slot 0..14) with the System page's frame; done(true) once the reload it
  // starts has read the device, done(false) when the link goes down first or the device takes too
  // long.
  void Recall(int slot, std::function<void(bool)> done);
  // The device's set saved as preset `slot` under `name`; done as for a recall, once the device
  // has acknowledged the save. False, with nothing sent, when the link is not connected and idle.
  bool Save(int slot, const std::string& name, std::function<void(bool)> done);

  QJsonObject Summary() const;  // for the device list and the health check
  QJsonObject Link() const;     // {"phase","port","identity","pending"}
  QJsonObject Presets() const;  // {"current": n or null, "presets": [{"number","name"}]}
  QJsonObject ParameterState(const ServedParameter& parameter) const;
  QJsonArray Parameters() const;
  // Every parameter, the presets, the link and the lock, as a client first sees the device.
  QJsonObject Snapshot() const;

 signals:
  // A "changes" message (the device, its new revision and each parameter changed), or a "link",
  // "presets" or "lock" message once what it says has changed.
  void Published(const QJsonObject& message);
  // A transfer has ended and put the device's values into the view (emitted from within the
  // session: whatever it starts next waits for the event loop).
  void TransferEnded();

 private:
  // A recall's reload or a save, and what is told when it ends.
  struct Awaited {
    int id = 0;
    bool reload = false;  // else a save
    std::function<void(bool)> done;
  };
  void ViewValueStored(ParamAddress address, ChangeOrigin origin) override;
  void ViewReloaded() override;
  void LinkEventHandled() override;
  void PostPublish();
  void Publish();
  void PublishStates();
  void Await(bool reload, std::function<void(bool)> done);
  void EndAwaited(bool reloaded);
  void Finish(int id, bool done);
  QJsonObject LockState() const;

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
  // The link, presets and lock messages as last published.
  QJsonObject publishedLink_, publishedPresets_, publishedLock_;
  PanelLock* lock_ = nullptr;
  bool heldDown_ = false;
  bool reloadEnded_ = false;  // a transfer has read the device since the last publish
  std::vector<Awaited> awaited_;
  int nextAwaitedId_ = 0;
};

const char* OriginName(ChangeOrigin origin);
