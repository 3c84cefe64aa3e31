// The device server driven by real clients (QNetworkAccessManager, QWebSocket, a raw socket for
// requests no polite client sends) against virtual devices in the same process: writes reach the
// device through the session and every event client, with their revisions; stale and bad requests
// change nothing; two devices keep to their own writes; a listener other machines reach wants its
// token.

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "device_server.h"
#include "password_attempts.h"
#include "event_clients.h"
#include "device_rig.h"
#include "headless_view.h"
#include "link_clock.h"
#include "link_session.h"
#include "run_until.h"
#include "senders.h"
#include "served_rig.h"
#include "system_addresses.h"
#include "qr_code.h"
#include "server_token.h"
#include "temp_folder.h"
#include "virtual_device_port.h"

namespace {

// Every wait for a reply or a push gives up after this many milliseconds.
constexpr int ReplyWaitMs = 5000;

// Its device cell is rows[3][1], the cell MarkedMemory sets.
constexpr ParamAddress EchoLevel = 0x0301;       // a slider, 0..100 as it is
constexpr ParamAddress MainBand2Gain = 0x0525;   // a field of Main's second band: travels in the band's frame
constexpr ParamAddress MusicBand1Gain = 0x0006;  // banked: the Sing and the Disco bank each have one

// Preset index 1 holds an echo level five above the live one, so a recall of it changes that one
// cell. For example, first goes from 11 to 16. The API names this preset 2.
constexpr int RecalledSlot = 1;

// The factory set with its own echo level, and another in preset 1.
DeviceMemory MarkedMemory(std::int32_t echoLevel) {
  DeviceMemory memory = FactoryMemory();
  // The live echo level, so each rig can be told apart: first holds 11, second 22 and neverRead
  // 33.
  memory.rows[3][1] = echoLevel;
  memory.presets[RecalledSlot].rows[3][1] = echoLevel + 5;
  return memory;
}

constexpr char SystemPassword[] = "246810";
constexpr char KeyLockPassword[] = "1357";

// The factory set with the Auto Key Lock on, at the user level User, with known passwords.
DeviceMemory KeyLockedMemory() {
  DeviceMemory memory = FactoryMemory();
  // The key lock is switched on, and the user level is set to 0, the value for User. Later tests
  // expect 1 once Administrators is chosen.
  memory.rows[SystemChannel][KeyLockColumn] = 1;
  memory.rows[SystemChannel][SlotOf(UserLevelAddress)] = 0;
  memory.systemPassword = SystemPassword;
  memory.keyLockPassword = KeyLockPassword;
  return memory;
}

// status is 0 when no HTTP answer came. body holds either a JSON array or an object.
struct Answer {
  int status = 0;
  QJsonValue body;
};

// An array body is kept as an array, as the device list needs. Anything else becomes an object,
// and bytes that are not JSON give an empty object.
QJsonValue ParseBody(const QByteArray& bytes) {
  const QJsonDocument document = QJsonDocument::fromJson(bytes);
  return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

// An event client: every message it has received, parsed.
struct EventClient {
  // The signal is connected before the socket opens, so no message can arrive unseen. A message
  // that is not JSON is stored as an empty object.
  explicit EventClient(const QUrl& url) {
    QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString& text) {
      messages.push_back(QJsonDocument::fromJson(text.toUtf8()).object());
    });
    socket.open(url);
  }
  // The snapshot must be the first message; a snapshot that arrives later does not count.
  bool HasSnapshot() const { return !messages.empty() && messages.front().value("type") == "snapshot"; }
  // The change of parameter `id` in the newest "changes" message that has one.
  // The newest message of a type ("link", "presets", "lock").
  std::optional<QJsonObject> Last(const QString& type) const {
    // The scan runs from the newest message back, so the latest state of the type wins.
    for (auto message = messages.rbegin(); message != messages.rend(); ++message)
      if (message->value("type") == type) return *message;
    return std::nullopt;
  }
  // Messages are searched newest first, and within a message the first change with the id is
  // taken. rev and device are fields of the message, not of the change. The out pointers are
  // written only when a change is found.
  std::optional<QJsonObject> LastChange(const QString& id, qint64* rev = nullptr, QString* device = nullptr) const {
    for (auto message = messages.rbegin(); message != messages.rend(); ++message) {
      if (message->value("type") != "changes") continue;
      for (const QJsonValue change : message->value("changes").toArray())
        if (change.toObject().value("id") == id) {
          if (rev) *rev = message->value("rev").toInteger();
          if (device) *device = message->value("device").toString();
          return change.toObject();
        }
    }
    return std::nullopt;
  }
  QWebSocket socket;
  std::vector<QJsonObject> messages;
};

class ServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only first and second are connected here. neverRead is never connected, and locked is
    // connected by the tests that use it.
    for (ServedRig* rig : {&first, &second}) {
      LinkConnect(rig->session);
      ASSERT_TRUE(rig->Settle());
    }
  }
  // Serves the rigs, listening as the options say (loopback, any free port, by default).
  void Serve(std::vector<ServedRig*> rigs, ServerOptions options = {}) {
    server = std::make_unique<DeviceServer>(options);
    // Rigs are added in the order given, and the tests address them as devices 1, 2 and so on in
    // that order. Each rig's view is set as its device's panel lock.
    for (ServedRig* rig : rigs) server->AddDevice(rig->session, QStringLiteral("ttyDSP0")).SetPanelLock(&rig->view);
    QString error;
    ASSERT_TRUE(server->Start(&error)) << error.toStdString();
  }
  QString Base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server->Port()); }
  QUrl Events() const { return QUrl(QStringLiteral("ws://127.0.0.1:%1/api/v1/events").arg(server->Port())); }

  Answer Request(const QByteArray& method, const QString& path, const QByteArray& body = {},
                 const QList<QPair<QByteArray, QByteArray>>& headers = {}) {
    // Only the event loop runs while the request waits, so this suits requests the server answers
    // by itself. Any link traffic the request starts is settled in Finished.
    std::unique_ptr<QNetworkReply> reply = Send(method, path, body, headers);
    EXPECT_TRUE(RunUntil([&] { return reply->isFinished(); }, ReplyWaitMs)) << path.toStdString();
    return Finished(*reply);
  }
  // A request answered once the device has done what it asks (a recall, a save): the rig's link runs
  // until the answer is in.
  Answer RequestRunning(ServedRig& rig, const QByteArray& method, const QString& path, const QByteArray& body = {}) {
    // The given rig is ticked between event-loop passes, because the server answers a recall or a
    // save only once that rig's device has done it. The other rigs are not ticked.
    std::unique_ptr<QNetworkReply> reply = Send(method, path, body, {});
    for (int i = 0; i < ServedTickLimit && !reply->isFinished(); ++i) {
      rig.Tick();
      QCoreApplication::processEvents();
    }
    EXPECT_TRUE(RunUntil([&] { return reply->isFinished(); }, ReplyWaitMs)) << path.toStdString();
    return Finished(*reply);
  }
  std::unique_ptr<QNetworkReply> Send(const QByteArray& method, const QString& path, const QByteArray& body,
                                      const QList<QPair<QByteArray, QByteArray>>& headers) {
    QNetworkRequest request(QUrl(Base() + path));
    // Any request with a body is sent as JSON; the requests that need another type or no type at
    // all go through RawRequest.
    if (!body.isEmpty()) request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    for (const auto& [name, value] : headers) request.setRawHeader(name, value);
    return std::unique_ptr<QNetworkReply>(network.sendCustomRequest(request, method, body));
  }
  Answer Finished(QNetworkReply& reply) {
    // Status and body are read first. Then every connected rig is settled, so writes the request
    // started have reached the device before the test checks it. Rigs that are not connected are
    // skipped, because Settle on them would fail.
    Answer answer{reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), ParseBody(reply.readAll())};
    for (ServedRig* rig : {&first, &second, &locked}) {
      if (rig->session.Phase() == SessionPhase::Connected) {
        EXPECT_TRUE(rig->Settle());
      }
    }
    return answer;
  }
  // A request written byte for byte, for the headers a polite client would not send.
  Answer RawRequest(const QByteArray& text) {
    // The request is sent through a raw socket, so headers such as a foreign Host or a missing
    // Content-Type reach the server exactly as written.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, server->Port());
    EXPECT_TRUE(RunUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }, ReplyWaitMs));
    socket.write(text);
    QByteArray received;
    // Bytes are gathered until the header block ends and the body is complete. The length is found
    // case-insensitively, and 15 is the length of "content-length:". For example, "Content-Length:
    // 27" gives 27, and the answer is complete once headerEnd + 4 + 27 bytes are in. With no
    // length header the body counts as empty.
    const auto complete = [&] {
      received += socket.readAll();
      const qsizetype headerEnd = received.indexOf("\r\n\r\n");
      if (headerEnd < 0) return false;
      const qsizetype at = received.toLower().indexOf("content-length:");
      const qsizetype length =
          at < 0 ? 0 : received.mid(at + 15, received.indexOf("\r\n", at) - at - 15).trimmed().toLongLong();
      return received.size() >= headerEnd + 4 + length;
    };
    EXPECT_TRUE(RunUntil(complete, ReplyWaitMs)) << text.left(80).toStdString();
    const qsizetype headerEnd = received.indexOf("\r\n\r\n");
    // The status code starts at offset 9, right after "HTTP/1.1 ", and is three digits long. The
    // body starts four bytes past the header end, after the blank CRLF line.
    return {received.mid(9, 3).toInt(), ParseBody(received.mid(headerEnd + 4))};
  }

  ServedRig first{MarkedMemory(11)};
  ServedRig second{MarkedMemory(22)};
  // It is never connected, so the server serves a device that has no values, as the 503 test
  // needs.
  ServedRig neverRead{MarkedMemory(33)};  // not connected
  ServedRig locked{KeyLockedMemory()};    // connected by the tests that want it: its key lock is on
  QNetworkAccessManager network;
  std::unique_ptr<DeviceServer> server;
};

// The address is padded to four upper-case hex digits: 0x0301 gives "0301" and 0x0525 gives
// "0525".
QString Id(ParamAddress address) { return QStringLiteral("%1").arg(address, 4, 16, QLatin1Char('0')).toUpper(); }

TEST_F(ServerTest, AWriteReachesTheDeviceAndEveryClientWithItsRevision) {
  Serve({&first});
  EventClient watcher(Events()), other(Events());
  ASSERT_TRUE(RunUntil([&] { return watcher.HasSnapshot() && other.HasSnapshot(); }, ReplyWaitMs));
  // The snapshot lists each device's parameters. The echo level is found by its id and must show
  // MarkedMemory's 11.
  const QJsonArray parameters = watcher.messages.front().value("devices")[0].toObject().value("parameters").toArray();
  const auto echo = std::find_if(parameters.begin(), parameters.end(),
                                 [](const QJsonValue& p) { return p.toObject().value("id") == Id(EchoLevel); });
  ASSERT_NE(echo, parameters.end());
  EXPECT_EQ(echo->toObject().value("step").toInt(), 11);

  const Answer written = Request("PUT", "/api/v1/devices/1/parameters/" + Id(EchoLevel), R"({"step":40})");
  ASSERT_EQ(written.status, 200) << QJsonDocument(written.body.toObject()).toJson().toStdString();
  EXPECT_EQ(written.body["step"].toInt(), 40);
  // The link is up, so the write is sent at once and is not pending.
  EXPECT_EQ(written.body["pending"].toBool(), false);
  const qint64 rev = written.body["rev"].toInteger();
  EXPECT_GT(rev, 0);
  EXPECT_EQ(first.Held(EchoLevel), 40);

  // Both event clients must receive the change with the same revision and text as the PUT's
  // answer, marked as coming from the API.
  for (EventClient* client : {&watcher, &other}) {
    qint64 pushedRev = 0;
    ASSERT_TRUE(RunUntil([&] { return client->LastChange(Id(EchoLevel)).has_value(); }, ReplyWaitMs));
    const QJsonObject change = *client->LastChange(Id(EchoLevel), &pushedRev);
    EXPECT_EQ(change.value("step").toInt(), 40);
    EXPECT_EQ(change.value("origin").toString(), "api");
    EXPECT_EQ(change.value("text").toString(), written.body["text"].toString());
    EXPECT_EQ(pushedRev, rev);
  }

  // A band's field goes in its band's frame, and a value is taken to its nearest step.
  const QString bandPath = "/api/v1/devices/1/parameters/" + Id(MainBand2Gain);
  const Answer band = Request("PUT", bandPath, R"({"value":-2.95})");
  ASSERT_EQ(band.status, 200);
  EXPECT_EQ(band.body["step"].toInt(), 105) << "-3.0 dB is the step nearest -2.95";
  EXPECT_DOUBLE_EQ(band.body["value"].toDouble(), -3.0);
  EXPECT_EQ(first.Held(MainBand2Gain), 105);
  // A GET made afterwards reports the write's own revision, so reading a parameter does not move
  // its revision.
  EXPECT_EQ(Request("GET", bandPath).body["rev"].toInteger(), band.body["rev"].toInteger());

  // A change the window makes is pushed too, marked as the window's.
  WriteParam(first.session, EchoLevel, 12);
  // This waits until the newest pushed change for the echo level in the other client carries the
  // window's value.
  ASSERT_TRUE(RunUntil([&] { return other.LastChange(Id(EchoLevel))->value("step").toInt() == 12; }, ReplyWaitMs));
  EXPECT_EQ(other.LastChange(Id(EchoLevel))->value("origin").toString(), "window");

  // The parameter is found by its name as well as by its id.
  const QString name = QString::fromUtf8(QUrl::toPercentEncoding(echo->toObject().value("name").toString()));
  const Answer byName = Request("GET", "/api/v1/devices/1/parameters/" + name);
  ASSERT_EQ(byName.status, 200);
  EXPECT_EQ(byName.body["id"].toString(), Id(EchoLevel));
  EXPECT_EQ(byName.body["step"].toInt(), 12);
}

// A preset recall's reload changes the values on the device's side: they are pushed as the device's.
TEST_F(ServerTest, ARecallsReloadIsPushedAsTheDevices) {
  Serve({&first});
  EventClient watcher(Events());
  ASSERT_TRUE(RunUntil([&] { return watcher.HasSnapshot(); }, ReplyWaitMs));
  // The recall is written as the window writes it, straight through the session. Its reload brings
  // preset index 1's echo level, 11 + 5 = 16.
  WriteParam(first.session, PresetRecallAddress, RecalledSlot);
  ASSERT_TRUE(first.Settle());
  ASSERT_TRUE(RunUntil([&] { return watcher.LastChange(Id(EchoLevel)).has_value(); }, ReplyWaitMs));
  EXPECT_EQ(watcher.LastChange(Id(EchoLevel))->value("step").toInt(), 16);
  EXPECT_EQ(watcher.LastChange(Id(EchoLevel))->value("origin").toString(), "device");
  EXPECT_EQ(Request("GET", "/api/v1/devices/1/parameters/" + Id(EchoLevel)).body["step"].toInt(), 16);
}

// A device never read has no values to change; one whose link is down takes the write as the
// window's controls do: held, answered as pending, and sent once the port is back.
TEST_F(ServerTest, AWriteWaitsForALinkThatIsDownAndNeedsADeviceOnceRead) {
  Serve({&first, &neverRead});
  const QString echo = "/parameters/" + Id(EchoLevel);
  // Device 2 is neverRead, which has never been read. It gets 503, nothing is written to its port,
  // and the health route still answers 200.
  const Answer refused = Request("PUT", "/api/v1/devices/2" + echo, R"({"step":20})");
  EXPECT_EQ(refused.status, 503);
  EXPECT_FALSE(refused.body["error"].toString().isEmpty());
  EXPECT_TRUE(neverRead.port.writes.empty());
  EXPECT_EQ(Request("GET", "/api/v1/health").status, 200);

  // Unplugging, closing and reporting the port lost together move the session to
  // WaitingForLostPort, as a pulled cable would.
  first.port.unplugged = true;
  first.port.Close();
  first.port.onLost();
  ASSERT_EQ(first.session.Phase(), SessionPhase::WaitingForLostPort);
  // While the port is lost, the write is held and answered 202 as pending, with the asked step.
  // The device still holds 11.
  const Answer held = Request("PUT", "/api/v1/devices/1" + echo, R"({"step":44})");
  EXPECT_EQ(held.status, 202);
  EXPECT_TRUE(held.body["pending"].toBool());
  EXPECT_EQ(held.body["step"].toInt(), 44);
  EXPECT_EQ(first.Held(EchoLevel), 11);

  first.port.unplugged = false;
  // Settling lets the link find the port again and send the held write, so the device then holds
  // 44.
  ASSERT_TRUE(first.Settle());
  EXPECT_EQ(first.Held(EchoLevel), 44);
  EXPECT_EQ(Request("GET", "/api/v1/devices/1" + echo).body["step"].toInt(), 44);
}

TEST_F(ServerTest, AWriteAgainstAStaleRevisionIsRefused) {
  Serve({&first});
  const QString path = "/api/v1/devices/1/parameters/" + Id(EchoLevel);
  // The current revision is quoted and used as the If-Match value of both writes.
  const QByteArray seen = QByteArray::number(Request("GET", path).body["rev"].toInteger());
  const Answer firstWrite = Request("PUT", path, R"({"step":30})", {{"If-Match", '"' + seen + '"'}});
  ASSERT_EQ(firstWrite.status, 200);

  // The first write moved the revision, so the same If-Match is now out of date. The server
  // answers 409 with the current step and revision, and the device keeps 30.
  const Answer late = Request("PUT", path, R"({"step":31})", {{"If-Match", '"' + seen + '"'}});
  EXPECT_EQ(late.status, 409);
  EXPECT_FALSE(late.body["error"].toString().isEmpty());
  EXPECT_EQ(late.body["current"]["step"].toInt(), 30);
  EXPECT_EQ(late.body["current"]["rev"].toInteger(), firstWrite.body["rev"].toInteger());
  EXPECT_EQ(first.Held(EchoLevel), 30);
}

TEST_F(ServerTest, BadRequestsAreRefusedAndChangeNothing) {
  Serve({&first});
  const QByteArray echo = "/api/v1/devices/1/parameters/" + Id(EchoLevel).toLatin1();
  // Each request is written with Connection: close and a Content-Length that matches its body.
  // Extra header lines, each ending in CRLF, go in before the length.
  const auto put = [&](const QByteArray& path, const QByteArray& body, const QByteArray& headers = {}) {
    return "PUT " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(server->Port()) +
           "\r\nConnection: close\r\n" + headers + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" +
           body;
  };
  const QByteArray json = "Content-Type: application/json\r\n";
  const struct {
    const char* what;
    QByteArray request;
    int status;
  } cases[] = {
      {"malformed JSON", put(echo, "{\"step\":", json), 400},
      {"both step and value", put(echo, R"({"step":1,"value":1})", json), 400},
      {"a step that is no whole number", put(echo, R"({"step":1.5})", json), 400},
      {"unknown parameter", put("/api/v1/devices/1/parameters/7F7F", R"({"step":1})", json), 404},
      {"unknown device", put("/api/v1/devices/9/parameters/0301", R"({"step":1})", json), 404},
      {"out of range", put(echo, R"({"step":101})", json), 422},
      {"not JSON", put(echo, R"({"step":1})", "Content-Type: text/plain\r\n"), 415},
      {"no content type", put(echo, R"({"step":1})"), 415},
      {"foreign origin", put(echo, R"({"step":1})", json + "Origin: http://evil.example\r\n"), 403},
      {"foreign host",
       "PUT " + echo + " HTTP/1.1\r\nHost: evil.example:80\r\nConnection: close\r\n" + json +
           "Content-Length: 10\r\n\r\n{\"step\":1}",
       403},
      {"too large", put(echo, "{\"step\":1," + QByteArray(MaxBodyBytes, ' ') + "}", json), 413},
      {"a malformed revision", put(echo, R"({"step":1})", json + "If-Match: \"soon\"\r\n"), 400},
  };
  // The frame count and the view table are taken once, and every refused case must leave both
  // exactly as they were.
  const auto framesBefore = first.port.writes.size();
  const auto viewBefore = first.session.image.ViewTable;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Answer answer = RawRequest(c.request);
    EXPECT_EQ(answer.status, c.status);
    EXPECT_FALSE(answer.body["error"].toString().isEmpty());
    EXPECT_EQ(first.port.writes.size(), framesBefore) << "nothing went to the device";
    EXPECT_EQ(first.session.image.ViewTable, viewBefore);
  }
  // Step 101 is one past the slider's top. The refusal carries the allowed range, 0 to 100.
  const Answer outside = RawRequest(put(echo, R"({"step":101})", json));
  EXPECT_EQ(outside.body["min"].toInt(), 0);
  EXPECT_EQ(outside.body["max"].toInt(), 100);
  // After all the cases the device still holds MarkedMemory's 11.
  EXPECT_EQ(first.Held(EchoLevel), 11);
}

TEST_F(ServerTest, TwoDevicesEachReceiveOnlyTheirOwnWrites) {
  Serve({&first, &second});
  EventClient watcher(Events());
  ASSERT_TRUE(RunUntil([&] { return watcher.HasSnapshot(); }, ReplyWaitMs));
  // One snapshot lists both served devices.
  ASSERT_EQ(watcher.messages.front().value("devices").toArray().size(), 2);

  ASSERT_EQ(Request("PUT", "/api/v1/devices/1/parameters/" + Id(EchoLevel), R"({"step":51})").status, 200);
  ASSERT_EQ(Request("PUT", "/api/v1/devices/2/parameters/" + Id(EchoLevel), R"({"step":52})").status, 200);
  EXPECT_EQ(first.Held(EchoLevel), 51);
  EXPECT_EQ(second.Held(EchoLevel), 52);

  const QJsonArray devices = Request("GET", "/api/v1/devices").body.toArray();
  ASSERT_EQ(devices.size(), 2);
  EXPECT_EQ(devices[0]["id"].toString(), "1");
  EXPECT_EQ(devices[1]["id"].toString(), "2");
  EXPECT_EQ(devices[0]["phase"].toString(), "connected");
  EXPECT_EQ(Request("GET", "/api/v1/devices/2/parameters/" + Id(EchoLevel)).body["step"].toInt(), 52);

  // This waits for exactly two changes messages, one per write. Each must carry one change, and
  // for its own device only: 51 for device "1" and 52 for device "2".
  ASSERT_TRUE(RunUntil(
      [&] {
        int seen = 0;
        for (const QJsonObject& message : watcher.messages) seen += message.value("type") == "changes";
        return seen == 2;
      },
      ReplyWaitMs));
  for (const QJsonObject& message : watcher.messages) {
    if (message.value("type") != "changes") continue;
    const int expected = message.value("device") == "1" ? 51 : 52;
    ASSERT_EQ(message.value("changes").toArray().size(), 1);
    EXPECT_EQ(message.value("changes")[0]["step"].toInt(), expected)
        << message.value("device").toString().toStdString();
  }
}

TEST_F(ServerTest, AListenerOtherMachinesReachWantsItsToken) {
  ServerOptions open;
  open.address = QHostAddress::AnyIPv4;
  DeviceServer refused(open);
  QString error;
  // A listener on every IPv4 address with no token is refused before it starts.
  EXPECT_FALSE(refused.Start(&error)) << "no token, no listener beyond this machine";

  open.token = "s3cret-token";
  Serve({&first}, open);
  const QString path = "/api/v1/devices/1/parameters/" + Id(EchoLevel);
  // With a token set, even the health route answers 401 when the token is missing.
  EXPECT_EQ(Request("GET", "/api/v1/health").status, 401);
  EXPECT_EQ(Request("PUT", path, R"({"step":60})", {{"Authorization", "Bearer wrong-token!"}}).status, 401);
  // The write with the wrong token changed nothing: the device still holds 11.
  EXPECT_EQ(first.Held(EchoLevel), 11);
  EXPECT_EQ(Request("PUT", path, R"({"step":60})", {{"Authorization", "Bearer s3cret-token"}}).status, 200);
  EXPECT_EQ(first.Held(EchoLevel), 60);

  // The events: turned away without the token, welcomed with it in the query.
  EventClient stranger(Events());
  // An event client without the token is closed with the policy-violation code and gets no
  // message, not even a snapshot.
  ASSERT_TRUE(RunUntil([&] { return stranger.socket.closeCode() == QWebSocketProtocol::CloseCodePolicyViolated; },
                       ReplyWaitMs));
  EXPECT_TRUE(stranger.messages.empty());
  QUrl withToken = Events();
  // A WebSocket carries its token in the query, and with it the client is welcomed with a
  // snapshot.
  withToken.setQuery(QStringLiteral("token=s3cret-token"));
  EventClient member(withToken);
  EXPECT_TRUE(RunUntil([&] { return member.HasSnapshot(); }, ReplyWaitMs));
}

// A GET of the page's own paths as a browser sends it: the status, the headers and the body as bytes.
struct PageAnswer {
  int status = 0;
  QByteArray type;
  QByteArray policy;
  QByteArray body;
};

PageAnswer GetPage(QNetworkAccessManager& network, const QString& url) {
  // No Authorization header is set, so these requests show the page is served without the token.
  std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(QUrl(url))));
  EXPECT_TRUE(RunUntil([&] { return reply->isFinished(); }, ReplyWaitMs)) << url.toStdString();
  return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->rawHeader("Content-Type"),
          reply->rawHeader("Content-Security-Policy"), reply->readAll()};
}

TEST_F(ServerTest, ThePageIsServedWithoutTheTokenToItsOwnHostAndLoadsNothingElse) {
  ServerOptions open;
  open.address = QHostAddress::AnyIPv4;
  open.token = "s3cret-token";
  Serve({&first}, open);
  qint64 weight = 0;
  for (const char* file : {"/", "/app.js", "/app.css"}) {
    SCOPED_TRACE(file);
    const PageAnswer page = GetPage(network, Base() + file);
    EXPECT_EQ(page.status, 200);
    EXPECT_FALSE(page.body.isEmpty());
    // Every file carries a Content-Security-Policy that denies by default, allows scripts only
    // from the page's own origin, and has no "unsafe" source.
    EXPECT_TRUE(page.policy.contains("default-src 'none'") && page.policy.contains("script-src 'self'"))
        << page.policy.toStdString();
    EXPECT_FALSE(page.policy.contains("unsafe")) << page.policy.toStdString();
    weight += page.body.size();
  }
  // The three files together must stay within 200 KiB, which is 204800 bytes.
  EXPECT_LE(weight, 200 * 1024) << "the page's weight";
  EXPECT_TRUE(GetPage(network, Base() + "/").type.startsWith("text/html"));
  EXPECT_EQ(GetPage(network, Base() + "/no-such-file.js").status, 404);
  EXPECT_EQ(Request("GET", "/api/v1/health").status, 401) << "the API still wants its token";
  // The page's paths are not API routes, so a PUT to "/" is answered with 405.
  EXPECT_EQ(Request("PUT", "/", R"({"step":1})").status, 405);
  // A Host that is not the listener's own is refused with 403, even for the page.
  EXPECT_EQ(RawRequest("GET / HTTP/1.1\r\nHost: rebound.example\r\n\r\n").status, 403);
}

TEST_F(ServerTest, ThePagesTextsComeFromTheCataloguesOfEachLanguage) {
  Serve({&first});
  const QString echoName = Request("GET", "/api/v1/devices/1/parameters/" + Id(EchoLevel)).body["name"].toString();
  std::map<QString, QJsonValue> texts;
  for (const QString code : {"original", "en", "zh_CN"}) {
    // Each catalogue is served as /texts/<code>.json and must list the same eight pages.
    const PageAnswer answer = GetPage(network, Base() + "/texts/" + code + ".json");
    ASSERT_EQ(answer.status, 200) << code.toStdString();
    texts[code] = QJsonDocument::fromJson(answer.body).object();
    EXPECT_EQ(texts[code][u"pages"].toArray().size(), 8) << code.toStdString();
  }
  EXPECT_EQ(texts["en"][u"words"][u"Home"].toString(), "Home");
  EXPECT_NE(texts["zh_CN"][u"words"][u"Home"].toString(), "Home") << "the page's own words are translated";
  // The lambda looks up the echo level's name in a catalogue, where parameters are keyed by their
  // four-digit id.
  const auto echo = [&](const QString& code) { return texts[code][u"parameters"][Id(EchoLevel)][u"name"].toString(); };
  EXPECT_EQ(echo("original"), echoName);
  EXPECT_NE(echo("zh_CN"), echo("en"));
  EXPECT_EQ(texts["zh_CN"][u"pages"][0].toString(), QString::fromUtf8("音乐"));
  // Serving the catalogues leaves the names the API words unchanged.
  EXPECT_EQ(Request("GET", "/api/v1/devices/1/parameters/" + Id(EchoLevel)).body["name"].toString(), echoName)
      << "the server's own language is as before";
  EXPECT_EQ(GetPage(network, Base() + "/texts/fr.json").status, 404);
}

TEST_F(ServerTest, TheCurveIsTheGraphsSumAndFollowsABandsGain) {
  Serve({&first});
  const QString curvePath = "/api/v1/devices/1/curve/5";
  const QJsonObject before = Request("GET", curvePath).body.toObject();
  const QJsonArray points = before["points"].toArray();
  // The curve has 463 points, running from 10 Hz to about 24 kHz, with one entry for each of its
  // five bands.
  ASSERT_EQ(points.size(), 463);
  EXPECT_DOUBLE_EQ(points.first()[0].toDouble(), 10.0);
  EXPECT_NEAR(points.last()[0].toDouble(), 24000.0, 1.0);
  ASSERT_EQ(before["bands"].toArray().size(), 5);

  ASSERT_EQ(Request("PUT", "/api/v1/devices/1/parameters/" + Id(MainBand2Gain), R"({"value":6})").status, 200);
  const QJsonObject after = Request("GET", curvePath).body.toObject();
  const QJsonObject band = after["bands"][1].toObject();
  // The second band, index 1, now reports exactly 6 dB.
  EXPECT_DOUBLE_EQ(band["db"].toDouble(), 6.0);
  // At the band's own frequency the sum has risen by about the band's gain.
  const auto gainAt = [](const QJsonObject& curve, double hz) {
    // The lambda picks the point nearest hz on a logarithmic scale, the one with the smallest
    // |ln(f/hz)|. For hz = 1000, a point at 1010 (distance 0.00995) beats one at 980 (0.0202).
    double best = 0, distance = 1e9;
    for (const QJsonValue point : curve["points"].toArray())
      if (std::abs(std::log(point[0].toDouble() / hz)) < distance) {
        distance = std::abs(std::log(point[0].toDouble() / hz));
        best = point[1].toDouble();
      }
    return best;
  };
  const double hz = band["hz"].toDouble();
  // At the band's own frequency the sum must have risen by the band's change in gain, from its
  // earlier dB to 6, give or take 0.5 dB.
  EXPECT_NEAR(gainAt(after, hz) - gainAt(before, hz), 6.0 - before["bands"][1]["db"].toDouble(), 0.5);

  // Channels 4 and 9 and the non-number "x" each get 404, and a POST to a curve gets 405.
  for (const char* channel : {"4", "9", "x"})
    EXPECT_EQ(Request("GET", QStringLiteral("/api/v1/devices/1/curve/") + channel).status, 404) << channel;
  EXPECT_EQ(Request("POST", curvePath, "{}").status, 405);
}

// A list of writes is judged whole: one bad item refuses it all, with the item's index; a good list
// reaches the device and every client in one message.
TEST_F(ServerTest, APatchIsWrittenWholeOrNotAtAll) {
  Serve({&first});
  EventClient watcher(Events());
  ASSERT_TRUE(RunUntil([&] { return watcher.HasSnapshot(); }, ReplyWaitMs));
  const QString path = QStringLiteral("/api/v1/devices/1/parameters");
  const QString echo = Id(EchoLevel), band = Id(MainBand2Gain);
  // One past the echo level's current revision, a revision that does not match, so an item that
  // carries it is refused with 409.
  const QByteArray staleRev = QByteArray::number(Request("GET", path + '/' + echo).body["rev"].toInteger() + 1);
  const struct {
    const char* what;
    QByteArray body;
    int status;
    int index;  // -1: the list as a whole
  } cases[] = {
      {"not a list", R"({"id":"0301","step":1})", 400, -1},
      {"an item without id", R"([{"id":"0301","step":70},{"step":1}])", 400, 1},
      {"an unknown id", R"([{"id":"0301","step":70},{"id":"7F7F","step":1}])", 404, 1},
      {"out of range", R"([{"id":"0301","step":70},{"id":"0525","value":99}])", 422, 1},
      {"both step and value", R"([{"id":"0301","step":70,"value":7}])", 400, 0},
      {"a stale revision", R"([{"id":"0525","step":100},{"id":"0301","step":70,"rev":)" + staleRev + "}]", 409, 1},
  };
  // Every case must leave the device's frames and the view table untouched, even when the list's
  // first item is valid.
  const auto framesBefore = first.port.writes.size();
  const auto viewBefore = first.session.image.ViewTable;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Answer answer = Request("PATCH", path, c.body);
    EXPECT_EQ(answer.status, c.status);
    EXPECT_FALSE(answer.body["error"].toString().isEmpty());
    if (c.index >= 0) {
      EXPECT_EQ(answer.body["index"].toInt(-1), c.index);
    }
    EXPECT_EQ(first.port.writes.size(), framesBefore) << "nothing went to the device";
    EXPECT_EQ(first.session.image.ViewTable, viewBefore);
  }

  // A fresh revision, so the good list's first item passes the revision check.
  const QByteArray rev = QByteArray::number(Request("GET", path + '/' + echo).body["rev"].toInteger());
  const Answer written =
      Request("PATCH", path, R"([{"id":"0301","step":70,"rev":)" + rev + R"(},{"id":"0525","value":-3}])");
  ASSERT_EQ(written.status, 200) << QJsonDocument(written.body.toObject()).toJson().toStdString();
  EXPECT_FALSE(written.body["pending"].toBool());
  const QJsonArray states = written.body["parameters"].toArray();
  ASSERT_EQ(states.size(), 2);
  EXPECT_EQ(states[0]["step"].toInt(), 70);
  // The value -3 on the band's gain becomes step 105, the same step as in the first write test.
  EXPECT_EQ(states[1]["step"].toInt(), 105);
  EXPECT_EQ(states[1]["unit"].toString(), "dB");
  EXPECT_EQ(first.Held(EchoLevel), 70);
  EXPECT_EQ(first.Held(MainBand2Gain), 105);
  qint64 echoRev = 0, bandRev = 0;
  ASSERT_TRUE(RunUntil([&] { return watcher.LastChange(band, &bandRev).has_value(); }, ReplyWaitMs));
  ASSERT_TRUE(watcher.LastChange(echo, &echoRev).has_value());
  // Both changes carry the same revision, so they arrived in one message.
  EXPECT_EQ(echoRev, bandRev) << "one message for the whole list";
}

// A recall through the server takes the System page's path; its answer waits for the reload, whose
// values every client receives as the device's, with the new current preset.
TEST_F(ServerTest, ARecallIsAnsweredOnceReloadedAndPushedToEveryClient) {
  Serve({&first});
  EventClient watcher(Events());
  ASSERT_TRUE(RunUntil([&] { return watcher.HasSnapshot(); }, ReplyWaitMs));
  const QJsonObject snapshot = watcher.messages.front().value("devices")[0].toObject();
  // The snapshot already holds the current preset, the number of preset slots, the link's phase
  // and the lock state.
  EXPECT_EQ(snapshot.value("presets")["current"].toInt(), 1);
  EXPECT_EQ(snapshot.value("presets")["presets"].toArray().size(), PresetSlotCount);
  EXPECT_EQ(snapshot.value("link")["phase"].toString(), "connected");
  EXPECT_FALSE(snapshot.value("locked").toBool());

  const Answer recalled = RequestRunning(first, "POST", "/api/v1/devices/1/presets/2/recall");
  ASSERT_EQ(recalled.status, 200);
  EXPECT_EQ(recalled.body["current"].toInt(), 2);
  // Preset 2 in the API is index 1 in device memory, so the echo level becomes 11 + 5 = 16.
  EXPECT_EQ(first.session.image.ViewTable[3][1], 16);
  ASSERT_TRUE(
      RunUntil([&] { return watcher.LastChange(Id(EchoLevel)).has_value() && watcher.Last("presets"); }, ReplyWaitMs));
  EXPECT_EQ(watcher.LastChange(Id(EchoLevel))->value("step").toInt(), 16);
  EXPECT_EQ(watcher.LastChange(Id(EchoLevel))->value("origin").toString(), "device");
  EXPECT_EQ(watcher.Last("presets")->value("current").toInt(), 2);
  EXPECT_EQ(Request("GET", "/api/v1/devices/1/presets").body["current"].toInt(), 2);
  // Preset 16 is refused with 404.
  EXPECT_EQ(Request("POST", "/api/v1/devices/1/presets/16/recall").status, 404);
}

// A recall whose device falls silent before the reload is answered once the link has given up on it.
TEST_F(ServerTest, ARecallTheDeviceDoesNotFinishIsAnsweredAsSuch) {
  Serve({&first});
  // The device stops answering from the current tick, so the recall's reload never comes. The link
  // gives up, the session waits for a lost port, and the request is answered 504.
  first.device.faults.silentAfterMs = first.port.nowMs;
  const Answer answer = RequestRunning(first, "POST", "/api/v1/devices/1/presets/2/recall");
  EXPECT_EQ(answer.status, 504);
  EXPECT_FALSE(answer.body["error"].toString().isEmpty());
  EXPECT_EQ(first.session.Phase(), SessionPhase::WaitingForLostPort);
}

// The key lock refuses every change until the lock panel's password lifts it; saving a preset needs
// Administrators, which needs the system password; a wrong password changes nothing.
TEST_F(ServerTest, TheKeyLockAndTheUserLevelRefuseWhatThePanelRefuses) {
  // SetUp leaves this rig unconnected, so it is connected here, with its lock on.
  LinkConnect(locked.session);
  ASSERT_TRUE(locked.Settle());
  Serve({&locked});
  EventClient watcher(Events());
  ASSERT_TRUE(RunUntil([&] { return watcher.HasSnapshot(); }, ReplyWaitMs));
  EXPECT_TRUE(watcher.messages.front().value("devices")[0]["locked"].toBool());
  const QString device = QStringLiteral("/api/v1/devices/1");
  const QString echo = device + "/parameters/" + Id(EchoLevel);
  // The body that chooses Administrators with the right system password, used both while locked
  // and after the unlock.
  const QByteArray admin = QByteArray(R"({"level":"administrators","password":")") + SystemPassword + "\"}";
  const struct {
    const char* what;
    QByteArray method;
    QString path;
    QByteArray body;
  } refused[] = {
      {"a parameter", "PUT", echo, R"({"step":3})"},
      {"a list", "PATCH", device + "/parameters", R"([{"id":"0301","step":3}])"},
      {"a recall", "POST", device + "/presets/2/recall", {}},
      {"a save", "POST", device + "/presets/2/save", R"({"name":"Mine"})"},
      {"the user level", "POST", device + "/user-level", admin},
      {"the link", "POST", device + "/link/disconnect", {}},
  };
  const auto framesBefore = locked.port.writes.size();
  for (const auto& c : refused) {
    SCOPED_TRACE(c.what);
    // Every change, including the user level and a disconnect, is answered 423 while locked, and
    // no frame reaches the device.
    EXPECT_EQ(Request(c.method, c.path, c.body).status, 423);
    EXPECT_EQ(locked.port.writes.size(), framesBefore);
  }
  // A wrong lock password is answered 403 and the device stays locked.
  EXPECT_EQ(Request("POST", device + "/unlock", R"({"password":"0000"})").status, 403);
  EXPECT_EQ(Request("GET", device).body["locked"].toBool(), true);
  const Answer unlocked = Request("POST", device + "/unlock", QByteArray(R"({"password":")") + KeyLockPassword + "\"}");
  ASSERT_EQ(unlocked.status, 200);
  EXPECT_FALSE(unlocked.body["locked"].toBool());
  ASSERT_TRUE(RunUntil([&] { return watcher.Last("lock").has_value(); }, ReplyWaitMs));
  EXPECT_FALSE(watcher.Last("lock")->value("locked").toBool());
  EXPECT_EQ(locked.port.writes.size(), framesBefore) << "the unlock is the panel's: the device hears nothing";
  EXPECT_EQ(Request("PUT", echo, R"({"step":3})").status, 200);

  const QString save = device + "/presets/3/save";
  // The lock is off, but at the level User a save is still refused with 403.
  EXPECT_EQ(Request("POST", save, R"({"name":"Late show"})").status, 403) << "User may not save";
  EXPECT_EQ(Request("POST", device + "/user-level", R"({"level":"administrators","password":"111111"})").status, 403);
  // The wrong system password left the user level at 0, User.
  EXPECT_EQ(locked.Held(UserLevelAddress), 0);
  const Answer chosen = Request("POST", device + "/user-level", admin);
  ASSERT_EQ(chosen.status, 200);
  EXPECT_EQ(chosen.body["userLevel"].toString(), "administrators");
  EXPECT_EQ(locked.Held(UserLevelAddress), 1);
  ASSERT_TRUE(RunUntil([&] { return watcher.Last("lock")->value("userLevel") == "administrators"; }, ReplyWaitMs));

  // The save waits for the device, so the rig is ticked until it is answered. The device stores
  // the name as FitPresetName shapes it.
  const Answer saved = RequestRunning(locked, "POST", save, R"({"name":"Late show"})");
  ASSERT_EQ(saved.status, 200) << QJsonDocument(saved.body.toObject()).toJson().toStdString();
  EXPECT_EQ(saved.body["presets"][2]["name"].toString(), "Late show");
  EXPECT_EQ(locked.device.memory().presets[2].name, FitPresetName("Late show"));
  ASSERT_TRUE(RunUntil([&] { return watcher.Last("presets").has_value(); }, ReplyWaitMs));
  EXPECT_EQ(watcher.Last("presets")->value("presets")[2]["name"].toString(), "Late show");
}

// Passwords are tried at most five times a minute from one client: the sixth try is refused
// unheard, the right password included.
TEST_F(ServerTest, PasswordTriesAreLimitedPerClient) {
  LinkConnect(locked.session);
  ASSERT_TRUE(locked.Settle());
  Serve({&locked});
  const QString unlock = QStringLiteral("/api/v1/devices/1/unlock");
  // Five wrong passwords are each answered 403 and use up the client's tries for the minute.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Request("POST", unlock, R"({"password":"9999"})").status, 403) << i;
  const Answer limited = Request("POST", unlock, QByteArray(R"({"password":")") + KeyLockPassword + "\"}");
  // The sixth try, though its password is right, is refused with 429 and the view stays locked.
  EXPECT_EQ(limited.status, 429);
  EXPECT_FALSE(limited.body["error"].toString().isEmpty());
  EXPECT_TRUE(locked.view.Locked());

  // With two tries a minute, traced: a and a at 0 s pass, a third try at 59 s is refused, b at 59
  // s has its own count, and at 60 s a's first tries are out of the window.
  PasswordAttempts attempts(2, std::chrono::seconds(60));
  const auto start = PasswordAttempts::Clock::time_point{};
  EXPECT_TRUE(attempts.Allow("a", start));
  EXPECT_TRUE(attempts.Allow("a", start));
  EXPECT_FALSE(attempts.Allow("a", start + std::chrono::seconds(59)));
  EXPECT_TRUE(attempts.Allow("b", start + std::chrono::seconds(59))) << "each client counts its own";
  EXPECT_TRUE(attempts.Allow("a", start + std::chrono::seconds(60))) << "a minute later the first tries are gone";
}

// A device that falls silent is waited for as a lost port is: writes are held and answered as
// pending, the server keeps answering, and the held value reaches the device once it answers again.
TEST_F(ServerTest, ASilentDeviceHoldsWritesUntilItAnswersAgain) {
  Serve({&first});
  // The device stops answering now and stays silent for 20 s. The rig is ticked until the link
  // gives up and waits, or the tick limit is reached.
  first.device.faults.silentAfterMs = first.port.nowMs;
  first.device.faults.silentForMs = 20000;
  for (int i = 0; i < ServedTickLimit && first.session.Phase() != SessionPhase::WaitingForLostPort; ++i) first.Tick();
  ASSERT_EQ(first.session.Phase(), SessionPhase::WaitingForLostPort);
  const QString echo = "/api/v1/devices/1/parameters/" + Id(EchoLevel);
  const Answer held = Request("PUT", echo, R"({"step":77})");
  EXPECT_EQ(held.status, 202);
  EXPECT_TRUE(held.body["pending"].toBool());
  const Answer health = Request("GET", "/api/v1/health");
  EXPECT_EQ(health.status, 200);
  // While the device is silent the health route still answers, and reports its phase as "waiting".
  EXPECT_EQ(health.body["devices"][0]["phase"].toString(), "waiting");
  // The held write is the one pending item on the link.
  EXPECT_EQ(Request("GET", "/api/v1/devices/1/link").body["pending"].toInt(), 1);
  EXPECT_EQ(first.Held(EchoLevel), 11);

  // Settling runs past the silent span. The link finds the device again and sends the held 77.
  ASSERT_TRUE(first.Settle());
  EXPECT_EQ(first.Held(EchoLevel), 77);
  EXPECT_EQ(Request("GET", echo).body["step"].toInt(), 77);
}

// A client's Disconnect ends the link as the window's does; its Connect finds the device again.
// Every event client follows the link's phase.
TEST_F(ServerTest, ClientsDisconnectAndConnectTheLink) {
  Serve({&first});
  EventClient watcher(Events());
  ASSERT_TRUE(RunUntil([&] { return watcher.HasSnapshot(); }, ReplyWaitMs));
  const Answer down = Request("POST", "/api/v1/devices/1/link/disconnect");
  ASSERT_EQ(down.status, 200);
  EXPECT_EQ(down.body["phase"].toString(), "idle");
  // The device entry is held down, so the link does not reconnect by itself, and a recall
  // meanwhile is answered 503.
  EXPECT_TRUE(server->Devices()[0]->HeldDown());
  EXPECT_EQ(Request("POST", "/api/v1/devices/1/presets/2/recall").status, 503);
  ASSERT_TRUE(
      RunUntil([&] { return watcher.Last("link") && watcher.Last("link")->value("phase") == "idle"; }, ReplyWaitMs));

  const Answer up = Request("POST", "/api/v1/devices/1/link/connect");
  ASSERT_EQ(up.status, 200);
  // Connect answers while the link is still searching; it reaches "connected" only after the rig
  // has been ticked.
  EXPECT_EQ(up.body["phase"].toString(), "searching");
  ASSERT_TRUE(first.Settle());
  EXPECT_EQ(Request("GET", "/api/v1/devices/1/link").body["phase"].toString(), "connected");
  ASSERT_TRUE(RunUntil([&] { return watcher.Last("link")->value("phase") == "connected"; }, ReplyWaitMs));
}

// A client's switch of the Sing/Disco bank shows the other bank's values at once, as the window's
// switch does, and every client receives them.
TEST_F(ServerTest, ABankSwitchShowsTheOtherBanksValues) {
  constexpr std::int32_t DiscoGain = 90;
  // 90 is written into the Disco bank's copy of Music band 1's gain in device memory. The session
  // then reconnects to read it. The view shows the Sing bank, so it must not show 90 yet.
  first.device.memory().rows[0][BankSlot(0, SlotOf(MusicBand1Gain), 1)] = DiscoGain;
  LinkConnect(first.session);
  ASSERT_TRUE(first.Settle());
  ASSERT_NE(first.session.image.ViewTable[0][SlotOf(MusicBand1Gain)], DiscoGain);
  Serve({&first});
  EventClient watcher(Events());
  ASSERT_TRUE(RunUntil([&] { return watcher.HasSnapshot(); }, ReplyWaitMs));

  // Step 1 on the bank's address makes bank 1, Disco, current on the device. The gain then reads
  // 90 at once and is pushed as the API's change.
  ASSERT_EQ(Request("PUT", "/api/v1/devices/1/parameters/" + Id(ActiveBankAddress), R"({"step":1})").status, 200);
  EXPECT_EQ(CurrentBank(first.device.memory()), 1);
  EXPECT_EQ(Request("GET", "/api/v1/devices/1/parameters/" + Id(MusicBand1Gain)).body["step"].toInt(), DiscoGain);
  ASSERT_TRUE(RunUntil([&] { return watcher.LastChange(Id(MusicBand1Gain)).has_value(); }, ReplyWaitMs));
  EXPECT_EQ(watcher.LastChange(Id(MusicBand1Gain))->value("step").toInt(), DiscoGain);
  EXPECT_EQ(watcher.LastChange(Id(MusicBand1Gain))->value("origin").toString(), "api");

  // A write now lands in the Disco bank.
  ASSERT_EQ(Request("PUT", "/api/v1/devices/1/parameters/" + Id(MusicBand1Gain), R"({"step":95})").status, 200);
  // After the switch, a write to the same parameter lands in the Disco bank's slot.
  EXPECT_EQ(first.device.memory().rows[0][BankSlot(0, SlotOf(MusicBand1Gain), 1)], 95);
}

// The System channel's controls are parameters as the others: named as the window words them, on
// the page that shows them. A volume keeps to its limit as the window's sliders keep it; each write
// reaches the device and every client.
TEST_F(ServerTest, TheSystemChannelsControlsAreServedAsTheWindowEditsThem) {
  constexpr ParamAddress MusicMaster = 0x0920, MusicStart = 0x0906, MusicLimit = 0x0907, MusicPort = 0x090E;
  Serve({&first});
  EventClient watcher(Events());
  ASSERT_TRUE(RunUntil([&] { return watcher.HasSnapshot(); }, ReplyWaitMs));
  const QJsonObject master = Request("GET", "/api/v1/devices/1/parameters/" + Id(MusicMaster)).body.toObject();
  // The master volume is named as the window words it, on page 7, and is a plain slider with no
  // choices and a top of 84.
  EXPECT_EQ(master["name"].toString(), "System, Music");
  EXPECT_EQ(master["page"].toInt(), 7);
  EXPECT_EQ(master["step"].toInt(), 50);
  EXPECT_EQ(master["value"].toDouble(), 50.0);
  EXPECT_EQ(master["text"].toString(), "50");
  EXPECT_EQ(master["max"].toInt(), 84);
  EXPECT_TRUE(master["choices"].isNull());
  const QJsonObject port = Request("GET", "/api/v1/devices/1/parameters/" + Id(MusicPort)).body.toObject();
  // The Music input's port is a System channel cell shown on the Music page, page 0.
  EXPECT_EQ(port["name"].toString(), "Music, Music Port");
  EXPECT_EQ(port["page"].toInt(), 0);
  // The passwords, the user level and the preset have endpoints of their own.
  for (const ParamAddress own : {SystemPasswordAddress, PanelPasswordAddress, UserLevelAddress, PresetRecallAddress})
    EXPECT_EQ(Request("GET", "/api/v1/devices/1/parameters/" + Id(own)).status, 404) << Id(own).toStdString();

  // One after the other on the factory's volumes: Music start 30, limit 70, master 50.
  const struct {
    const char* what;
    ParamAddress address;
    int step;
    std::map<ParamAddress, int> held;
  } writes[] = {
      {"a master volume", MusicMaster, 60, {{MusicMaster, 60}}},
      {"a master volume above its limit stops at it", MusicMaster, 80, {{MusicMaster, 70}}},
      {"a start volume above its limit stops at it", MusicStart, 84, {{MusicStart, 70}}},
      {"a lowered limit takes the start and the master down",
       MusicLimit,
       20,
       {{MusicLimit, 20}, {MusicStart, 20}, {MusicMaster, 20}}},
      {"a raised limit leaves them", MusicLimit, 40, {{MusicLimit, 40}, {MusicStart, 20}, {MusicMaster, 20}}},
      {"the Music input's port", MusicPort, 1, {{MusicPort, 1}}},
  };
  for (const auto& w : writes) {
    SCOPED_TRACE(w.what);
    const Answer answer = Request("PUT", "/api/v1/devices/1/parameters/" + Id(w.address),
                                  QByteArray(R"({"step":)") + QByteArray::number(w.step) + "}");
    ASSERT_EQ(answer.status, 200);
    // The answer reports the step actually held, which can be the limit rather than the step asked
    // for. For example, a master volume of 80 with a limit of 70 answers 70.
    EXPECT_EQ(answer.body["step"].toInt(), w.held.at(w.address));
    for (const auto& held : w.held) {
      const QString id = Id(held.first);
      EXPECT_EQ(first.Held(held.first), held.second) << id.toStdString();
      // Each cell the write moved, such as the start and the master volume under a lowered limit,
      // is pushed to the client.
      ASSERT_TRUE(RunUntil([&] { return watcher.LastChange(id).has_value(); }, ReplyWaitMs));
      EXPECT_EQ(watcher.LastChange(id)->value("step").toInt(), held.second) << id.toStdString();
    }
  }
}

// The window enables the Music input's gain at the user level Administrators only: a write at the
// level User is refused, alone or in a list, until a client has given the system password.
TEST_F(ServerTest, TheMusicGainNeedsAdministratorsAsItsControlDoes) {
  const QString gain = "/api/v1/devices/1/parameters/" + Id(MusicInputGainAddress);
  Serve({&first});
  ASSERT_EQ(first.Held(UserLevelAddress), 0);
  // The gain is marked as needing Administrators, and the master volume, 0920, is not.
  EXPECT_TRUE(Request("GET", gain).body["needsAdministrators"].toBool());
  EXPECT_FALSE(Request("GET", "/api/v1/devices/1/parameters/0920").body["needsAdministrators"].toBool());
  const std::int32_t before = first.Held(MusicInputGainAddress);
  const auto framesBefore = first.port.writes.size();
  EXPECT_EQ(Request("PUT", gain, R"({"step":2})").status, 403);
  const Answer list =
      Request("PATCH", "/api/v1/devices/1/parameters", R"([{"id":"0301","step":3},{"id":"0903","step":2}])");
  // The list fails as a whole at its second item, 0903, even though its first item, the echo
  // level, would be allowed.
  EXPECT_EQ(list.status, 403);
  EXPECT_EQ(list.body["index"].toInt(), 1);
  EXPECT_EQ(first.port.writes.size(), framesBefore) << "nothing went to the device";
  EXPECT_EQ(first.Held(MusicInputGainAddress), before);

  // The right system password is read from the device's own memory.
  const QByteArray admin = QByteArray(R"({"level":"administrators","password":")") +
                           QByteArray::fromStdString(first.device.memory().systemPassword) + "\"}";
  ASSERT_EQ(Request("POST", "/api/v1/devices/1/user-level", admin).status, 200);
  EXPECT_EQ(Request("PUT", gain, R"({"step":2})").status, 200);
  EXPECT_EQ(first.Held(MusicInputGainAddress), 2);
}

// A client that has not yet taken what it was sent is sent no more: its changes are folded to the
// newest value per parameter and go as one message once its socket has drained.
TEST(EventClientsTest, ABacklogIsFoldedToTheNewestValuePerParameter) {
  QWebSocketServer listener(QStringLiteral("events"), QWebSocketServer::NonSecureMode);
  ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
  EventClient client(listener.serverUrl());
  ASSERT_TRUE(RunUntil([&] { return listener.hasPendingConnections(); }, ReplyWaitMs));
  // The snapshot passed to Add is the first thing the new client is sent, so it is still in the
  // backlog when the broadcasts come.
  EventClients clients(nullptr, 0);  // any byte not yet sent is a backlog
  clients.Add(std::unique_ptr<QWebSocket>(listener.nextPendingConnection()), QJsonObject{{"type", "snapshot"}});
  const auto changes = [](qint64 rev, const char* id, int step) {
    return QJsonObject{{"type", "changes"},
                       {"device", "1"},
                       {"rev", rev},
                       {"changes", QJsonArray{QJsonObject{{"id", id}, {"step", step}, {"origin", "api"}}}}};
  };
  // Three broadcasts go out back to back, with no event loop between them, so all three meet the
  // backlog.
  clients.Broadcast(changes(1, "0301", 10));
  clients.Broadcast(changes(2, "0500", 20));
  clients.Broadcast(changes(3, "0301", 30));

  ASSERT_TRUE(RunUntil([&] { return client.messages.size() >= 2; }, ReplyWaitMs));
  ASSERT_EQ(client.messages.size(), 2u);
  EXPECT_TRUE(client.HasSnapshot());
  const QJsonObject folded = client.messages[1];
  // The folded message carries the newest revision, 3, and one change per parameter: 0301 at 30
  // and 0500 at 20.
  EXPECT_EQ(folded.value("rev").toInteger(), 3);
  EXPECT_EQ(client.LastChange("0301")->value("step").toInt(), 30);
  EXPECT_EQ(client.LastChange("0500")->value("step").toInt(), 20);
  EXPECT_EQ(folded.value("changes").toArray().size(), 2);
}

// Of the link, presets and lock messages a slow client is sent the newest of each kind per device.
TEST(EventClientsTest, ABacklogKeepsTheNewestStateOfEachKind) {
  QWebSocketServer listener(QStringLiteral("events"), QWebSocketServer::NonSecureMode);
  ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
  EventClient client(listener.serverUrl());
  ASSERT_TRUE(RunUntil([&] { return listener.hasPendingConnections(); }, ReplyWaitMs));
  EventClients clients(nullptr, 0);
  clients.Add(std::unique_ptr<QWebSocket>(listener.nextPendingConnection()), QJsonObject{{"type", "snapshot"}});
  const auto state = [](const char* type, const char* device, int pending) {
    return QJsonObject{{"type", type}, {"device", device}, {"pending", pending}};
  };
  // Four broadcasts arrive as three messages after the snapshot. Device 1's second link message
  // replaces its first, while device 2's link message and the lock message stand.
  clients.Broadcast(state("link", "1", 1));
  clients.Broadcast(state("link", "2", 2));
  clients.Broadcast(state("lock", "1", 3));
  clients.Broadcast(state("link", "1", 4));

  ASSERT_TRUE(RunUntil([&] { return client.messages.size() >= 4; }, ReplyWaitMs));
  ASSERT_EQ(client.messages.size(), 4u);
  EXPECT_EQ(client.Last("lock")->value("pending").toInt(), 3);
  int deviceOneLinks = 0;
  for (const QJsonObject& message : client.messages)
    if (message.value("type") == "link" && message.value("device") == "1") {
      ++deviceOneLinks;
      EXPECT_EQ(message.value("pending").toInt(), 4);
    }
  EXPECT_EQ(deviceOneLinks, 1);
}

TEST(ServerTokenTest, AKeptTokenIsMadeOnceAndReadableByItsOwnerAlone) {
  const TempFolder folder;
  const QString config = QString::fromStdString((folder / "config").string());
  // With no token file given, a token is made and kept under the config folder. The token is at
  // least 32 characters long, and the file is readable by its owner and by no group or other user.
  const ServerToken made = LoadServerToken({}, config);
  ASSERT_TRUE(made.error.isEmpty()) << made.error.toStdString();
  EXPECT_TRUE(made.generated);
  EXPECT_GE(made.token.size(), 32);
  const QFileDevice::Permissions permissions = QFile::permissions(made.keptIn);
  EXPECT_TRUE(permissions & QFileDevice::ReadOwner);
  EXPECT_FALSE(permissions &
               (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther));

  // A second load finds the kept file and returns the same token, without making a new one.
  const ServerToken again = LoadServerToken({}, config);
  EXPECT_FALSE(again.generated);
  EXPECT_EQ(again.token, made.token);

  // A token file that is given but missing yields an empty token and an error, and no token is
  // made.
  const ServerToken missing = LoadServerToken(QString::fromStdString((folder / "none").string()), config);
  EXPECT_TRUE(missing.token.isEmpty());
  EXPECT_FALSE(missing.error.isEmpty());
}

// The half blocks read back row by row give every module of the code, light and dark as drawn, in a
// light quiet zone two modules wide.
TEST(QrCodeTest, TheTerminalTextDrawsEveryModuleInItsHalfBlock) {
  const QrCode code = MakeQrCode("http://192.168.1.20:8080/?token=3f9c0d2a7b41e6f58c2d9a0b1e7f3c64");
  ASSERT_GT(code.size, 20);
  const QStringList lines = QrTerminalText(code).split('\n', Qt::SkipEmptyParts);
  // The side includes a quiet zone two modules wide on each edge. Each text line draws two module
  // rows, so a code of size 25 gives a side of 29 and 15 lines, the last line using only its top
  // half.
  const int side = code.size + 4;
  ASSERT_EQ(lines.size(), (side + 1) / 2);
  for (int y = -2; y < code.size + 2; ++y)
    for (int x = -2; x < code.size + 2; ++x) {
      // Module (x, y) sits at line (y+2)/2 and column x+2, in the top half of the line when y+2 is
      // even. It reads as light for a full block, or for an upper half block in the top half or a
      // lower half block in the bottom half.
      const QChar glyph = lines[(y + 2) / 2][x + 2];
      const bool top = (y + 2) % 2 == 0;
      const bool light = glyph == QChar(0x2588) || glyph == (top ? QChar(0x2580) : QChar(0x2584));
      const bool inCode = x >= 0 && y >= 0 && x < code.size && y < code.size;
      // Every quiet-zone module must read light, and every code module must read light exactly
      // when it is not dark.
      EXPECT_EQ(light, !inCode || !code.Dark(x, y)) << x << "," << y;
    }
}

}  // namespace
