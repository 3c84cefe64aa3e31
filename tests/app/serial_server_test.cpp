// The panel through the network serial servers users run in front of a device: Debian's ser2net and
// socat, each bridging a loopback TCP port to the simulator's pseudo-terminal and serving one
// connection after another, socat as it is set up to share a device (a child per connection, each
// waiting for the lock of the one before). A backup, a restore and a window session with edits go
// through each back to back, the port named socket://HOST:PORT (a second backup checks what the
// window left in the device). Without the server program the case is skipped, saying so.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTimer>
#include <memory>

#include "bmp_button.h"
#include "device_session.h"
#include "link_session.h"
#include "link_texts.h"
#include "main_window.h"
#include "mode_file.h"
#include "mode_library.h"
#include "param_image.h"
#include "run_until.h"
#include "scripted_dialogs.h"
#include "send_state.h"
#include "sim_process.h"
#include "temp_folder.h"
#include "link_status_dialog.h"
#include "link_driver.h"
#include "track_bar.h"

namespace {

constexpr int StartMs = 5000;     // for a server to listen
constexpr int ConnectMs = 15000;  // for the window to connect and download
constexpr int SettleMs = 5000;    // for the window's edits to be acknowledged
constexpr int EditedLevel = 77;   // the Music level the window sets

// One network serial server: the program and its arguments for a listening port and a terminal.
struct ServerCase {
  const char* name;
  const char* program;
  QStringList (*arguments)(const QString& configFile, quint16 port, const QString& terminal);
};
void PrintTo(const ServerCase& server, std::ostream* out) { *out << server.name; }

QStringList Ser2netArguments(const QString& configFile, quint16 port, const QString& terminal) {
  // ser2net 4 reads YAML; "local" leaves the modem lines alone, which a pseudo-terminal lacks.
  QFile config(configFile);
  if (config.open(QIODevice::WriteOnly | QIODevice::Truncate))
    config.write(QStringLiteral("connection: &dsp\n"
                                "  accepter: tcp,127.0.0.1,%1\n"
                                "  connector: serialdev,%2,57600n81,local\n")
                     .arg(port)
                     .arg(terminal)
                     .toUtf8());
  return {QStringLiteral("-n"), QStringLiteral("-c"), configFile};
}

QStringList SocatArguments(const QString& configFile, quint16 port, const QString& terminal) {
  return {QStringLiteral("TCP-LISTEN:%1,bind=127.0.0.1,reuseaddr,fork").arg(port),
          QStringLiteral("FILE:%1,raw,echo=0,waitlock=%2.lock").arg(terminal, configFile)};
}

const ServerCase Servers[] = {{"ser2net", "ser2net", Ser2netArguments}, {"socat", "socat", SocatArguments}};

// Whether something listens on the loopback TCP port, read from the kernel's socket table rather than
// by connecting, which socat would take as its one connection.
bool Listening(quint16 port) {
  QFile table(QStringLiteral("/proc/net/tcp"));
  if (!table.open(QIODevice::ReadOnly)) return false;
  const QByteArray wanted = QStringLiteral(":%1 ").arg(port, 4, 16, QLatin1Char('0')).toUpper().toLatin1();
  constexpr char ListenState[] = " 0A ";
  for (const QByteArray& line : table.readAll().split('\n'))
    if (line.contains(wanted) && line.indexOf(wanted) < line.indexOf(ListenState)) return true;
  return false;
}

quint16 FreeLoopbackPort() {
  QTcpServer probe;
  return probe.listen(QHostAddress::LocalHost) ? probe.serverPort() : 0;
}

class SerialServerTest : public ::testing::TestWithParam<ServerCase> {
 protected:
  void SetUp() override {
    program = QStandardPaths::findExecutable(QString::fromUtf8(GetParam().program),
                                             {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
    if (program.isEmpty()) GTEST_SKIP() << GetParam().program << " is not installed";
    sim = std::make_unique<SimProcess>(std::vector<std::string>{"--no-pace"});
    ASSERT_FALSE(sim->Path().empty());
  }
  void TearDown() override { StopServer(); }

  // Starts the server on a fresh port and returns the port's name as the panel takes it.
  std::string StartServer() {
    StopServer();
    const quint16 port = FreeLoopbackPort();
    if (port == 0) return {};
    server.start(program,
                 GetParam().arguments((folder / "server.yaml").c_str(), port, QString::fromStdString(sim->Path())));
    QElapsedTimer clock;
    clock.start();
    while (!Listening(port) && server.state() != QProcess::NotRunning && clock.elapsed() < StartMs)
      server.waitForFinished(20);
    if (!Listening(port)) return {};
    return "socket://127.0.0.1:" + std::to_string(port);
  }
  void StopServer() {
    if (server.state() == QProcess::NotRunning) return;
    server.terminate();
    if (!server.waitForFinished(StartMs)) server.kill();
    server.waitForFinished(StartMs);
  }

  // Runs the panel without a window (and without any display) against the server's port; its exit
  // status, its stderr in err.
  int Panel(const std::string& port, const QStringList& arguments) {
    QProcess panel;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString());
    panel.setProcessEnvironment(environment);
    panel.start(QStringLiteral(DSP_PANEL_PROGRAM),
                QStringList{QStringLiteral("--port"), QString::fromStdString(port)} + arguments);
    if (!panel.waitForFinished(ConnectMs)) panel.kill();
    err = panel.readAllStandardError().toStdString();
    return panel.exitStatus() == QProcess::NormalExit ? panel.exitCode() : -1;
  }
  QString File(const char* name) { return QString::fromStdString((folder / name).string()); }
  ModeFileContent Content(const char* name) {
    const ModeFileReport report = CheckModeFile(folder / name);
    EXPECT_TRUE(report.result.ok()) << name << ": " << report.result.detail;
    return report.content;
  }

  static bool Quiet(const DeviceSession& session) {
    return session.send.LinkState == LinkState::Connected && session.send.ClearToSend &&
           session.send.PlainQueue.count == 0 && session.send.BandQueue.count == 0 && !session.send.RepeatLast;
  }

  QString program;
  TempFolder folder;
  std::unique_ptr<SimProcess> sim;
  QProcess server;
  std::string err;
};

TEST_P(SerialServerTest, BackupRestoreAndAWindowSessionGoThroughBackToBack) {
  const std::string port = StartServer();
  ASSERT_FALSE(port.empty());
  ASSERT_EQ(Panel(port, {QStringLiteral("--backup"), File("before.Nddt")}), 0) << err;
  ModeFileContent content = Content("before.Nddt");
  ASSERT_EQ(content.values.size(), 513u);
  content.values[5].value += 3;  // a Music band frequency
  WriteBytes(folder / "changed.Nddt", EncodeModeFile(content));
  ASSERT_EQ(Panel(port, {QStringLiteral("--restore"), File("changed.Nddt")}), 0) << err;
  EXPECT_NE(err.find("the device holds every value"), std::string::npos) << err;

  // The window, as the program sets it up, on the server's port: Connect, two edits, goodbye.
  {
    ScriptedDialogs shown;
    LinkDriver link;
    DeviceSession& session = link.Session();
    session.dialogs = &shown;
    LinkStatusDialog status(session);
    link.SetStatusDialog(&status);
    MainWindow window(session);
    link.SetLinkWindow(&window);
    link.SetFixedPorts({port});
    window.show();  // the first show presses Connect
    ASSERT_TRUE(RunUntil([&] { return Quiet(session); }, ConnectMs)) << session.texts.LinkLabel;
    window.Control<BmpButton>("FormTabBtn4")->Click();
    window.Control<TrackBar>("MainMusLevelBar")->setValue(EditedLevel);
    window.Control<BmpButton>("MainLmuteBtn")->Click();
    ASSERT_TRUE(RunUntil([&] { return Quiet(session); }, SettleMs)) << "the edits were acknowledged";
    EXPECT_TRUE(shown.shown.empty());
    EXPECT_EQ(session.image.DeviceTable[5][0], EditedLevel);
    content = ModeFileContentOf(session.image.DeviceTable);
    SayGoodbyeIfConnected(session);
  }

  ASSERT_EQ(Panel(port, {QStringLiteral("--backup"), File("after.Nddt")}), 0) << err;
  const ModeFileContent after = Content("after.Nddt");
  EXPECT_EQ(after, content) << "the device holds what the window showed";
  EXPECT_EQ(after.values[5].value, Content("changed.Nddt").values[5].value) << "the restore reached the device";
}

INSTANTIATE_TEST_SUITE_P(Servers, SerialServerTest, ::testing::ValuesIn(Servers),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
