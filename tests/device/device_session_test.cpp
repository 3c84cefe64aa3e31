// The link session against the virtual device through the in-memory port pair, in one thread and
// without sleeps: the connect download brings the device's memory into the image exactly, and
// what the panel writes afterwards (banked values, MIC B, bands, a preset save and recall) comes
// back unchanged on the next download, also when the device answers late, drops acknowledgements,
// sends line noise, or falls silent in the middle of a reply.

#include <algorithm>
#include <functional>
#include <random>

#include "fake_link_host.h"
#include "image_matches_device.h"
#include "link_fixture.h"
#include "link_session.h"
#include "scripted_dialogs.h"
#include "senders.h"
#include "sync_state.h"
#include "system_addresses.h"
#include "virtual_device_port.h"

namespace {

constexpr int TickMs = HoldIntervalMs;  // the supervision tick, the finest timer
constexpr int TickLimit = 20000;        // far more ticks than any step below needs

// Stands in for the panel refresh that a finished transfer asks for: the view is rebuilt from the
// image, and what the panel would show at that moment is kept.
class RefreshingHost : public FakeHost {
 public:
  void ImageReloaded() override {
    FakeHost::ImageReloaded();
    RebuildView(session->image, session->image.ActiveBank);
    shown = session->image.DeviceTable;
  }
  DeviceSession* session = nullptr;
  decltype(ParamImage::DeviceTable) shown{};
};

// A fresh link whose port is the one in front of the virtual device.
class DeviceSessionTest : public LinkTest {
 protected:
  void SetUp() override {
    LinkTest::SetUp();
    session.host = &host;
    host.session = &session;
    host.ports = {"ttyS0", "ttyDSP0"};
    AttachReceiver(session, devicePort);
    session.dialogs = &messages;
  }

  // Runs the session's timers on a simulated clock until done() holds; false if it never does.
  template <typename Done>
  bool RunUntil(Done done, int tickLimit = TickLimit) {
    for (int tick = 0; tick < tickLimit; ++tick) {
      devicePort.Advance(TickMs);
      if (session.ScanRuns() && tick % (ScanIntervalMs / TickMs) == 0) OnScanTick(session);
      if (session.StepperRuns() && tick % (StepperIntervalMs / TickMs) == 0) OnTransferStepTick(session);
      if (session.SupervisionRuns()) OnSupervisionTick(session);
      if (done()) return true;
    }
    return false;
  }
  void RunFor(int ms) {
    RunUntil([] { return false; }, ms / TickMs);
  }
  bool Settled() {
    return !session.ScanRuns() && !session.StepperRuns() && session.send.LinkState == LinkState::Connected &&
           session.send.ClearToSend && session.send.PlainQueue.count == 0 && session.send.BandQueue.count == 0 &&
           !session.send.RepeatLast && session.send.PendingAction == LinkAction::None;
  }
  // Runs until the session is connected and idle again.
  void RunUntilConnected() {
    ASSERT_TRUE(RunUntil([this] { return Settled(); }))
        << "the session did not settle; status: " << session.texts.LinkLabel;
  }
  void Download() {
    LinkConnect(session);
    RunUntilConnected();
  }
  // A download from a device that turns slow (or faulty) once the scan has found it: each port gets
  // only a second to acknowledge the hello.
  template <typename Faults>
  void DownloadOnceFound(Faults faults) {
    LinkConnect(session);
    ASSERT_TRUE(RunUntil([this] { return session.send.DeviceAnswered == 1; }));
    faults();
    RunUntilConnected();
  }
  void ExpectImageIsDevice() const { ::ExpectImageIsDevice(session.image, device.memory()); }

  RefreshingHost host;
  ScriptedDialogs messages;
  VirtualDevice device;
  VirtualDevicePort devicePort{device, "ttyDSP0"};
};

TEST_F(DeviceSessionTest, ConnectDownloadBringsTheWholeDeviceIntoTheImage) {
  Download();
  ExpectImageIsDevice();
  EXPECT_EQ(session.image.DeviceTable[9][13], 0);  // key lock off
  EXPECT_EQ(session.image.DeviceTable[9][6], device.memory().rows[9][6]);
  EXPECT_EQ(session.texts.DeviceIDLabel, "20240601");
  EXPECT_EQ(session.texts.LinkLabel, "Device is Connected");
}

TEST_F(DeviceSessionTest, EditsComeBackUnchangedOnTheNextDownloadEvenWhenTheDeviceIsSlow) {
  Download();
  std::uint32_t seed = 1;
  for (int round = 0; round < 2; ++round) {
    // The second round with acknowledgements that come 0 to 60 ms late.
    const auto slow = [&] {
      seed = seed * 1103515245 + 12345;
      device.faults.replyDelayMs = round == 0 ? 0 : (seed >> 16) % 61;
    };
    slow();
    WriteParam(session, 0x0001, 1);  // Disco
    RunUntilConnected();
    for (int v = 0; v < 5; ++v, slow()) WriteParam(session, 0x0500, 10 + v + round);  // a banked output level
    WriteEqField(session, 0x0006, 150 + round);                                       // Music band 0 gain, Disco bank
    WriteEqField(session, 0x0525, 60 + round);                                        // Main band 1 gain
    session.image.MicGroupB = 1;
    WriteParam(session, 0x0100, 70 + round);    // MIC B high-pass
    WriteEqField(session, 0x0105, 99 + round);  // MIC B band 0 frequency
    session.image.MicGroupB = 0;
    WriteParam(session, 0x090D, 1);  // key lock on
    RunUntilConnected();
    device.faults.replyDelayMs = 0;

    session.image = {};
    Download();
    ExpectImageIsDevice();
    EXPECT_EQ(session.image.DeviceTable[0][1], 1);
    EXPECT_EQ(session.image.DeviceTable[5][1], 14 + round);  // Disco copy of slot 0
    EXPECT_EQ(session.image.DeviceTable[0][6 + 52], 150 + round);
    EXPECT_EQ(session.image.DeviceTable[5][37], 60 + round);
    EXPECT_EQ(session.image.DeviceTable[2][0], 70 + round);
    EXPECT_EQ(session.image.DeviceTable[2][5], 99 + round);
    EXPECT_NE(session.image.DeviceTable[1][0], 70 + round);
    EXPECT_EQ(session.image.DeviceTable[9][13], 1);
  }
}

TEST_F(DeviceSessionTest, PresetSaveAndRecallGoThroughTheDevice) {
  Download();
  WriteParam(session, 0x0301, 77);  // echo level
  RunUntilConnected();
  std::string save{static_cast<char>(4), static_cast<char>(0)};
  save += "Evening";
  ASSERT_EQ(WriteText(session, 0x0901, save), SendResult::Sent);
  session.send.PendingAction = LinkAction::SaveAcknowledged;
  session.send.LinkState = LinkState::NotReady;
  RunUntilConnected();
  EXPECT_EQ(device.memory().presets[4].name, "Evening             ");

  WriteParam(session, 0x0301, 5);
  RunUntilConnected();
  WriteParam(session, 0x0902, 1);  // recall another preset: the session reads the channels again
  RunUntilConnected();
  EXPECT_EQ(session.image.DeviceTable[3][1], device.memory().presets[1].rows[3][1]);
  WriteParam(session, 0x0902, 4);
  RunUntilConnected();
  EXPECT_EQ(session.image.DeviceTable[3][1], 77);
  session.image = {};
  Download();
  EXPECT_EQ(session.image.PresetNames[4], "Evening             ");
}

// A device that answers later than the first request's time-out gets that request twice and
// answers twice. Each step must still take its own reply: every preset name in its own slot, and
// after a recall the panel shown only once the last channel has come.
TEST_F(DeviceSessionTest, LateDeviceDownloadsEveryNameIntoItsSlotAndReloadsAfterARecall) {
  for (int k = 0; k < PresetCount; ++k) device.memory().presets[k].rows[3][1] = 100 + k;
  DownloadOnceFound([&] { device.faults.replyDelayMs = 1200; });
  ExpectImageIsDevice();
  EXPECT_EQ(host.shown, session.image.DeviceTable);

  WriteParam(session, PresetRecallAddress, 6);
  RunUntilConnected();
  EXPECT_EQ(host.refreshes, 2);
  for (int c = 0; c < EqChannelCount; ++c)
    for (int i = 0; i < ChannelParamCount[c]; ++i)
      ASSERT_EQ(host.shown[c][i], device.memory().presets[6].rows[c][i]) << "channel " << c << " column " << i;
  EXPECT_EQ(host.shown[3][1], 106);
  EXPECT_TRUE(messages.shown.empty());
}

// A block cut off on the line leaves the receiver waiting for its body. Pressing Connect once the
// device is back must find the hello's acknowledgement, not have it taken for that body.
TEST_F(DeviceSessionTest, CutBlockFollowedByConnectConnects) {
  device.faults.cutAfterBytes = 2 + 100;  // the hello's acknowledgement, then half the Music block
  device.faults.silentForMs = 1000;
  LinkConnect(session);
  ASSERT_TRUE(RunUntil([this] { return session.receive.RxStage == RxBody; }));
  LinkConnect(session);
  RunUntilConnected();
  ExpectImageIsDevice();
}

// A download that stopped after asking for the last preset name leaves the name counter past the last
// slot; the next download asks for the names from the first slot again, not for a slot the device does
// not have (which it would never answer, so that no download could end again).
TEST_F(DeviceSessionTest, ADownloadStoppedAfterTheLastNameRequestDoesNotStopTheNextOne) {
  Download();
  LinkConnect(session);
  ASSERT_TRUE(RunUntil([this] { return session.link.TransferStep == 9 && session.send.NameSlot == PresetCount; }));
  LinkDisconnect(session);
  Download();
  ExpectImageIsDevice();
}

// The same cut at the first step of a download, with the device back at once: the step's repeated
// request brings a whole block, which must not be read as the rest of the cut one.
TEST_F(DeviceSessionTest, BlockCutAtTheFirstStepComesThroughOnTheRepeat) {
  device.faults.cutAfterBytes = 2 + 100;
  device.faults.silentForMs = 300;
  Download();
  ExpectImageIsDevice();
  EXPECT_TRUE(std::any_of(session.log.lines.begin(), session.log.lines.end(),
                          [](const std::string& line) { return line.starts_with("unfinished unit dropped"); }));
}

// A keep-alive whose acknowledgement is lost while writes wait: the supervision must send the
// keep-alive again, not the last plain write it once sent (a stale value on a fresh link, the
// recall again after a recall, which would wipe the band edits made since).
TEST_F(DeviceSessionTest, LostKeepAliveAcknowledgementSendsNothingOldAndLosesNoWrite) {
  const Bytes keepAlive = Wire(BuildFrame(CmdWrite, LinkControlAddress, Bytes{LinkKeepAlive, 0}));
  for (const bool afterRecall : {false, true}) {
    SCOPED_TRACE(afterRecall ? "after a recall" : "on a fresh link");
    Download();
    if (afterRecall) {
      WriteParam(session, PresetRecallAddress, 2);
      RunUntilConnected();
      WriteEqField(session, 0x0006, 150);  // Music band 0 gain
      RunUntilConnected();
    }
    device.faults.dropAckEvery = 1;
    ASSERT_TRUE(RunUntil([&] { return devicePort.writes.back() == keepAlive; }));
    device.faults.dropAckEvery = 0;
    WriteParam(session, 0x0500, 77);
    WriteParam(session, 0x0301, 33);
    RunUntilConnected();
    ExpectImageIsDevice();
    EXPECT_EQ(device.memory().rows[5][0], 77);
    EXPECT_EQ(device.memory().rows[3][1], 33);
    EXPECT_TRUE(messages.shown.empty());
  }
}

// A save pressed while the frame in flight has lost its acknowledgement leaves within about a
// second, and "Save OK!" answers the save's own acknowledgement. The changes made while it waits
// are sent once it has completed, and the sync indicator never calls them on the device before.
TEST_F(DeviceSessionTest, PresetSaveLeavesDespiteALostAcknowledgementAndTheChangesMadeMeanwhileFollow) {
  const Bytes keepAlive = Wire(BuildFrame(CmdWrite, LinkControlAddress, Bytes{LinkKeepAlive, 0}));
  const auto saveSent = [this] {
    return std::any_of(devicePort.writes.begin(), devicePort.writes.end(),
                       [](const Bytes& w) { return w.size() > 5 && (w[4] << 8 | w[5]) == PresetSaveAddress; });
  };
  Download();
  device.faults.dropAckEvery = 1;
  ASSERT_TRUE(RunUntil([&] { return devicePort.writes.back() == keepAlive; }));
  device.faults.dropAckEvery = 0;
  devicePort.writes.clear();
  ASSERT_TRUE(StartPresetSave(session, 6, "Late night"));
  WriteParam(session, 0x0500, 77);     // Main level
  WriteEqField(session, 0x0006, 150);  // Music band 0 gain
  EXPECT_EQ(SummariseSync(session).kind, SyncKind::Sending);

  ASSERT_TRUE(RunUntil(saveSent, 1100 / TickMs)) << "the save did not leave within about a second";
  EXPECT_NE(device.memory().rows[5][0], 77) << "no change goes ahead of the save";
  ASSERT_TRUE(RunUntil([&] { return !messages.shown.empty(); }, 5));
  EXPECT_EQ(messages.shown.front().text, "Save OK!");
  EXPECT_EQ(device.memory().presets[6].name, "Late night          ") << "the device had the save when it acknowledged";

  RunUntilConnected();
  EXPECT_EQ(device.memory().rows[5][0], 77);
  EXPECT_EQ(device.memory().rows[0][6], 150);
  EXPECT_EQ(SummariseSync(session), (SyncSummary{SyncKind::OnDevice, 0}));
  EXPECT_EQ(messages.shown.size(), 1u);
}

// A change made while a transfer runs, after the transfer has read its channel, never reaches the
// device: the refresh that ends the transfer shows the device's value, and until then the sync
// indicator says the change is not on the device.
TEST_F(DeviceSessionTest, ChangesMadeDuringATransferAreReplacedByItsRefresh) {
  struct Case {
    const char* what;
    std::function<void()> start;
  };
  const Case cases[] = {
      {"the connect download", [this] { LinkConnect(session); }},
      {"the reload after a recall", [this] { WriteParam(session, PresetRecallAddress, 2); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Download();
    c.start();
    ASSERT_TRUE(RunUntil([this] { return session.StepperRuns() && session.link.TransferStep > 3; }));
    const std::int32_t echoLevel = session.image.DeviceTable[3][1];
    const std::int32_t musicGain = session.image.DeviceTable[0][6];
    WriteParam(session, 0x0301, echoLevel + 1);
    WriteEqField(session, 0x0006, musicGain + 1);
    EXPECT_EQ(session.image.ViewTable[3][1], echoLevel + 1) << "the control's value stays in the view until then";
    EXPECT_EQ(SummariseSync(session), (SyncSummary{SyncKind::NotOnDevice, 2}));
    RunUntilConnected();
    EXPECT_EQ(host.shown[3][1], echoLevel);
    EXPECT_EQ(session.image.ViewTable[3][1], echoLevel);
    EXPECT_EQ(session.image.ViewTable[0][6], musicGain);
    ExpectImageIsDevice();
    EXPECT_EQ(SummariseSync(session), (SyncSummary{SyncKind::OnDevice, 0}));
  }
}

// A recall that meets a frame in flight waits in the queue; it must still reload the panel.
TEST_F(DeviceSessionTest, RecallThatHadToWaitStillReloadsThePanel) {
  Download();
  WriteParam(session, 0x0301, 77);
  WriteParam(session, PresetRecallAddress, 9);
  ASSERT_EQ(session.send.PlainQueue.count, 1);
  RunUntilConnected();
  EXPECT_EQ(host.refreshes, 2);
  EXPECT_EQ(host.shown[3][1], device.memory().presets[9].rows[3][1]);
  ExpectImageIsDevice();
}

// A write the port refuses for a moment is a frame lost on the line: the link stays up and the
// supervision sends it again.
TEST_F(DeviceSessionTest, RefusedWriteIsSentAgainAndTheLinkStaysUp) {
  Download();
  devicePort.refuseWrites = 1;
  WriteParam(session, 0x0500, 91);
  EXPECT_NE(device.memory().rows[5][0], 91);
  RunUntilConnected();
  EXPECT_EQ(device.memory().rows[5][0], 91);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(std::any_of(session.log.lines.begin(), session.log.lines.end(),
                          [](const std::string& line) { return line.starts_with("write failed"); }));
}

// The whole round trip under the simulator's faults: random edits of plain values, bands and system
// values in both mode banks and on both MIC groups, made at random moments while the device answers
// late, drops acknowledgements or sends line noise; a fresh download must then agree with what the
// panel holds, cell for cell.
struct FaultProfile {
  const char* name;
  int minDelayMs;  // each reply min..max ms late
  int maxDelayMs;
  int dropAckEvery;
  int noiseBytes;
  int corruptEvery;
};

class DeviceRoundTripTest : public DeviceSessionTest, public ::testing::WithParamInterface<FaultProfile> {
 protected:
  int Random(int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }
  // A plain slot of the channel: below its equaliser bands, and not the Disco copy of a banked
  // parameter (odd slots below 20 on the outputs) nor the mode switch.
  int PlainSlot(int channel) {
    const int end = channel == 4 ? ChannelParamCount[4] : EqFirstSlot[channel];
    for (;;) {
      const int slot = Random(end);
      const bool discoCopy = channel >= 5 && slot < 20 && slot % 2 == 1;
      if (!discoCopy && !(channel == 0 && slot == 1)) return slot;
    }
  }
  void RandomEdit() {
    const int value = Random(400);
    const int channel = Random(EqChannelCount);
    switch (Random(3)) {
      case 0: WriteParam(session, MakeAddress(channel, PlainSlot(channel)), value); break;
      case 1:
        if (EqBandCount[channel] == 0) return;
        WriteEqField(session, MakeAddress(channel, EqFirstSlot[channel] + 5 * Random(EqBandCount[channel]) + Random(5)),
                     value);
        break;
      default: {
        constexpr ParamAddress systemValues[] = {0x0903, 0x0906, 0x0909, 0x090C, 0x090D, 0x0920, 0x0922};
        WriteParam(session, systemValues[Random(std::size(systemValues))], value);
      }
    }
  }
  void SetFaults(bool on) {
    const FaultProfile& p = GetParam();
    device.faults.replyDelayMs = on ? p.minDelayMs + Random(p.maxDelayMs - p.minDelayMs + 1) : 0;
    device.faults.dropAckEvery = on ? p.dropAckEvery : 0;
    device.faults.noiseBytes = p.noiseBytes;
    device.faults.corruptEvery = p.corruptEvery;
  }

  std::mt19937 random{12};
};

TEST_P(DeviceRoundTripTest, EditsUnderFaultsAgreeCellForCellOnAFreshDownload) {
  SetFaults(false);
  Download();
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(::testing::Message() << "round " << round);
    // Mode bank and MIC group change at rest, as the panel's buttons do with the view rebuilt.
    session.image.ActiveBank = round % 2;
    WriteParam(session, 0x0001, session.image.ActiveBank);
    session.image.MicGroupB = round / 2;
    RebuildView(session.image, session.image.ActiveBank);
    RunUntilConnected();
    for (int edit = 0; edit < 40; ++edit) {
      SetFaults(true);
      RandomEdit();
      RunFor(TickMs * Random(150));  // up to 3 s: keep-alives go out between edits, too
    }
    SetFaults(true);
    RunUntilConnected();
    ASSERT_TRUE(messages.shown.empty()) << messages.shown[0].text;
  }
  const auto held = session.image.DeviceTable;
  // The check download runs under the same faults once the device is found (a late or lost
  // acknowledgement of the hello only makes the scan move on).
  SetFaults(false);
  session.image = {};
  DownloadOnceFound([&] { SetFaults(true); });
  ExpectImageIsDevice();
  for (int c = 0; c < EqChannelCount; ++c) {
    const int block = ChannelParamCount[c] + (c == 0 ? 52 : 0);
    for (int i = 0; i < block; ++i)
      ASSERT_EQ(session.image.DeviceTable[c][i], held[c][i]) << "channel " << c << " column " << i;
  }
  for (const int slot : {3, 6, 9, 12, 13, 32, 34})
    EXPECT_EQ(session.image.DeviceTable[9][slot], held[9][slot]) << "system slot " << slot;
}

INSTANTIATE_TEST_SUITE_P(Faults, DeviceRoundTripTest,
                         ::testing::Values(FaultProfile{"prompt", 0, 0, 0, 0, 0},
                                           FaultProfile{"late_past_the_time_out", 1200, 1600, 0, 0, 0},
                                           FaultProfile{"dropped_acknowledgements", 0, 60, 3, 0, 0},
                                           FaultProfile{"line_noise", 0, 60, 0, 7, 5},
                                           FaultProfile{"all_at_once", 0, 1600, 4, 5, 7}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
