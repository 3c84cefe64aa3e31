// dsp-panel --serve beside the window: a client's change shows at once in the window's control, and
// is no step of the window's edit history; the server refuses what the window's key lock and user
// level refuse, and the window follows a client's unlock and user level.

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <QUndoStack>
#include <QWebSocket>
#include <memory>

#include "bmp_button.h"
#include "edit.h"
#include "run_until.h"
#include "system_addresses.h"
#include "track_bar.h"
#include "window_device_fixture.h"
#include "window_server.h"

namespace {

constexpr int ReplyWaitMs = 5000;

class WindowServerTest : public WindowDeviceTest {
 protected:
  void SetUp() override {
    WindowDeviceTest::SetUp();
    QString error;
    server = ServeBesideWindow(ServerOptions{}, session, form, &error);
    ASSERT_NE(server, nullptr) << error.toStdString();
  }
  void TearDown() override { server.reset(); }

  // A client's PUT; the status.
  int Put(const QString& id, const QByteArray& body) { return Send("PUT", "parameters/" + id, body); }
  // A client's request to device 1 (path below /api/v1/devices/1/); the status.
  int Send(const QByteArray& method, const QString& path, const QByteArray& body) {
    QNetworkRequest request(
        QUrl(QStringLiteral("http://127.0.0.1:%1/api/v1/devices/1/%2").arg(server->Port()).arg(path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(request, method, body));
    EXPECT_TRUE(RunUntil([&] { return reply->isFinished(); }, ReplyWaitMs));
    RunUntilSettled();
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  }

  QNetworkAccessManager network;
  std::unique_ptr<DeviceServer> server;
};

TEST_F(WindowServerTest, AClientsChangeShowsAtOnceInTheWindowAndIsNoStepOfItsHistory) {
  TrackBar* echoLevel = C<TrackBar>("EchoEffLevelBar");
  ASSERT_NE(echoLevel, nullptr);
  const int stepsBefore = form.UndoStack().count();
  ASSERT_EQ(Put(QStringLiteral("0301"), R"({"step":40})"), 200);
  EXPECT_EQ(echoLevel->Position(), 40);
  EXPECT_EQ(Device()[3][1], 40);
  EXPECT_EQ(form.UndoStack().count(), stepsBefore);
}

// The volumes are the page bar's and the System page's sliders: a client's master volume shows on
// its slider, and a limit a client lowers takes the start and the master volume down with it, on
// the device and in the window.
TEST_F(WindowServerTest, AClientsVolumesShowOnTheWindowsSliders) {
  TrackBar* master = C<TrackBar>("SysMusNormalVolBar");
  TrackBar* start = C<TrackBar>("SysMusStartVolBar");
  TrackBar* limit = C<TrackBar>("SysMusMaxVolBar");
  ASSERT_TRUE(master && start && limit);
  ASSERT_EQ(Put(QStringLiteral("0920"), R"({"step":40})"), 200);
  EXPECT_EQ(master->Position(), 40);
  EXPECT_EQ(Device()[9][0x20], 40);

  ASSERT_EQ(Put(QStringLiteral("0907"), R"({"step":20})"), 200);
  EXPECT_EQ(limit->Position(), 20);
  EXPECT_EQ(master->Position(), 20);
  EXPECT_EQ(start->Position(), 20);
  EXPECT_EQ(Device()[9][0x20], 20);
  EXPECT_EQ(Device()[9][6], 20);
}

// A client's switch of the bank shows the other bank in the window and starts its history afresh.
TEST_F(WindowServerTest, AClientsBankSwitchStartsTheWindowsHistoryAfresh) {
  TrackBar* echoLevel = C<TrackBar>("EchoEffLevelBar");
  ASSERT_NE(echoLevel, nullptr);
  const int before = echoLevel->Position();
  QTest::keyClick(echoLevel, Qt::Key_Right);
  QCoreApplication::processEvents();  // the gesture ends once its release has been handled
  ASSERT_NE(echoLevel->Position(), before);
  ASSERT_EQ(form.UndoStack().count(), 1);
  ASSERT_EQ(Put(QStringLiteral("0001"), R"({"step":1})"), 200);
  EXPECT_EQ(session.image.ActiveBank, 1);
  EXPECT_EQ(Device()[0][1], 1);
  EXPECT_EQ(form.UndoStack().count(), 0);
}

// At the level User the window's save button is disabled and the server refuses a save; once a
// client has chosen Administrators with the system password, both allow it.
TEST_F(WindowServerTest, TheSystemPageShowsThePagesQrCodeBesideThePresetsCommands) {
  auto* code = form.findChild<QLabel*>(QStringLiteral("WebRemoteQrCode"));
  ASSERT_NE(code, nullptr);
  EXPECT_FALSE(code->pixmap().isNull());
  EXPECT_TRUE(code->accessibleName().contains(QStringLiteral("http://127.0.0.1:%1/").arg(server->Port())))
      << code->accessibleName().toStdString();
  // Laid out in the presets panel at its smallest, the code lies inside it and over none of its controls.
  QWidget* presets = code->parentWidget();
  presets->resize(presets->minimumSizeHint());
  presets->layout()->activate();
  EXPECT_TRUE(presets->rect().contains(code->geometry()));
  for (QWidget* other : presets->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (other == code || other->isHidden()) continue;
    EXPECT_FALSE(other->geometry().intersects(code->geometry())) << other->objectName().toStdString();
  }
}

TEST_F(WindowServerTest, TheServerSavesAPresetWhenTheWindowWould) {
  BmpButton* save = C<BmpButton>("RzBmpButton138");
  ASSERT_NE(save, nullptr);
  ASSERT_EQ(Device()[9][SlotOf(UserLevelAddress)], 0);
  EXPECT_FALSE(save->isEnabled());
  EXPECT_EQ(Send("POST", "presets/2/save", R"({"name":"Mine"})"), 403);

  const QByteArray admin =
      QByteArray::fromStdString(R"({"level":"administrators","password":")" + device.memory().systemPassword + "\"}");
  ASSERT_EQ(Send("POST", "user-level", admin), 200);
  EXPECT_EQ(Device()[9][SlotOf(UserLevelAddress)], 1);
  EXPECT_TRUE(RunUntil([&] { return save->isEnabled(); }, ReplyWaitMs));
}

// The device's Auto Key Lock is on: the window's lock panel shows after the download.
class LockedWindowServerTest : public WindowServerTest {
 protected:
  void SetUp() override {
    device.memory().rows[SystemChannel][KeyLockColumn] = 1;
    WindowServerTest::SetUp();
  }
};

TEST_F(LockedWindowServerTest, TheServerRefusesWhatTheWindowsLockRefusesUntilAClientUnlocks) {
  ASSERT_TRUE(form.System().PanelLocked());
  const int before = Device()[3][1];
  EXPECT_EQ(Put(QStringLiteral("0301"), R"({"step":40})"), 423);
  EXPECT_EQ(Device()[3][1], before);
  EXPECT_EQ(Send("POST", "unlock", R"({"password":"0000"})"), 403);
  EXPECT_TRUE(form.System().PanelLocked());

  const QByteArray password = QByteArray::fromStdString(R"({"password":")" + device.memory().keyLockPassword + "\"}");
  ASSERT_EQ(Send("POST", "unlock", password), 200);
  EXPECT_FALSE(form.System().PanelLocked()) << "the window's lock panel goes with the client's unlock";
  EXPECT_EQ(Put(QStringLiteral("0301"), R"({"step":40})"), 200);
  EXPECT_EQ(Device()[3][1], 40);
}

// The window's user lifts the lock with its own lock panel: the clients are told at once, with no
// event of the link between.
TEST_F(LockedWindowServerTest, TheWindowsOwnUnlockIsPushedAtOnce) {
  QWebSocket client;
  std::vector<QJsonObject> messages;
  QObject::connect(&client, &QWebSocket::textMessageReceived,
                   [&](const QString& text) { messages.push_back(QJsonDocument::fromJson(text.toUtf8()).object()); });
  client.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/api/v1/events").arg(server->Port())));
  ASSERT_TRUE(RunUntil([&] { return !messages.empty(); }, ReplyWaitMs));
  ASSERT_TRUE(messages.front()["devices"][0]["locked"].toBool());

  QTest::keyClicks(C<Edit>("PanelPassWordEdit"), QString::fromStdString(device.memory().keyLockPassword));
  C<BmpButton>("RzBmpButton4")->Click();
  ASSERT_FALSE(form.System().PanelLocked());
  EXPECT_TRUE(
      RunUntil([&] { return messages.back()["type"] == "lock" && !messages.back()["locked"].toBool(); }, ReplyWaitMs));
}

}  // namespace
