#include "window_server.h"

#include <QJsonArray>
#include <QGridLayout>
#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <set>

#include "main_window.h"
#include "panel_lock.h"
#include "panel_refresh.h"
#include "qr_code.h"
#include "ui_text.h"
#include "web_address.h"
#include "system_addresses.h"

namespace {

// The window's lock panel, as the served device sees it; it lives as long as the device. Lifted by
// the window's user, it tells the device's clients at once.
class WindowLock : public QObject, public PanelLock {
 public:
  WindowLock(MainWindow& window, ServedDevice& served) : QObject(&served), window_(window) {
    window_.System().OnPanelLockLifted([&served] { served.PanelLockLifted(); });
  }
  ~WindowLock() override { window_.System().OnPanelLockLifted({}); }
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

// The QR code drawn dark on light, a quiet zone of two modules around it, each module a square of
// whole pixels.
QPixmap QrPixmap(const QrCode& code, int modulePixels) {
  constexpr int QuietZone = 2;
  const int side = (code.size + 2 * QuietZone) * modulePixels;
  QPixmap pixmap(side, side);
  pixmap.fill(Qt::white);
  QPainter painter(&pixmap);
  for (int y = 0; y < code.size; ++y)
    for (int x = 0; x < code.size; ++x)
      if (code.Dark(x, y))
        painter.fillRect((x + QuietZone) * modulePixels, (y + QuietZone) * modulePixels, modulePixels, modulePixels,
                         Qt::black);
  return pixmap;
}

// The page's QR code on the System page, in the spare room under the presets' commands, for a phone
// to scan while the window serves.
void ShowWebPageCode(MainWindow& window, const QString& address) {
  constexpr int ModulePixels = 3;
  auto* presets = window.findChild<QWidget*>(QStringLiteral("CurvyPanel20"));
  auto* grid = presets ? qobject_cast<QGridLayout*>(presets->layout()) : nullptr;
  const QrCode code = MakeQrCode(address.toUtf8());
  if (!grid || code.size == 0) return;
  auto* label = new QLabel(presets);
  label->setObjectName(QStringLiteral("WebRemoteQrCode"));
  label->setPixmap(QrPixmap(code, ModulePixels));
  const QString said =
      QString::fromStdString(FillText(UiText("Panel", "the web remote is at %1"), {address.toStdString()}));
  label->setToolTip(said);
  label->setAccessibleName(said);
  grid->addWidget(label, grid->rowCount(), 0, 1, grid->columnCount(), Qt::AlignRight | Qt::AlignBottom);
}

}  // namespace

std::unique_ptr<DeviceServer> ServeBesideWindow(const ServerOptions& options, DeviceSession& session,
                                                MainWindow& window, QString* error) {
  auto server = std::make_unique<DeviceServer>(options);
  ServedDevice& served = server->AddDevice(session, QString());
  served.SetPanelLock(new WindowLock(window, served));
  QObject::connect(&served, &ServedDevice::Published, &window,
                   [&window](const QJsonObject& message) { ShowClientChanges(window, message); });
  if (!server->Start(error)) return nullptr;
  ShowWebPageCode(window, WebPageAddress(options.address, server->Port(), options.token, options.tls.has_value()));
  return server;
}
