// The device's mode file over the API, with real clients against a virtual device in the same
// process: the file a GET gives is the device's set, a dry run names what a file would change and
// changes nothing, an upload puts the file's values in the device's memory and pushes them to the
// event clients as the device's, and a file with values outside their ranges goes only when forced.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QWebSocket>
#include <memory>
#include <string>
#include <vector>

#include "device_rig.h"
#include "device_server.h"
#include "headless_view.h"
#include "link_clock.h"
#include "mode_file.h"
#include "run_until.h"
#include "senders.h"
#include "settings_sheet.h"

namespace {

// The tick limit caps how many steps of the virtual link a Settle or a request may run. The wait
// bounds the event-loop spin that follows.
constexpr int ModeFileTickLimit = 20000;
constexpr int ModeFileWaitMs = 5000;
// Its device cell is memory.rows[3][1], which TheFileIsTheDevicesWholeSet reads directly.
constexpr ParamAddress FileEchoLevel = 0x0301;  // a slider, 0..100; its view cell is its device cell

// status stays 0 when no HTTP answer came. Json() returns an empty object when the body is not a
// JSON object, so a lookup of "error" or "changes" on it simply finds nothing.
struct FileReply {
  int status = 0;
  QByteArray body;
  QByteArray contentType;
  QByteArray disposition;
  QJsonObject Json() const { return QJsonDocument::fromJson(body).object(); }
};

class ModeFileRoutesTest : public ::testing::Test {
 protected:
  // The order matters. The view is attached to the rig's host before the link connects, and the
  // link settles before the device is added. That way the server starts with a device whose set
  // has already been read.
  void SetUp() override {
    rig.host.window = &view;
    LinkConnect(rig.session);
    ASSERT_TRUE(Settle());
    server.AddDevice(rig.session, QStringLiteral("ttyDSP0"));
    QString error;
    ASSERT_TRUE(server.Start(&error)) << error.toStdString();
  }

  // The rig is ticked one step at a time and the loop stops as soon as the link has settled. If it
  // has not settled within the limit the result is false, and callers assert on it.
  bool Settle() {
    for (int i = 0; i < ModeFileTickLimit; ++i) {
      rig.Tick();
      if (LinkSettled(rig.session)) return true;
    }
    return false;
  }

  // Sends the request and runs the link and the event loop until it is answered: an upload is
  // answered only once the device has been written and read back.
  FileReply Send(const QByteArray& method, const QString& pathAndQuery, const QByteArray& body = {},
                 const QByteArray& type = "application/octet-stream") {
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server.Port()) + pathAndQuery));
    // The Content-Type header is set only when there is a body, so an empty request goes with no
    // type at all.
    if (!body.isEmpty()) request.setHeader(QNetworkRequest::ContentTypeHeader, type);
    std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(request, method, body));
    // Ticks and event processing are interleaved. An upload's answer waits for the device to be
    // written and read back, which needs ticks, while the reply itself needs the event loop. The
    // loop ends early once the reply has finished.
    for (int i = 0; i < ModeFileTickLimit && !reply->isFinished(); ++i) {
      rig.Tick();
      QCoreApplication::processEvents();
    }
    // The event loop keeps spinning after the tick loop, for replies that need no ticks or that
    // finish after the limit.
    EXPECT_TRUE(RunUntil([&] { return reply->isFinished(); }, ModeFileWaitMs)) << pathAndQuery.toStdString();
    // Settling after every request leaves a quiet link, so the next step of the test starts from a
    // known state.
    EXPECT_TRUE(Settle());
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
            reply->rawHeader("Content-Type"), reply->rawHeader("Content-Disposition")};
  }

  // The device's set as a file, with one value changed.
  QByteArray FileWith(ParamAddress address, std::int32_t value) const {
    // The file is built from the session's DeviceTable, so it matches what the session holds. Only
    // cells at the given address are changed; if no cell has that address, the file is the
    // unchanged set.
    ModeFileContent content = ModeFileContentOf(rig.session.image.DeviceTable);
    for (ModeValue& cell : content.values)
      if (cell.address == address) cell.value = value;
    return QByteArray::fromStdString(EncodeModeFile(content));
  }

  // Members are built in declaration order: the view takes the rig's session, so the rig must come
  // first.
  DeviceRig rig{FactoryMemory()};
  HeadlessView view{rig.session};
  DeviceServer server{ServerOptions{}};
  QNetworkAccessManager network;
  const QString path = QStringLiteral("/api/v1/devices/1/modefile");
};

TEST_F(ModeFileRoutesTest, TheFileIsTheDevicesWholeSet) {
  // The value is written after the device was first read, so a GET that still returns 37 proves
  // the file reflects the device's current set.
  WriteParam(rig.session, FileEchoLevel, 37);  // a change made since the download is in it too
  ASSERT_TRUE(Settle());
  const FileReply reply = Send("GET", path);
  ASSERT_EQ(reply.status, 200);
  EXPECT_EQ(reply.contentType, "application/octet-stream");
  EXPECT_EQ(reply.disposition, "attachment; filename=\"device-1.Nddt\"");
  const ModeFileLines lines = DecodeModeFile(reply.body.toStdString());
  ASSERT_TRUE(lines.result.ok());
  const ModeFileReport report = CheckModeLines(lines.lines);
  ASSERT_TRUE(report.result.ok()) << report.result.detail;
  ASSERT_FALSE(report.content.values.empty());
  const DeviceMemory& memory = rig.device.memory();
  for (const ModeValue& cell : report.content.values) {
    // Only cells inside the file's channels and below each channel's last column have a memory
    // cell to compare with; any others are skipped.
    if (cell.channel() <= ModeFileLastChannel && cell.column() < ModeLastColumn(cell.channel())) {
      ASSERT_EQ(cell.value, memory.rows[cell.channel()][cell.column()]) << std::hex << cell.address;
    }
  }
  // rows[3][1] is FileEchoLevel's device cell, so this confirms the write reached the device
  // memory itself.
  EXPECT_EQ(memory.rows[3][1], 37);
}

TEST_F(ModeFileRoutesTest, ADryRunNamesWhatWouldChangeAndChangesNothing) {
  const std::int32_t before = rig.Held(FileEchoLevel);
  const DeviceRows rowsBefore = rig.device.memory().rows;
  // The file differs from the device in this one cell, by 20 steps.
  const FileReply reply = Send("PUT", path + "?dry_run=1", FileWith(FileEchoLevel, before + 20));
  ASSERT_EQ(reply.status, 200) << reply.body.toStdString();
  const QJsonArray changes = reply.Json().value("changes").toArray();
  ASSERT_EQ(changes.size(), 1);
  // The id is the address as four hex digits, with no prefix.
  EXPECT_EQ(changes[0]["id"].toString(), "0301");
  EXPECT_EQ(changes[0]["name"].toString().toStdString(), CellName(FileEchoLevel));
  EXPECT_EQ(changes[0]["from"].toString().toStdString(), CellValueText(FileEchoLevel, before));
  EXPECT_EQ(changes[0]["to"].toString().toStdString(), CellValueText(FileEchoLevel, before + 20));
  // Both the device memory and the session's held value must be unchanged after the dry run.
  EXPECT_EQ(rig.device.memory().rows, rowsBefore);
  EXPECT_EQ(rig.Held(FileEchoLevel), before);
}

TEST_F(ModeFileRoutesTest, AFileThatIsNoModeFileIsRefused) {
  // Overwriting the middle byte with 'z' damages a single line of an otherwise valid file.
  QByteArray damaged = FileWith(FileEchoLevel, 50);
  damaged[damaged.size() / 2] = 'z';
  const struct {
    const char* what;
    QByteArray body;
    QByteArray type;
    int status;
  } cases[] = {
      {"no mode file", "hello", "application/octet-stream", 400},
      {"a damaged line", damaged, "application/octet-stream", 400},
      {"neither a file's type nor JSON", FileWith(FileEchoLevel, 50), "text/plain", 415},
  };
  const DeviceRows rowsBefore = rig.device.memory().rows;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each body is sent both as a dry run and as a real upload, and both must be refused with the
    // same status.
    for (const char* query : {"?dry_run=1", ""}) {
      const FileReply reply = Send("PUT", path + query, c.body, c.type);
      EXPECT_EQ(reply.status, c.status);
      EXPECT_FALSE(reply.Json().value("error").toString().isEmpty());
    }
  }
  // None of the refused uploads may have reached the device memory.
  EXPECT_EQ(rig.device.memory().rows, rowsBefore);
}

TEST_F(ModeFileRoutesTest, AnUploadPutsTheFilesValuesOnTheDeviceAndTellsTheClients) {
  QWebSocket watcher;
  std::vector<QJsonObject> messages;
  QObject::connect(&watcher, &QWebSocket::textMessageReceived,
                   [&](const QString& text) { messages.push_back(QJsonDocument::fromJson(text.toUtf8()).object()); });
  watcher.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/api/v1/events").arg(server.Port())));
  // The first message, the snapshot, is awaited before the upload, so the change push that follows
  // cannot be missed.
  ASSERT_TRUE(RunUntil([&] { return !messages.empty(); }, ModeFileWaitMs));

  const FileReply reply = Send("PUT", path, FileWith(FileEchoLevel, 64));
  ASSERT_EQ(reply.status, 200) << reply.body.toStdString();
  // The answer is exactly this object: restored set to true and one change counted.
  EXPECT_EQ(reply.Json(), (QJsonObject{{"restored", true}, {"changes", 1}}));
  EXPECT_EQ(rig.Held(FileEchoLevel), 64);

  // The lambda searches every message received so far for the first change with id "0301", and
  // returns an empty object when there is none.
  const auto pushed = [&]() -> QJsonObject {
    for (const QJsonObject& message : messages)
      for (const QJsonValue change : message.value("changes").toArray())
        if (change["id"] == "0301") return change.toObject();
    return {};
  };
  ASSERT_TRUE(RunUntil([&] { return !pushed().isEmpty(); }, ModeFileWaitMs));
  EXPECT_EQ(pushed().value("step").toInt(), 64);
  // The value is pushed as the device's, because it was read back from the device, not as the
  // API's.
  EXPECT_EQ(pushed().value("origin").toString(), "device");
}

TEST_F(ModeFileRoutesTest, ValuesOutsideTheirRangesGoOnlyWhenForced) {
  const std::int32_t before = rig.Held(FileEchoLevel);
  const DeviceRows rowsBefore = rig.device.memory().rows;
  // 101 is one step above the slider's top, 100.
  const QByteArray file = FileWith(FileEchoLevel, 101);
  const FileReply refused = Send("PUT", path, file);
  // A 422 answer lists every value that is out of range, each worded by OutOfRangeText; the device
  // and the session stay as they were.
  ASSERT_EQ(refused.status, 422) << refused.body.toStdString();
  const QJsonArray values = refused.Json().value("values").toArray();
  ASSERT_EQ(values.size(), 1);
  EXPECT_EQ(values[0].toString().toStdString(), OutOfRangeText({FileEchoLevel, 101}));
  EXPECT_EQ(rig.device.memory().rows, rowsBefore);
  EXPECT_EQ(rig.Held(FileEchoLevel), before);

  // The same file with force=1 is accepted, and the device then holds 101, one step past the
  // slider's range.
  const FileReply forced = Send("PUT", path + "?force=1", file);
  ASSERT_EQ(forced.status, 200) << forced.body.toStdString();
  EXPECT_EQ(rig.Held(FileEchoLevel), 101);
}

}  // namespace
