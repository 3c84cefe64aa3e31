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
#include "event_clients.h"
#include "device_rig.h"
#include "headless_view.h"
#include "link_clock.h"
#include "link_session.h"
#include "run_until.h"
#include "senders.h"
#include "system_addresses.h"
#include "server_token.h"
#include "temp_folder.h"
#include "virtual_device_port.h"

namespace {

constexpr int ReplyWaitMs = 5000;
constexpr int ServedTickLimit = 20000;

constexpr ParamAddress EchoLevel = 0x0301;      // a slider, 0..100 as it is
constexpr ParamAddress MainBand2Gain = 0x0525;  // a field of Main's second band: travels in the band's frame

// One virtual device and the session that drives it, connected before it is served, as a
// server without a display runs them.
struct ServedRig : DeviceRig {
  explicit ServedRig(DeviceMemory memory) : DeviceRig(std::move(memory)) { host.window = &view; }
  // Runs the link until it is connected and every write is acknowledged.
  bool Settle() {
    for (int i = 0; i < ServedTickLimit; ++i) {
      Tick();
      if (LinkSettled(session)) return true;
    }
    return false;
  }

  HeadlessView view{session.image};
};

constexpr int RecalledSlot = 1;

// The factory set with its own echo level, and another in preset 1.
DeviceMemory MarkedMemory(std::int32_t echoLevel) {
  DeviceMemory memory = FactoryMemory();
  memory.rows[3][1] = echoLevel;
  memory.presets[RecalledSlot].rows[3][1] = echoLevel + 5;
  return memory;
}

struct Answer {
  int status = 0;
  QJsonValue body;
};

QJsonValue ParseBody(const QByteArray& bytes) {
  const QJsonDocument document = QJsonDocument::fromJson(bytes);
  return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

// An event client: every message it has received, parsed.
struct EventClient {
  explicit EventClient(const QUrl& url) {
    QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString& text) {
      messages.push_back(QJsonDocument::fromJson(text.toUtf8()).object());
    });
    socket.open(url);
  }
  bool HasSnapshot() const { return !messages.empty() && messages.front().value("type") == "snapshot"; }
  // The change of parameter `id` in the newest "changes" message that has one.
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
    for (ServedRig* rig : {&first, &second}) {
      LinkConnect(rig->session);
      ASSERT_TRUE(rig->Settle());
    }
  }
  // Serves the rigs, listening as the options say (loopback, any free port, by default).
  void Serve(std::vector<ServedRig*> rigs, ServerOptions options = {}) {
    server = std::make_unique<DeviceServer>(options);
    for (ServedRig* rig : rigs) server->AddDevice(rig->session, QStringLiteral("ttyDSP0"));
    QString error;
    ASSERT_TRUE(server->Start(&error)) << error.toStdString();
  }
  QString Base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server->Port()); }
  QUrl Events() const { return QUrl(QStringLiteral("ws://127.0.0.1:%1/api/v1/events").arg(server->Port())); }

  Answer Request(const QByteArray& method, const QString& path, const QByteArray& body = {},
                 const QList<QPair<QByteArray, QByteArray>>& headers = {}) {
    QNetworkRequest request(QUrl(Base() + path));
    if (!body.isEmpty()) request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    for (const auto& [name, value] : headers) request.setRawHeader(name, value);
    std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(request, method, body));
    EXPECT_TRUE(RunUntil([&] { return reply->isFinished(); }, ReplyWaitMs)) << path.toStdString();
    Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), ParseBody(reply->readAll())};
    for (ServedRig* rig : {&first, &second})
      if (rig->session.Phase() == SessionPhase::Connected) EXPECT_TRUE(rig->Settle());
    return answer;
  }
  // A request written byte for byte, for the headers a polite client would not send.
  Answer RawRequest(const QByteArray& text) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, server->Port());
    EXPECT_TRUE(RunUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }, ReplyWaitMs));
    socket.write(text);
    QByteArray received;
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
    return {received.mid(9, 3).toInt(), ParseBody(received.mid(headerEnd + 4))};
  }

  ServedRig first{MarkedMemory(11)};
  ServedRig second{MarkedMemory(22)};
  ServedRig neverRead{MarkedMemory(33)};  // not connected
  QNetworkAccessManager network;
  std::unique_ptr<DeviceServer> server;
};

QString Id(ParamAddress address) { return QStringLiteral("%1").arg(address, 4, 16, QLatin1Char('0')).toUpper(); }

TEST_F(ServerTest, AWriteReachesTheDeviceAndEveryClientWithItsRevision) {
  Serve({&first});
  EventClient watcher(Events()), other(Events());
  ASSERT_TRUE(RunUntil([&] { return watcher.HasSnapshot() && other.HasSnapshot(); }, ReplyWaitMs));
  const QJsonArray parameters = watcher.messages.front().value("devices")[0].toObject().value("parameters").toArray();
  const auto echo = std::find_if(parameters.begin(), parameters.end(),
                                 [](const QJsonValue& p) { return p.toObject().value("id") == Id(EchoLevel); });
  ASSERT_NE(echo, parameters.end());
  EXPECT_EQ(echo->toObject().value("step").toInt(), 11);

  const Answer written = Request("PUT", "/api/v1/devices/1/parameters/" + Id(EchoLevel), R"({"step":40})");
  ASSERT_EQ(written.status, 200) << QJsonDocument(written.body.toObject()).toJson().toStdString();
  EXPECT_EQ(written.body["step"].toInt(), 40);
  EXPECT_EQ(written.body["pending"].toBool(), false);
  const qint64 rev = written.body["rev"].toInteger();
  EXPECT_GT(rev, 0);
  EXPECT_EQ(first.Held(EchoLevel), 40);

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
  EXPECT_EQ(Request("GET", bandPath).body["rev"].toInteger(), band.body["rev"].toInteger());

  // A change the window makes is pushed too, marked as the window's.
  WriteParam(first.session, EchoLevel, 12);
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
  const Answer refused = Request("PUT", "/api/v1/devices/2" + echo, R"({"step":20})");
  EXPECT_EQ(refused.status, 503);
  EXPECT_FALSE(refused.body["error"].toString().isEmpty());
  EXPECT_TRUE(neverRead.port.writes.empty());
  EXPECT_EQ(Request("GET", "/api/v1/health").status, 200);

  first.port.unplugged = true;
  first.port.Close();
  first.port.onLost();
  ASSERT_EQ(first.session.Phase(), SessionPhase::WaitingForLostPort);
  const Answer held = Request("PUT", "/api/v1/devices/1" + echo, R"({"step":44})");
  EXPECT_EQ(held.status, 202);
  EXPECT_TRUE(held.body["pending"].toBool());
  EXPECT_EQ(held.body["step"].toInt(), 44);
  EXPECT_EQ(first.Held(EchoLevel), 11);

  first.port.unplugged = false;
  ASSERT_TRUE(first.Settle());
  EXPECT_EQ(first.Held(EchoLevel), 44);
  EXPECT_EQ(Request("GET", "/api/v1/devices/1" + echo).body["step"].toInt(), 44);
}

TEST_F(ServerTest, AWriteAgainstAStaleRevisionIsRefused) {
  Serve({&first});
  const QString path = "/api/v1/devices/1/parameters/" + Id(EchoLevel);
  const QByteArray seen = QByteArray::number(Request("GET", path).body["rev"].toInteger());
  const Answer firstWrite = Request("PUT", path, R"({"step":30})", {{"If-Match", '"' + seen + '"'}});
  ASSERT_EQ(firstWrite.status, 200);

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
  const Answer outside = RawRequest(put(echo, R"({"step":101})", json));
  EXPECT_EQ(outside.body["min"].toInt(), 0);
  EXPECT_EQ(outside.body["max"].toInt(), 100);
  EXPECT_EQ(first.Held(EchoLevel), 11);
}

TEST_F(ServerTest, TwoDevicesEachReceiveOnlyTheirOwnWrites) {
  Serve({&first, &second});
  EventClient watcher(Events());
  ASSERT_TRUE(RunUntil([&] { return watcher.HasSnapshot(); }, ReplyWaitMs));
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
  EXPECT_FALSE(refused.Start(&error)) << "no token, no listener beyond this machine";

  open.token = "s3cret-token";
  Serve({&first}, open);
  const QString path = "/api/v1/devices/1/parameters/" + Id(EchoLevel);
  EXPECT_EQ(Request("GET", "/api/v1/health").status, 401);
  EXPECT_EQ(Request("PUT", path, R"({"step":60})", {{"Authorization", "Bearer wrong-token!"}}).status, 401);
  EXPECT_EQ(first.Held(EchoLevel), 11);
  EXPECT_EQ(Request("PUT", path, R"({"step":60})", {{"Authorization", "Bearer s3cret-token"}}).status, 200);
  EXPECT_EQ(first.Held(EchoLevel), 60);

  // The events: turned away without the token, welcomed with it in the query.
  EventClient stranger(Events());
  ASSERT_TRUE(RunUntil([&] { return stranger.socket.closeCode() == QWebSocketProtocol::CloseCodePolicyViolated; },
                       ReplyWaitMs));
  EXPECT_TRUE(stranger.messages.empty());
  QUrl withToken = Events();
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
    EXPECT_TRUE(page.policy.contains("default-src 'none'") && page.policy.contains("script-src 'self'"))
        << page.policy.toStdString();
    EXPECT_FALSE(page.policy.contains("unsafe")) << page.policy.toStdString();
    weight += page.body.size();
  }
  EXPECT_LE(weight, 200 * 1024) << "the page's weight";
  EXPECT_TRUE(GetPage(network, Base() + "/").type.startsWith("text/html"));
  EXPECT_EQ(GetPage(network, Base() + "/no-such-file.js").status, 404);
  EXPECT_EQ(Request("GET", "/api/v1/health").status, 401) << "the API still wants its token";
  EXPECT_EQ(Request("PUT", "/", R"({"step":1})").status, 405);
  EXPECT_EQ(RawRequest("GET / HTTP/1.1\r\nHost: rebound.example\r\n\r\n").status, 403);
}

TEST_F(ServerTest, ThePagesTextsComeFromTheCataloguesOfEachLanguage) {
  Serve({&first});
  const QString echoName = Request("GET", "/api/v1/devices/1/parameters/" + Id(EchoLevel)).body["name"].toString();
  std::map<QString, QJsonValue> texts;
  for (const QString code : {"original", "en", "zh_CN"}) {
    const PageAnswer answer = GetPage(network, Base() + "/texts/" + code + ".json");
    ASSERT_EQ(answer.status, 200) << code.toStdString();
    texts[code] = QJsonDocument::fromJson(answer.body).object();
    EXPECT_EQ(texts[code][u"pages"].toArray().size(), 8) << code.toStdString();
  }
  EXPECT_EQ(texts["en"][u"words"][u"Home"].toString(), "Home");
  EXPECT_NE(texts["zh_CN"][u"words"][u"Home"].toString(), "Home") << "the page's own words are translated";
  const auto echo = [&](const QString& code) { return texts[code][u"parameters"][Id(EchoLevel)][u"name"].toString(); };
  EXPECT_EQ(echo("original"), echoName);
  EXPECT_NE(echo("zh_CN"), echo("en"));
  EXPECT_EQ(texts["zh_CN"][u"pages"][0].toString(), QString::fromUtf8("音乐"));
  EXPECT_EQ(Request("GET", "/api/v1/devices/1/parameters/" + Id(EchoLevel)).body["name"].toString(), echoName)
      << "the server's own language is as before";
  EXPECT_EQ(GetPage(network, Base() + "/texts/fr.json").status, 404);
}

TEST_F(ServerTest, TheCurveIsTheGraphsSumAndFollowsABandsGain) {
  Serve({&first});
  const QString curvePath = "/api/v1/devices/1/curve/5";
  const QJsonObject before = Request("GET", curvePath).body.toObject();
  const QJsonArray points = before["points"].toArray();
  ASSERT_EQ(points.size(), 463);
  EXPECT_DOUBLE_EQ(points.first()[0].toDouble(), 10.0);
  EXPECT_NEAR(points.last()[0].toDouble(), 24000.0, 1.0);
  ASSERT_EQ(before["bands"].toArray().size(), 5);

  ASSERT_EQ(Request("PUT", "/api/v1/devices/1/parameters/" + Id(MainBand2Gain), R"({"value":6})").status, 200);
  const QJsonObject after = Request("GET", curvePath).body.toObject();
  const QJsonObject band = after["bands"][1].toObject();
  EXPECT_DOUBLE_EQ(band["db"].toDouble(), 6.0);
  // At the band's own frequency the sum has risen by about the band's gain.
  const auto gainAt = [](const QJsonObject& curve, double hz) {
    double best = 0, distance = 1e9;
    for (const QJsonValue point : curve["points"].toArray())
      if (std::abs(std::log(point[0].toDouble() / hz)) < distance) {
        distance = std::abs(std::log(point[0].toDouble() / hz));
        best = point[1].toDouble();
      }
    return best;
  };
  const double hz = band["hz"].toDouble();
  EXPECT_NEAR(gainAt(after, hz) - gainAt(before, hz), 6.0 - before["bands"][1]["db"].toDouble(), 0.5);

  for (const char* channel : {"4", "9", "x"})
    EXPECT_EQ(Request("GET", QStringLiteral("/api/v1/devices/1/curve/") + channel).status, 404) << channel;
  EXPECT_EQ(Request("POST", curvePath, "{}").status, 405);
}

// A client that has not yet taken what it was sent is sent no more: its changes are folded to the
// newest value per parameter and go as one message once its socket has drained.
TEST(EventClientsTest, ABacklogIsFoldedToTheNewestValuePerParameter) {
  QWebSocketServer listener(QStringLiteral("events"), QWebSocketServer::NonSecureMode);
  ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
  EventClient client(listener.serverUrl());
  ASSERT_TRUE(RunUntil([&] { return listener.hasPendingConnections(); }, ReplyWaitMs));
  EventClients clients(nullptr, 0);  // any byte not yet sent is a backlog
  clients.Add(std::unique_ptr<QWebSocket>(listener.nextPendingConnection()), QJsonObject{{"type", "snapshot"}});
  const auto changes = [](qint64 rev, const char* id, int step) {
    return QJsonObject{{"type", "changes"},
                       {"device", "1"},
                       {"rev", rev},
                       {"changes", QJsonArray{QJsonObject{{"id", id}, {"step", step}, {"origin", "api"}}}}};
  };
  clients.Broadcast(changes(1, "0301", 10));
  clients.Broadcast(changes(2, "0500", 20));
  clients.Broadcast(changes(3, "0301", 30));

  ASSERT_TRUE(RunUntil([&] { return client.messages.size() >= 2; }, ReplyWaitMs));
  ASSERT_EQ(client.messages.size(), 2u);
  EXPECT_TRUE(client.HasSnapshot());
  const QJsonObject folded = client.messages[1];
  EXPECT_EQ(folded.value("rev").toInteger(), 3);
  EXPECT_EQ(client.LastChange("0301")->value("step").toInt(), 30);
  EXPECT_EQ(client.LastChange("0500")->value("step").toInt(), 20);
  EXPECT_EQ(folded.value("changes").toArray().size(), 2);
}

TEST(ServerTokenTest, AKeptTokenIsMadeOnceAndReadableByItsOwnerAlone) {
  const TempFolder folder;
  const QString config = QString::fromStdString((folder / "config").string());
  const ServerToken made = LoadServerToken({}, config);
  ASSERT_TRUE(made.error.isEmpty()) << made.error.toStdString();
  EXPECT_TRUE(made.generated);
  EXPECT_GE(made.token.size(), 32);
  const QFileDevice::Permissions permissions = QFile::permissions(made.keptIn);
  EXPECT_TRUE(permissions & QFileDevice::ReadOwner);
  EXPECT_FALSE(permissions &
               (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther));

  const ServerToken again = LoadServerToken({}, config);
  EXPECT_FALSE(again.generated);
  EXPECT_EQ(again.token, made.token);

  const ServerToken missing = LoadServerToken(QString::fromStdString((folder / "none").string()), config);
  EXPECT_TRUE(missing.token.isEmpty());
  EXPECT_FALSE(missing.error.isEmpty());
}

}  // namespace
