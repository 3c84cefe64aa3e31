// dsp-panel --serve beside the window: a client's change shows at once in the window's control, and
// is no step of the window's edit history.

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUndoStack>
#include <memory>

#include "run_until.h"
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
  int Put(const QString& id, const QByteArray& body) {
    QNetworkRequest request(
        QUrl(QStringLiteral("http://127.0.0.1:%1/api/v1/devices/1/parameters/%2").arg(server->Port()).arg(id)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    std::unique_ptr<QNetworkReply> reply(network.put(request, body));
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

}  // namespace
