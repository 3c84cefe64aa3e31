// The whole link over a real line, a pseudo-terminal and a loopback TCP connection: the link driver and
// its port against the simulator, connect, download, a write, goodbye; a simulator that vanishes
// while connected (the terminal's device gone, the network connection dropped); and, over the
// terminal, a reply cut off by a device switched off for a moment and a passing write error.

#include <sys/resource.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

#include "diagnostic_log.h"
#include "device_memory.h"
#include "device_state_file.h"
#include "dialogs.h"
#include "link_session.h"
#include "link_texts.h"
#include "param_image.h"
#include "receiver.h"
#include "reconnect.h"
#include "scripted_dialogs.h"
#include "send_state.h"
#include "senders.h"
#include "run_until.h"
#include "sim_process.h"
#include "link_status_dialog.h"
#include "sync_state.h"
#include "temp_folder.h"
#include "link_driver.h"

namespace {

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

class SimLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    session.dialogs = &shown;
    form.SetStatusDialog(&status);
  }
  // Starts the simulator with its options (its line, its faults); the scan tries a missing port
  // before it.
  void StartSim(std::vector<std::string> options = {}) {
    options.insert(options.begin(), "--no-pace");
    sim = std::make_unique<SimProcess>(options);
    ASSERT_FALSE(sim->Path().empty());
    form.SetFixedPorts({"/dev/null-port-that-is-not-there", sim->Path()});
  }
  bool Connected() const { return session.send.LinkState == LinkState::Connected; }
  bool Logged(const std::string& start) {
    return std::any_of(session.log.lines.begin(), session.log.lines.end(),
                       [&](const std::string& line) { return line.starts_with(start); });
  }

  std::unique_ptr<SimProcess> sim;
  ScriptedDialogs shown;
  LinkDriver form;
  DeviceSession& session = form.Session();
  LinkStatusDialog status{session};
};

// The same session over either line.
struct LineCase {
  const char* name;
  std::vector<std::string> simOptions;
};
void PrintTo(const LineCase& line, std::ostream* out) { *out << line.name; }

class SimLineTest : public SimLinkTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(SimLineTest, ConnectsDownloadsWritesAndSaysGoodbye) {
  StartSim(GetParam().simOptions);
  LinkConnect(session);
  ASSERT_TRUE(RunUntil([&] { return Connected(); }, 12000)) << session.texts.LinkLabel;
  EXPECT_EQ(session.texts.LinkLabel, "Device is Connected");
  EXPECT_EQ(session.texts.DeviceIDLabel, "20240601");
  EXPECT_NE(session.image.DeviceTable[0][5], 0) << "the factory band frequencies came down";
  EXPECT_EQ(session.image.PresetNames[0].substr(0, 3), "Pop");

  ASSERT_TRUE(RunUntil([this] { return session.send.ClearToSend; }, 3000));
  WriteParam(session, 0x0500, 123);
  ASSERT_TRUE(RunUntil([this] { return session.send.ClearToSend; }, 3000)) << "the write was acknowledged";
  SayGoodbyeIfConnected(session);
  EXPECT_TRUE(shown.shown.empty());
}

TEST_P(SimLineTest, VanishedDeviceIsReportedLostWithoutSpinning) {
  StartSim(GetParam().simOptions);
  LinkConnect(session);
  ASSERT_TRUE(RunUntil([&] { return Connected(); }, 12000)) << session.texts.LinkLabel;
  sim->Stop(SIGTERM);
  const double cpuBefore = CpuSeconds();
  QElapsedTimer clock;
  clock.start();
  ASSERT_TRUE(RunUntil([&] { return !shown.shown.empty(); }, 15000));
  EXPECT_EQ(shown.shown.back().text, "Device Disconnect!");
  EXPECT_EQ(session.texts.LinkLabel, "Unlink");
  // The wait is spent in the event loop at 20 ms ticks; a port raising errors in a loop would keep
  // a core busy the whole time.
  EXPECT_LT(CpuSeconds() - cpuBefore, 0.5 * clock.elapsed() / 1000.0);
}

INSTANTIATE_TEST_SUITE_P(Lines, SimLineTest,
                         ::testing::Values(LineCase{"PseudoTerminal", {}}, LineCase{"LoopbackTcp", {"--tcp", "0"}}),
                         [](const auto& row) { return std::string(row.param.name); });

// The device falls silent in the middle of the Music block of the download (the hello's two-byte
// acknowledgement, then half the block) and is back 300 ms later. The half block is dropped after
// half a second without bytes, and the repeated first request brings the download through.
TEST_F(SimLinkTest, BlockCutOffAtTheFirstStepComesThroughOnTheRepeat) {
  StartSim({"--cut-after", "102", "--silent-for", "300"});
  LinkConnect(session);
  ASSERT_TRUE(RunUntil([&] { return Connected(); }, 15000)) << session.texts.LinkLabel;
  EXPECT_TRUE(Logged("unfinished unit dropped"));
  EXPECT_EQ(session.image.PresetNames[14].substr(0, 4), "User");
  EXPECT_TRUE(shown.shown.empty());
}

// The device falls silent in the middle of a later block, which no request repeats, and is back
// before the scan reaches its port, a second after Connect (the missing port goes first). Connect,
// pressed while the receiver still waits for the rest of the block, must find the hello's
// acknowledgement on the reopened port.
TEST_F(SimLinkTest, CutBlockFollowedByConnectConnects) {
  StartSim({"--cut-after", "500", "--silent-for", "600"});  // inside the MIC B block
  LinkConnect(session);
  ASSERT_TRUE(RunUntil([this] { return session.receive.RxStage == RxBody && session.link.TransferStep == 2; }, 12000));
  LinkConnect(session);
  ASSERT_TRUE(RunUntil([&] { return Connected(); }, 15000)) << session.texts.LinkLabel;
  EXPECT_EQ(session.texts.DeviceIDLabel, "20240601");
  EXPECT_FALSE(Logged("unfinished unit dropped")) << "the reopened port started afresh by itself";
  EXPECT_TRUE(shown.shown.empty());
}

// A write error that passes is a frame lost on the line: the port stays open and the link goes on.
TEST_F(SimLinkTest, PassingWriteErrorLeavesTheLinkUp) {
  StartSim();
  LinkConnect(session);
  ASSERT_TRUE(RunUntil([&] { return Connected() && session.send.ClearToSend; }, 12000)) << session.texts.LinkLabel;
  const std::size_t lines = session.log.lines.size();
  emit form.Port().Serial().Port().errorOccurred(QSerialPort::WriteError);
  EXPECT_TRUE(form.Port().IsOpen());
  EXPECT_EQ(session.log.lines.size(), lines + 1);
  WriteParam(session, 0x0500, 123);
  ASSERT_TRUE(RunUntil([this] { return session.send.ClearToSend; }, 3000)) << "the write was acknowledged";
  RunUntil([] { return false; }, 1500);  // a keep-alive and its acknowledgement
  EXPECT_TRUE(Connected());
  EXPECT_TRUE(shown.shown.empty());
}

// The device's line goes away while connected (the simulator ends: its terminal is gone, its network
// connection closed) and comes back at the same path, a new simulator on the same state: the panel
// waits without a message box, reconnects and downloads by itself, and the change made meanwhile
// reaches the device.
class SimReconnectTest : public SimLinkTest, public ::testing::WithParamInterface<LineCase> {
 protected:
  void SetUp() override {
    SimLinkTest::SetUp();
    session.options.reconnectLostPort = true;
  }
  bool Tcp() const { return !GetParam().simOptions.empty(); }
  // The simulator on its line: a pseudo-terminal reached through a link in the test's folder, or the
  // loopback port of the first start again.
  void StartOnLine(const std::string& state) {
    std::vector<std::string> options{"--no-pace", "--state", state};
    if (Tcp())
      options.insert(options.end(), {"--tcp", tcpPort.empty() ? "0" : tcpPort});
    else
      options.insert(options.end(), {"--link", (folder / "dsp-port").string()});
    sim = std::make_unique<SimProcess>(options);
    ASSERT_FALSE(sim->Path().empty());
    if (Tcp()) tcpPort = sim->Path().substr(sim->Path().rfind(':') + 1);
    form.SetFixedPorts({Tcp() ? sim->Path() : (folder / "dsp-port").string()});
  }
  // The line is back: the seconds until the panel looks again pass at once.
  void LookAgainNow() {
    while (session.link.WaitSeconds > 1) OnScanTick(session);
    OnScanTick(session);
  }
  bool AllOnDevice() const { return Connected() && SummariseSync(session).kind == SyncKind::OnDevice; }
  // Connects, loses the line and makes a change while the panel waits for it.
  void ConnectLoseAndChange() {
    StartOnLine(State());
    LinkConnect(session);
    ASSERT_TRUE(RunUntil([&] { return Connected(); }, 12000)) << session.texts.LinkLabel;
    sim->Stop(SIGTERM);
    ASSERT_TRUE(RunUntil([this] { return session.texts.LinkLabel == WaitingForDeviceText; }, 3000))
        << session.texts.LinkLabel;
    WriteParam(session, ChangedAddress, ChangedValue);
  }
  std::string State() const { return (folder / "device.state").string(); }
  // The value the device keeps for the change, read from its state once it has ended.
  std::int32_t KeptValue() {
    sim->Stop(SIGTERM);
    const auto memory = LoadDeviceState(State());
    const int column = BankSlot(ChannelOf(ChangedAddress), SlotOf(ChangedAddress), session.image.ActiveBank);
    return memory ? memory->rows[ChannelOf(ChangedAddress)][column] : -1;
  }

  static constexpr ParamAddress ChangedAddress = 0x0500;  // Main, not banked
  static constexpr std::int32_t ChangedValue = 77;
  TempFolder folder;
  std::string tcpPort;
};

TEST_P(SimReconnectTest, LineBackAtTheSamePathReconnectsAndSendsTheChange) {
  ConnectLoseAndChange();
  EXPECT_EQ(SyncText(SummariseSync(session)), "1 change not on the device");
  StartOnLine(State());
  LookAgainNow();
  ASSERT_TRUE(RunUntil([&] { return AllOnDevice(); }, 8000)) << session.texts.LinkLabel;
  EXPECT_TRUE(shown.shown.empty());
  EXPECT_EQ(KeptValue(), ChangedValue);
}

INSTANTIATE_TEST_SUITE_P(Lines, SimReconnectTest,
                         ::testing::Values(LineCase{"PseudoTerminal", {}}, LineCase{"LoopbackTcp", {"--tcp"}}),
                         [](const auto& row) { return std::string(row.param.name); });

// Another unit comes up on the line: the user is asked, and says no; the new device keeps its values.
class SimOtherDeviceTest : public SimReconnectTest {};

TEST_P(SimOtherDeviceTest, AsksAndLeavesTheDeviceAlone) {
  ConnectLoseAndChange();
  DeviceMemory other = FactoryMemory();
  other.identity = {0x0B, 0xAD, 0xCA, 0xFE};
  const std::int32_t before = other.rows[ChannelOf(ChangedAddress)][SlotOf(ChangedAddress)];  // Sing, as the factory's
  ASSERT_TRUE(SaveDeviceState(other, State()));
  shown.answers = {DialogAnswer::No};
  StartOnLine(State());
  LookAgainNow();
  ASSERT_TRUE(RunUntil([&] { return AllOnDevice(); }, 8000)) << session.texts.LinkLabel;
  ASSERT_EQ(shown.shown.size(), 1u);
  EXPECT_EQ(shown.shown[0].buttons, DialogButtons::YesNo);
  EXPECT_NE(shown.shown[0].text.find("0BADCAFE"), std::string::npos) << shown.shown[0].text;
  WriteParam(session, 0x0501, 3);  // makes the device keep its state, without touching the changed value
  ASSERT_TRUE(RunUntil([&] { return AllOnDevice(); }, 3000));
  EXPECT_EQ(KeptValue(), before);
}

INSTANTIATE_TEST_SUITE_P(Lines, SimOtherDeviceTest, ::testing::Values(LineCase{"PseudoTerminal", {}}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
