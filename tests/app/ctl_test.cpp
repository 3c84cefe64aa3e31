// dsp-ctl run as a program against the device server and a virtual device in this process, the
// device ticked while the program runs: what it prints, what reaches the device and the files it
// writes, its exit statuses.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QWebSocket>  // the server's event clients are destroyed here
#include <algorithm>
#include <memory>
#include <string>

#include "device_server.h"
#include "link_session.h"
#include "mode_library.h"
#include "run_until.h"
#include "senders.h"
#include "served_rig.h"
#include "temp_folder.h"

namespace {

// Upper bound for each RunUntil wait, in milliseconds, both for a dsp-ctl run to end and for watch
// output to appear.
constexpr int RunWaitMs = 10000;
// Ticks of the simulated device per poll in Ctl; more ticks per poll let a transfer finish in
// fewer polls.
constexpr int TicksPerTurn = 10;

constexpr ParamAddress EchoLevel = 0x0301;      // a slider, 0..100 as it is
// Held as a step rather than in dB: the test expects "-3 dB" to be held as 105 and a raw "--step
// 110" as 110.
constexpr ParamAddress MainBand2Gain = 0x0525;  // a band's gain in dB

// Exit statuses dsp-ctl documents.
constexpr int Done = 0, Usage = 1, Unreachable = 2, DamagedFile = 3, FileNotWritten = 5, OutOfRange = 6, Refused = 7,
              ValueRefused = 8;

// The factory set with its own echo level, and another in preset 2.
DeviceMemory MarkedMemory() {
  // Starts from the factory set so every parameter has a valid value, then marks two cells with
  // values the tests look for.
  DeviceMemory memory = FactoryMemory();
  // The tests later read 11 % at EchoLevel, so this value tells the served set apart from the
  // factory one.
  memory.rows[3][1] = 11;
  // Index 1 is preset 2: recalling preset 2 makes EchoLevel read 16 %.
  memory.presets[1].rows[3][1] = 16;
  return memory;
}

// One finished dsp-ctl run; status stays -1 when the program did not exit normally, such as after
// a crash.
struct Outcome {
  int status = -1;
  QString out;
  QString err;
};

class CtlTest : public ::testing::Test {
 protected:
  // The link must be connected and settled before any test serves it, or the server would start
  // against a device still being read.
  void SetUp() override {
    LinkConnect(rig.session);
    ASSERT_TRUE(rig.Settle());
  }
  // Must run before Url, Start or Ctl, which all dereference server; tests needing a token pass
  // their own options.
  void Serve(ServerOptions options = {}) {
    server = std::make_unique<DeviceServer>(options);
    // The only device added, so it is device 1 and "--device 9" finds nothing.
    server->AddDevice(rig.session, QStringLiteral("ttyDSP0")).SetPanelLock(&rig.view);
    QString error;
    // A server that cannot start ends the test here, with its reason printed.
    ASSERT_TRUE(server->Start(&error)) << error.toStdString();
  }
  QString Url() const { return QStringLiteral("http://127.0.0.1:%1").arg(server->Port()); }

  // Starts dsp-ctl on the server, in the original texts unless the arguments choose a language.
  std::unique_ptr<QProcess> Start(QStringList arguments, const QString& token = {}) {
    // Returns the process still running; Ctl and the watch test drive it to its end.
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removed first so a DSP_TOKEN in the shell running the tests never reaches the program; only
    // an explicit token is passed.
    environment.remove(QStringLiteral("DSP_TOKEN"));
    if (!token.isEmpty()) environment.insert(QStringLiteral("DSP_TOKEN"), token);
    process->setProcessEnvironment(environment);
    // The check matches "--language" only as its own element, so a case passing "--language" then
    // a code keeps its choice.
    if (!arguments.contains(QStringLiteral("--language"))) arguments.prepend(QStringLiteral("--language=original"));
    // A case naming its own server, such as the unreachable one, keeps it instead of this one.
    if (!arguments.contains(QStringLiteral("--server"))) arguments << QStringLiteral("--server") << Url();
    process->start(QStringLiteral(DSP_CTL_PROGRAM), arguments);
    return process;
  }
  // Runs it to its end, the device ticking meanwhile.
  Outcome Ctl(const QStringList& arguments, const QString& token = {}) {
    // The device is only ticked inside this loop, so a program waiting on the device advances only
    // while RunUntil polls.
    const std::unique_ptr<QProcess> process = Start(arguments, token);
    EXPECT_TRUE(RunUntil(
        [&] {
          // The device's clock is simulated: a few ticks a turn let a transfer go at a line's pace.
          for (int i = 0; i < TicksPerTurn; ++i) rig.Tick();
          return process->state() == QProcess::NotRunning;
        },
        RunWaitMs))
        << arguments.join(' ').toStdString();
    // Lets anything the run left in flight finish, so the next run or check sees a quiet device.
    EXPECT_TRUE(rig.Settle());
    // An abnormal exit gives -1, so a crash never passes for one of the documented statuses.
    return {process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1,
            QString::fromUtf8(process->readAllStandardOutput()), QString::fromUtf8(process->readAllStandardError())};
  }

  // Built from MarkedMemory, so EchoLevel starts at 11 in every test.
  ServedRig rig{MarkedMemory()};
  // Null until Serve is called.
  std::unique_ptr<DeviceServer> server;
};

// Each line on stderr starts with the program's name.
void ExpectOneVoice(const QString& err) {
  // SkipEmptyParts keeps the trailing newline from yielding an empty line that would fail the
  // prefix check.
  for (const QString& line : err.split('\n', Qt::SkipEmptyParts))
    EXPECT_TRUE(line.startsWith("dsp-ctl: ")) << line.toStdString();
}

TEST_F(CtlTest, ListsGetsAndSetsParametersByName) {
  Serve();
  const Outcome list = Ctl({"list"});
  ASSERT_EQ(list.status, Done) << list.err.toStdString();
  const QStringList lines = list.out.split('\n', Qt::SkipEmptyParts);
  // Run a second time with --json; the two listings are compared line by line, so both must give
  // parameters in the same order.
  const QJsonArray parameters = QJsonDocument::fromJson(Ctl({"--json", "list"}).out.toUtf8()).array();
  ASSERT_EQ(lines.size(), parameters.size());
  ASSERT_EQ(parameters.size(), server->Devices().front()->Parameters().size());
  // Each parameter's name, then its value in one column after the longest name.
  const qsizetype valueColumn = lines.front().size() - parameters[0]["text"].toString().size();
  for (qsizetype i = 0; i < lines.size(); ++i) {
    // Two spaces at least separate even the longest name from its value.
    EXPECT_TRUE(lines[i].startsWith(parameters[i]["name"].toString() + "  ")) << lines[i].toStdString();
    EXPECT_EQ(lines[i].mid(valueColumn), parameters[i]["text"].toString()) << lines[i].toStdString();
  }
  // "Effect, Echo, MIC Echo Level" is 28 characters, so valueColumn - 28 spaces put "11 %" at the
  // value column.
  EXPECT_TRUE(lines.contains("Effect, Echo, MIC Echo Level" + QString(valueColumn - 28, ' ') + "11 %"));

  // The name is matched without regard to case, and "40%" without a space is accepted; the answer
  // is the value as the device now holds it.
  const Outcome set = Ctl({"set", "effect, echo, mic echo level", "40%"});
  ASSERT_EQ(set.status, Done) << set.err.toStdString();
  EXPECT_EQ(set.out, "40 %\n");
  EXPECT_EQ(rig.Held(EchoLevel), 40);

  // A four-digit hex address stands in for a name.
  const Outcome gain = Ctl({"set", "0525", "-3 dB"});
  ASSERT_EQ(gain.status, Done) << gain.err.toStdString();
  EXPECT_EQ(gain.out.trimmed(), "-3.0 dB");
  EXPECT_EQ(rig.Held(MainBand2Gain), 105);
  // "--step" sets the raw value the device holds, with no unit conversion.
  EXPECT_EQ(Ctl({"set", "--step", "0525", "110"}).status, Done);
  EXPECT_EQ(rig.Held(MainBand2Gain), 110);

  const Outcome get = Ctl({"get", "Effect, Echo, MIC Echo Level"});
  EXPECT_EQ(get.out, "40 %\n");
  // The JSON answer gives the address as four hex digits and the held step as a number.
  const Outcome json = Ctl({"--json", "get", "0301"});
  ASSERT_EQ(json.status, Done);
  const QJsonObject parameter = QJsonDocument::fromJson(json.out.toUtf8()).object();
  EXPECT_EQ(parameter.value("id").toString(), "0301");
  EXPECT_EQ(parameter.value("step").toInt(), 40);
}

TEST_F(CtlTest, ANameOrValueItCannotUseIsAnsweredWithWhatWasMeant) {
  Serve();
  // The says texts are matched with contains, so each is a part of the message, not all of it.
  const struct {
    QStringList arguments;
    int status;
    const char* says;  // on stderr, or with Done on stdout
  } cases[] = {
      {{"get", "0301"}, Done, "11 %\n"},
      {{"get", "main output, band 2, g"}, Done, " dB\n"},
      {{"get", "main output, band 2"},
       Usage,
       "'main output, band 2' begins several names; did you mean:\ndsp-ctl:   Main output, band 2, "},
      {{"get", "echo lvel"}, Usage, "dsp-ctl:   Effect, Echo, MIC Echo Level\n"},
      {{"get", "nothing of the kind"}, Usage, "no parameter is named 'nothing of the kind' (list names them all)"},
      {{"set", "0301", "loud"}, Usage, "Effect, Echo, MIC Echo Level takes a number such as 11 %, not 'loud'"},
      {{"set", "0301", "101"}, ValueRefused, "(0 to 100)"},
      {{"--device", "9", "list"}, Usage, "no such device"},
      {{"--server", "http://127.0.0.1:1", "list"}, Unreachable, "no answer from http://127.0.0.1:1"},
      {{"frob"}, Usage, "dsp-ctl: unknown command 'frob'"},
      {{"--language", "zh_CN", "frob"}, Usage, "dsp-ctl: 未知命令"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const Outcome run = Ctl(c.arguments);
    EXPECT_EQ(run.status, c.status) << run.err.toStdString();
    // A successful run answers on stdout, a failed one on stderr.
    EXPECT_TRUE((c.status == Done ? run.out : run.err).contains(QString::fromUtf8(c.says)))
        << run.out.toStdString() << run.err.toStdString();
    // Holds also for the lines of a "did you mean" list, which each carry the prefix.
    ExpectOneVoice(run.err);
  }
  // No case changed the device: the refused "set 0301 101" left EchoLevel at 11.
  EXPECT_EQ(rig.Held(EchoLevel), 11);
}

TEST_F(CtlTest, AMissingOrWrongTokenIsRefused) {
  ServerOptions options;
  // With a token set, the server refuses any request without the same token.
  options.token = "s3cret-token";
  Serve(options);
  TempFolder folder;
  // Written with a trailing newline; the run at 244 succeeds, so the newline is not taken as part
  // of the token.
  WriteBytes(folder / "token", "s3cret-token\n");
  const QString tokenFile = QString::fromStdString((folder / "token").string());

  // No token at all is refused like a wrong one.
  EXPECT_EQ(Ctl({"list"}).status, Refused);
  const Outcome wrong = Ctl({"set", "0301", "50"}, "wrong-token");
  EXPECT_EQ(wrong.status, Refused);
  EXPECT_FALSE(wrong.err.isEmpty());
  // The event stream that watch opens is refused too, not only reads and writes.
  EXPECT_EQ(Ctl({"watch"}, "wrong-token").status, Refused);
  EXPECT_EQ(rig.Held(EchoLevel), 11);
  EXPECT_EQ(Ctl({"set", "0301", "50"}, "s3cret-token").status, Done);
  // The token file wins over a wrong token in the environment.
  EXPECT_EQ(Ctl({"--token-file", tokenFile, "set", "0301", "51"}, "wrong-token").status, Done);
  EXPECT_EQ(rig.Held(EchoLevel), 51);
}

TEST_F(CtlTest, APresetIsRecalledAndWaitedFor) {
  Serve();
  const Outcome recalled = Ctl({"preset", "2"});
  ASSERT_EQ(recalled.status, Done) << recalled.err.toStdString();
  // The notice goes to stderr even on success, so stdout stays free for script output.
  EXPECT_EQ(recalled.err, "dsp-ctl: preset 2 recalled; the device's values read again\n");
  // 16 is preset 2's value from MarkedMemory.
  EXPECT_EQ(Ctl({"get", "0301"}).out, "16 %\n") << "answered once the device had been read again";
  const Outcome json = Ctl({"--json", "preset", "1"});
  ASSERT_EQ(json.status, Done) << json.err.toStdString();
  // The JSON answer reports the preset now current.
  EXPECT_EQ(QJsonDocument::fromJson(json.out.toUtf8()).object().value("current").toInt(), 1);

  const Outcome missing = Ctl({"preset", "99"});
  EXPECT_EQ(missing.status, Usage);
  EXPECT_TRUE(missing.err.contains("no such preset")) << missing.err.toStdString();
}

// A backup is the device's set as a mode file; a restore of it, changed, puts the change on the
// device, and each file it cannot use ends with its own status, the device left alone.
TEST_F(CtlTest, BacksUpAndRestoresTheDevicesSet) {
  Serve();
  TempFolder folder;
  const QString backup = QString::fromStdString((folder / "hall.Nddt").string());
  // Writes the device's current set, EchoLevel at 11, to a mode file.
  const Outcome saved = Ctl({"backup", backup});
  ASSERT_EQ(saved.status, Done) << saved.err.toStdString();
  // The backup must read back as a sound mode file holding the device's values.
  const ModeFileReport report = CheckModeFile(folder / "hall.Nddt");
  ASSERT_TRUE(report.result.ok()) << report.result.detail;
  ModeFileContent content = report.content;
  const auto echo = std::find_if(content.values.begin(), content.values.end(),
                                 [](const ModeValue& v) { return v.address == EchoLevel; });
  ASSERT_NE(echo, content.values.end());
  EXPECT_EQ(echo->value, 11);

  // Three inputs for restore: a changed but valid file, one with a value outside its control's
  // range, and one that is not a mode file.
  echo->value = 30;
  WriteBytes(folder / "changed.Nddt", EncodeModeFile(content));
  echo->value = 250;  // beyond the level's 0 to 100
  WriteBytes(folder / "outside.Nddt", EncodeModeFile(content));
  WriteBytes(folder / "damaged.Nddt", "not a mode file\r\n");
  const auto path = [&folder](const char* name) { return QString::fromStdString((folder / name).string()); };

  const Outcome restored = Ctl({"restore", path("changed.Nddt")});
  ASSERT_EQ(restored.status, Done) << restored.err.toStdString();
  EXPECT_EQ(rig.Held(EchoLevel), 30);

  // A missing file gets the same status as a damaged one; a backup into a folder that does not
  // exist cannot be written.
  const struct {
    QStringList arguments;
    int status;
  } refused[] = {
      {{"restore", path("outside.Nddt")}, OutOfRange},
      {{"restore", path("damaged.Nddt")}, DamagedFile},
      {{"restore", path("missing.Nddt")}, DamagedFile},
      {{"backup", path("no-folder/x.Nddt")}, FileNotWritten},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const Outcome run = Ctl(c.arguments);
    EXPECT_EQ(run.status, c.status) << run.err.toStdString();
    EXPECT_FALSE(run.err.isEmpty());
    ExpectOneVoice(run.err);
    // Still the 30 from the successful restore: a refused restore writes nothing.
    EXPECT_EQ(rig.Held(EchoLevel), 30) << "the device is left alone";
  }
}

TEST_F(CtlTest, WatchPrintsEachChangeWithWhoMadeIt) {
  Serve();
  // Started without waiting, since watch runs until it is stopped.
  const std::unique_ptr<QProcess> watch = Start({"watch"});
  QString out, err;
  // Each poll ticks the device once and appends what the program printed since the last poll,
  // since readAll drains the pipes.
  const auto seen = [&](const QString& text, QString& where) {
    rig.Tick();
    out += QString::fromUtf8(watch->readAllStandardOutput());
    err += QString::fromUtf8(watch->readAllStandardError());
    return where.contains(text);
  };
  // Waits for the banner first so the changes below happen after watch is listening.
  ASSERT_TRUE(RunUntil([&] { return seen("dsp-ctl: watching device 1 on " + Url(), err); }, RunWaitMs))
      << err.toStdString();

  ASSERT_EQ(Ctl({"set", "0301", "33"}).status, Done);
  // A change made through the server is reported as from a client.
  ASSERT_TRUE(RunUntil([&] { return seen("33 %  client\n", out); }, RunWaitMs)) << out.toStdString();
  EXPECT_TRUE(out.startsWith("Effect, Echo, MIC Echo Level ")) << out.toStdString();
  // Written through the link session, not the server; watch reports it as "window".
  WriteParam(rig.session, EchoLevel, 34);
  ASSERT_TRUE(RunUntil([&] { return seen("34 %  window\n", out); }, RunWaitMs)) << out.toStdString();

  // On a terminate request watch ends normally with Done.
  watch->terminate();
  ASSERT_TRUE(RunUntil([&] { return watch->state() == QProcess::NotRunning; }, RunWaitMs));
  EXPECT_EQ(watch->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(watch->exitCode(), Done);
}

}  // namespace
