#include "window_server.h"

#include <QJsonArray>
#include <QJsonObject>
#include <set>

#include "main_window.h"
#include "panel_refresh.h"

namespace {

void ShowClientChanges(MainWindow& window, const QJsonObject& message) {
  std::set<int> channels;
  for (const QJsonValue change : message.value("changes").toArray())
    if (change["origin"].toString() == QLatin1String("api"))
      channels.insert(ChannelOf(change["id"].toString().toInt(nullptr, 16)));
  for (const int channel : channels) RefreshPanel(window.State().panel, channel);
}

}  // namespace

std::unique_ptr<DeviceServer> ServeBesideWindow(const ServerOptions& options, DeviceSession& session,
                                                MainWindow& window, QString* error) {
  auto server = std::make_unique<DeviceServer>(options);
  ServedDevice& served = server->AddDevice(session, QString());
  QObject::connect(&served, &ServedDevice::Published, &window,
                   [&window](const QJsonObject& message) { ShowClientChanges(window, message); });
  if (!server->Start(error)) return nullptr;
  return server;
}
