#include "window_server.h"

#include <QJsonArray>
#include <QJsonObject>
#include <set>

#include "main_window.h"
#include "panel_lock.h"
#include "panel_refresh.h"
#include "system_addresses.h"

namespace {

// The window's lock panel, as the server sees it; it lives as long as the server.
class WindowLock : public QObject, public PanelLock {
 public:
  WindowLock(MainWindow& window, QObject* server) : QObject(server), window_(window) {}
  bool Locked() const override { return window_.System().PanelLocked(); }
  void Unlock() override { window_.System().LiftPanelLock(); }

 private:
  MainWindow& window_;
};

void ShowClientChanges(MainWindow& window, const QJsonObject& message) {
  std::set<int> channels;
  // The user level may have changed: the System page shows it, and enables what it allows.
  if (message.value("type") == QLatin1String("lock")) channels.insert(ChannelOf(UserLevelAddress));
  bool bankSwitched = false;
  for (const QJsonValue change : message.value("changes").toArray()) {
    if (change["origin"].toString() != QLatin1String("api")) continue;
    const ParamAddress address = change["id"].toString().toInt(nullptr, 16);
    channels.insert(ChannelOf(address));
    bankSwitched |= address == ActiveBankAddress;
  }
  for (const int channel : channels) RefreshPanel(window.State().panel, channel);
  if (bankSwitched) window.ForgetEditHistory();
}

}  // namespace

std::unique_ptr<DeviceServer> ServeBesideWindow(const ServerOptions& options, DeviceSession& session,
                                                MainWindow& window, QString* error) {
  auto server = std::make_unique<DeviceServer>(options);
  ServedDevice& served = server->AddDevice(session, QString());
  served.SetPanelLock(new WindowLock(window, server.get()));
  QObject::connect(&served, &ServedDevice::Published, &window,
                   [&window](const QJsonObject& message) { ShowClientChanges(window, message); });
  if (!server->Start(error)) return nullptr;
  return server;
}
