#include "link_session.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "fake_link_host.h"
#include "held_changes.h"
#include "link_fixture.h"
#include "reconnect.h"
#include "scripted_dialogs.h"
#include "senders.h"
#include "sync_state.h"
#include "system_addresses.h"

namespace {

using ::testing::ElementsAre;

Bytes Request(std::uint8_t command, ParamAddress address, Bytes data = {}) {
  const Frame f = BuildFrame(command, address, data);
  return {f.view().begin(), f.view().end()};
}

class LinkSessionTest : public LinkTest {
 protected:
  void SetUp() override {
    LinkTest::SetUp();
    session.host = &host;
    session.dialogs = &shown;
    host.ports = {"COM1"};
    AttachLink(session, port);
  }

  // The device's reply to the running step's read request: the block of the channel read, the
  // preset name, or the system value asked for.
  void ReplyWithData() { port.Feed(Request(CmdRead, StepReplyAddress(session.link.TransferStep), {2, 0})); }
  ParamAddress StepReplyAddress(int step) {
    if (step <= 8) return MakeAddress(step, 0);
    if (step == 9) return PresetNameAddress;
    if (step <= 23) return 0x0901 + (step - 10);
    if (step <= 26) return 0x0920 + (step - 24);
    return DeviceIdentityAddress;
  }
  // A link connected and clear to send, with an empty image and nothing sent before.
  void ConnectedAndClear() {
    session.image = {};
    session.send = {};
    session.send.LinkState = LinkState::Connected;
    session.send.ClearToSend = true;
  }
  // The band write of Music band 0 with its gain at 130 (WriteEqField(0x0006, 130) on an empty image).
  Bytes MusicBandZeroWrite() { return Request(CmdWrite, 0x0002, {0, 0, 0, 0, 0, 0, 130, 0, 0, 0, 0, 0}); }

  // A system value, which a recall's reload does not read again.
  static constexpr ParamAddress EffectVolume = SystemVolumesLast;

  // Replies to a recall's reload: the nine channels, each read in turn.
  void ReplyToTheReload() {
    for (int channel = 0; channel <= 8; ++channel) {
      ReplyWithData();
      OnTransferStepTick(session);
    }
  }
  void Ticks(void (*tick)(DeviceSession&), int n) {
    for (int i = 0; i < n; ++i) tick(session);
  }
  // Connect on COM1 and run the whole download, replying to each request.
  void ConnectAndDownload() {
    LinkConnect(session);
    OnScanTick(session);
    Acknowledge();
    OnScanTick(session);
    for (int step = 0; step < 42; ++step) {
      ReplyWithData();
      OnTransferStepTick(session);
    }
    ASSERT_EQ(session.send.LinkState, LinkState::Connected);
    TakeWrites();
  }
  // The connect download's 42 requests in their order.
  std::vector<Bytes> DownloadRequests() {
    std::vector<Bytes> want;
    for (std::uint8_t c = 0; c <= 8; ++c) want.push_back(Request(CmdRead, ChannelReadAddress, {c, 0}));
    for (std::uint8_t s = 0; s <= 14; ++s) want.push_back(Request(CmdRead, PresetNameAddress, {s, 0}));
    for (int a = 0x0901; a <= 0x090E; ++a) want.push_back(Request(CmdRead, a));
    for (int a = 0x0920; a <= 0x0922; ++a) want.push_back(Request(CmdRead, a));
    want.push_back(Request(CmdRead, DeviceIdentityAddress));
    return want;
  }
  // Runs the supervision for about `ticks` 20 ms ticks as the link driver does: one tick, then as
  // many at once as would only count. `each` sees the tick count after every wake-up; the result is
  // the number of wake-ups.
  int RunSupervision(int ticks, const std::function<void(int)>& each) {
    int wakeUps = 0;
    for (int tick = 0; tick < ticks && session.SupervisionRuns(); ++wakeUps) {
      const int n = 1 + HoldQuietTicks(session);
      tick += n;
      HoldTicksPassed(session, n);
      each(tick);
    }
    return wakeUps;
  }
  // Log lines that say the link fell back to the stepper's ticks.
  int FallBackLines() {
    int lines = 0;
    for (const auto& line : Log()) lines += line.find("100 ms steps") != std::string::npos;
    return lines;
  }
  // Runs the prompt the session asked for, as the event loop would; false when none was asked.
  bool RunPrompt() {
    if (host.prompts == 0) return false;
    host.prompts = 0;
    LinkPrompt(session);
    return true;
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& s : shown.shown) texts.push_back(s.text);
    return texts;
  }

  FakeHost host;
  ScriptedDialogs shown;
};

TEST_F(LinkSessionTest, NoPortFailsOnTheFirstScanTick) {
  host.ports = {};
  LinkConnect(session);
  EXPECT_EQ(session.texts.LinkLabel, "Equipment search...");
  EXPECT_TRUE(host.dialogVisible);
  OnScanTick(session);
  EXPECT_THAT(Messages(), ElementsAre(std::string("Connect Failure!\n") + NoSerialPortText));
  EXPECT_EQ(session.texts.LinkLabel, "Device Disconnect");
  EXPECT_EQ(session.texts.LinkLabelColor, StatusRed);
  EXPECT_FALSE(host.connectShown);
  EXPECT_FALSE(session.ScanRuns());
}

TEST_F(LinkSessionTest, ScanFindsTheDeviceOnTheSecondOfThreePorts) {
  host.ports = {"COM1", "COM2", "COM3"};
  LinkConnect(session);
  OnScanTick(session);
  EXPECT_EQ(port.name, "COM1");
  EXPECT_EQ(TakeWrites(), Request(CmdWrite, LinkControlAddress, {LinkHello, 0}));
  OnScanTick(session);
  EXPECT_EQ(port.name, "COM2");
  EXPECT_EQ(TakeWrites(), Request(CmdWrite, LinkControlAddress, {LinkHello, 0}));
  Acknowledge();
  OnScanTick(session);
  EXPECT_EQ(port.name, "COM2");
  EXPECT_EQ(session.texts.LinkLabel, "Linking...");
  EXPECT_TRUE(session.StepperRuns());
  EXPECT_FALSE(session.ScanRuns());
  EXPECT_EQ(TakeWrites(), Request(CmdRead, ChannelReadAddress, {0, 0}));
}

TEST_F(LinkSessionTest, ExhaustedScanNamesEveryPortTriedAndWhyItFailed) {
  host.ports = {"COM1", "COM2", "COM3"};
  port.refuse = {"COM2"};
  LinkConnect(session);
  OnScanTick(session);
  OnScanTick(session);
  port.trouble = "connection refused";  // COM3 opens, then its connection fails
  Ticks(OnScanTick, 2);
  EXPECT_TRUE(shown.shown.empty());
  OnScanTick(session);
  EXPECT_THAT(Messages(), ElementsAre("Connect Failure!\nCOM1: no answer in 1 s\nCOM2: in use by another program\n"
                                      "COM3: connection refused"));
  // The next scan starts afresh.
  port.trouble.clear();
  host.ports = {"COM1"};
  LinkConnect(session);
  Ticks(OnScanTick, 3);
  EXPECT_EQ(Messages().back(), "Connect Failure!\nCOM1: no answer in 1 s");
}

// A network serial server may lose the hello sent on a connection it has just accepted: such a port is
// greeted again each second, three times, before the scan moves on. A serial port, or a connection
// not yet made, is not.
TEST_F(LinkSessionTest, ANetworkPortIsGreetedAgainUpToThreeTimesBeforeTheScanMovesOn) {
  const Bytes hello = Request(CmdWrite, LinkControlAddress, {LinkHello, 0});
  host.ports = {"socket://127.0.0.1:4001", "COM2", "tcp://127.0.0.1:4002", "COM3"};
  LinkConnect(session);
  ASSERT_TRUE(RunPrompt());
  for (int second = 0; second <= 3; ++second) {
    SCOPED_TRACE(second);
    EXPECT_EQ(port.name, "socket://127.0.0.1:4001");
    EXPECT_EQ(TakeWrites(), hello);
    OnScanTick(session);
  }
  EXPECT_EQ(port.name, "COM2") << "the scan moved on after the third repeat";
  TakeWrites();
  OnScanTick(session);
  EXPECT_EQ(port.name, "tcp://127.0.0.1:4002");
  port.trouble = "the connection is still being made";
  TakeWrites();
  OnScanTick(session);
  EXPECT_EQ(port.name, "COM3") << "a connection not accepted gets no repeat";
}

TEST_F(LinkSessionTest, ANetworkPortThatLostTheFirstHelloConnectsOnTheRepeat) {
  host.ports = {"tcp://127.0.0.1:4001"};
  LinkConnect(session);
  ASSERT_TRUE(RunPrompt());
  OnScanTick(session);  // the hello again
  Acknowledge();
  ASSERT_TRUE(RunPrompt());
  EXPECT_EQ(session.texts.LinkLabel, "Linking...");
  EXPECT_EQ(TakeWrites(), Concat(Request(CmdWrite, LinkControlAddress, {LinkHello, 0}),
                                 Concat(Request(CmdWrite, LinkControlAddress, {LinkHello, 0}),
                                        Request(CmdRead, ChannelReadAddress, {0, 0}))));
}

TEST_F(LinkSessionTest, DownloadSendsFortyTwoRequestsEachAfterTheReplyBefore) {
  LinkConnect(session);
  OnScanTick(session);
  TakeWrites();
  Acknowledge();
  OnScanTick(session);
  std::vector<Bytes> requests{TakeWrites()};
  for (int step = 1; step < 42; ++step) {
    OnTransferStepTick(session);
    EXPECT_TRUE(port.writes.empty()) << "a request went out before the reply to the one before";
    ReplyWithData();
    OnTransferStepTick(session);
    requests.push_back(TakeWrites());
  }
  EXPECT_EQ(requests, DownloadRequests());

  session.image.DeviceTable[0][1] = 1;
  ReplyWithData();
  OnTransferStepTick(session);
  EXPECT_EQ(session.send.LinkState, LinkState::Connected);
  EXPECT_EQ(session.image.ActiveBank, 1);
  EXPECT_EQ(session.texts.LinkLabel, "Device is Connected");
  EXPECT_EQ(host.refreshes, 1);
  EXPECT_EQ(session.link.FirstRefreshStage, 1);
  EXPECT_TRUE(session.SupervisionRuns());
  EXPECT_FALSE(session.StepperRuns());
  EXPECT_FALSE(host.dialogVisible);
  EXPECT_EQ(session.send.NameSlot, 0);
}

TEST_F(LinkSessionTest, NameSlotCarriesOverFromAnInterruptedDownload) {
  session.send.NameSlot = 13;
  LinkConnect(session);
  OnScanTick(session);
  Acknowledge();
  OnScanTick(session);
  for (int step = 0; step < 8; ++step) {
    ReplyWithData();
    OnTransferStepTick(session);
  }
  TakeWrites();
  std::vector<Bytes> next;
  for (int i = 0; i < 3; ++i) {
    ReplyWithData();
    OnTransferStepTick(session);
    next.push_back(TakeWrites());
  }
  EXPECT_THAT(next, ElementsAre(Request(CmdRead, PresetNameAddress, {13, 0}),
                                Request(CmdRead, PresetNameAddress, {14, 0}), Request(CmdRead, 0x0901)));
}

TEST_F(LinkSessionTest, SilentDeviceAfterHelloFailsTheTransfer) {
  LinkConnect(session);
  OnScanTick(session);
  Acknowledge();
  OnScanTick(session);
  TakeWrites();
  Ticks(OnTransferStepTick, 10);
  EXPECT_TRUE(port.writes.empty());
  OnTransferStepTick(session);  // about 1.1 s: the first request is repeated once
  EXPECT_EQ(TakeWrites(), Request(CmdRead, ChannelReadAddress, {0, 0}));
  Ticks(OnTransferStepTick, 99);
  EXPECT_TRUE(shown.shown.empty());
  OnTransferStepTick(session);  // about 10 s later: the transfer fails
  EXPECT_THAT(Messages(), ElementsAre("Connect Failure!\nCOM1: the device stopped answering during the transfer"));
  EXPECT_FALSE(session.StepperRuns());
}

TEST_F(LinkSessionTest, IdleLinkSendsOneKeepAlivePerSecond) {
  ConnectAndDownload();
  session.send.ClearToSend = true;
  for (int second = 0; second < 3; ++second) {
    Ticks(OnSupervisionTick, 50);
    EXPECT_EQ(TakeWrites(), Request(CmdWrite, LinkControlAddress, {LinkKeepAlive, 0})) << second;
    Acknowledge();
  }
  EXPECT_TRUE(shown.shown.empty());
}

TEST_F(LinkSessionTest, SilentLinkIsLostAboutTwelveSecondsAfterTheLastAcknowledgement) {
  ConnectAndDownload();
  session.send.ClearToSend = true;
  std::vector<int> keepAliveSeconds;
  for (int tick = 1; tick <= 13 * 50 && shown.shown.empty(); ++tick) {
    OnSupervisionTick(session);
    if (!port.writes.empty()) {
      keepAliveSeconds.push_back(tick / 50);
      TakeWrites();
    }
    if (!shown.shown.empty()) {
      EXPECT_EQ(tick / 50, 12);
    }
  }
  EXPECT_THAT(keepAliveSeconds, ElementsAre(1, 4, 7, 10));
  EXPECT_THAT(Messages(), ElementsAre("Device Disconnect!"));
  EXPECT_EQ(session.texts.LinkLabel, "Unlink");
  EXPECT_FALSE(session.SupervisionRuns());
  EXPECT_EQ(session.send.LinkState, LinkState::NotReady);
}

TEST_F(LinkSessionTest, PresetRecallReloadsTheChannelsOnly) {
  ConnectAndDownload();
  session.send.ClearToSend = true;
  session.image.PresetNames[0] = "Pop";
  WriteParam(session, PresetRecallAddress, 3);
  EXPECT_EQ(TakeWrites(), Request(CmdWrite, PresetRecallAddress, {3, 0}));
  EXPECT_EQ(session.texts.LinkLabel, "Loading...");
  Acknowledge();
  OnSupervisionTick(session);
  EXPECT_EQ(TakeWrites(), Request(CmdRead, ChannelReadAddress, {0, 0}));
  EXPECT_TRUE(session.StepperRuns());
  for (std::uint8_t c = 1; c <= 8; ++c) {
    ReplyWithData();
    OnTransferStepTick(session);
    EXPECT_EQ(TakeWrites(), Request(CmdRead, ChannelReadAddress, {c, 0}));
  }
  ReplyWithData();
  OnTransferStepTick(session);
  EXPECT_TRUE(port.writes.empty());
  EXPECT_EQ(session.send.LinkState, LinkState::Connected);
  EXPECT_EQ(host.refreshes, 2);
  EXPECT_EQ(session.image.PresetNames[0], "Pop");
}

TEST_F(LinkSessionTest, PresetSaveReportsWhenAcknowledged) {
  ConnectAndDownload();
  session.send.ClearToSend = true;
  WriteText(session, PresetSaveAddress, std::string("\x02\x00", 2) + "Live");
  session.send.PendingAction = LinkAction::SaveAcknowledged;
  session.send.LinkState = LinkState::NotReady;
  session.send.ClearToSend = false;
  OnSupervisionTick(session);
  EXPECT_TRUE(shown.shown.empty());
  Acknowledge();
  OnSupervisionTick(session);
  EXPECT_THAT(Messages(), ElementsAre("Save OK!"));
  EXPECT_EQ(host.presetListRebuilds, 1);
  EXPECT_EQ(session.send.LinkState, LinkState::Connected);
}

TEST_F(LinkSessionTest, AStartedPresetSaveLeavesWhenTheDeviceIsClearAndOnlyWhileConnected) {
  EXPECT_FALSE(StartPresetSave(session, 2, "Live"));
  EXPECT_TRUE(session.image.PresetNames[2].empty());
  EXPECT_EQ(session.texts.LinkLabel, "设备未连接");
  ConnectAndDownload();
  for (int slot : {-1, 15}) EXPECT_FALSE(StartPresetSave(session, slot, "Live")) << slot;
  EXPECT_EQ(session.send.PendingAction, LinkAction::None);

  session.send.ClearToSend = false;  // a keep-alive waits for its acknowledgement
  ASSERT_TRUE(StartPresetSave(session, 2, "A name longer than twenty"));
  EXPECT_EQ(session.image.PresetNames[2], "A name longer than t");
  EXPECT_EQ(session.texts.LinkLabel, "Saving...");
  EXPECT_EQ(session.send.LinkState, LinkState::NotReady);
  OnSupervisionTick(session);
  EXPECT_TRUE(port.writes.empty());
  Acknowledge();
  OnSupervisionTick(session);
  Bytes data{2, 0};
  for (char c : std::string("A name longer than t")) data.push_back(static_cast<std::uint8_t>(c - 0x20));
  EXPECT_EQ(TakeWrites(), Wire(BuildFrame(CmdWrite, PresetSaveAddress, data)));
  Ticks(OnSupervisionTick, 60);
  EXPECT_TRUE(shown.shown.empty());
  Acknowledge();
  OnSupervisionTick(session);
  EXPECT_THAT(Messages(), ElementsAre("Save OK!"));
}

TEST_F(LinkSessionTest, APresetSaveDoesNotCarryOverToTheNextConnection) {
  ConnectAndDownload();
  session.send.ClearToSend = false;
  ASSERT_TRUE(StartPresetSave(session, 4, "Live"));
  ConnectAndDownload();
  Acknowledge();
  Ticks(OnSupervisionTick, 3);
  for (const auto& frame : port.writes) EXPECT_NE(frame[4] << 8 | frame[5], PresetSaveAddress);
  EXPECT_TRUE(shown.shown.empty());
  EXPECT_EQ(session.send.PendingAction, LinkAction::None);
}

TEST_F(LinkSessionTest, UploadSendsEveryChannelAfterEachAcknowledgement) {
  RunLinkAction(session, LinkAction::Upload);
  EXPECT_TRUE(port.writes.empty()) << "an upload needs a connected link";
  ConnectAndDownload();
  session.send.TransferEvent = TransferEvent::Acknowledged;  // a stale acknowledgement from before
  RunLinkAction(session, LinkAction::Upload);
  EXPECT_EQ(session.texts.LinkLabel, "Download...");
  EXPECT_EQ(TakeWrites().size(), 7u + 2 + 2 * 106);
  OnTransferStepTick(session);
  EXPECT_TRUE(port.writes.empty()) << "the stale acknowledgement must not pass for the reply";
  for (int channel = 1; channel <= 8; ++channel) {
    Acknowledge();
    OnTransferStepTick(session);
    const Bytes frame = TakeWrites();
    ASSERT_EQ(frame.size(), 7u + 2 + 2 * ChannelParamCount[channel]);
    EXPECT_EQ(frame[6], channel);
  }
  Acknowledge();
  OnTransferStepTick(session);
  EXPECT_EQ(session.send.LinkState, LinkState::Connected);
  EXPECT_EQ(host.lastPercent, 100);
}

// A mode file carries the channels only: a System value waiting in the queue when its upload starts
// leaves after it, and a recall waiting then does not (it would put a preset over the file).
TEST_F(LinkSessionTest, AnUploadKeepsTheSystemValuesWaitingAndSendsThemAfterIt) {
  ConnectAndDownload();
  session.send.ClearToSend = true;
  WriteParam(session, 0x0500, 3);  // on the line, unacknowledged: the next writes wait
  WriteParam(session, EffectVolume, 5);
  WriteParam(session, PresetRecallAddress, 2);
  TakeWrites();
  RunLinkAction(session, LinkAction::Upload);
  TakeWrites();
  for (int step = 0; step <= 8; ++step) {
    Acknowledge();
    OnTransferStepTick(session);
  }
  ASSERT_EQ(session.send.LinkState, LinkState::Connected);
  EXPECT_EQ(SummariseSync(session), (SyncSummary{SyncKind::Sending, 1}));
  TakeWrites();
  OnSupervisionTick(session);
  EXPECT_EQ(TakeWrites(), Request(CmdWrite, EffectVolume, {5, 0}));
  Bytes after;
  for (int tick = 0; tick < 120; ++tick) {
    Acknowledge();
    OnSupervisionTick(session);
    after = Concat(after, TakeWrites());
  }
  const Bytes recall = Request(CmdWrite, PresetRecallAddress, {2, 0});
  EXPECT_EQ(std::search(after.begin(), after.end(), recall.begin(), recall.end()), after.end()) << "no recall follows";
}

TEST_F(LinkSessionTest, GoodbyeOnCloseOnlyWhenConnected) {
  SayGoodbyeIfConnected(session);
  EXPECT_TRUE(port.writes.empty());
  ConnectAndDownload();
  SayGoodbyeIfConnected(session);
  EXPECT_EQ(TakeWrites(), Request(CmdWrite, LinkControlAddress, {LinkGoodbye, 0}));
}

TEST_F(LinkSessionTest, DisconnectSaysGoodbyeAndStopsTheTimers) {
  ConnectAndDownload();
  LinkDisconnect(session);
  EXPECT_EQ(TakeWrites(), Request(CmdWrite, LinkControlAddress, {LinkGoodbye, 0}));
  EXPECT_EQ(session.texts.LinkLabel, "设备未连接");
  EXPECT_FALSE(session.SupervisionRuns());
  EXPECT_EQ(session.send.LinkState, LinkState::NotReady);
}

// A block cut off on the line (the device switched off mid-reply) leaves the receiver waiting for
// its body; the next Connect must not find the hello's acknowledgement swallowed by it.
TEST_F(LinkSessionTest, ConnectForgetsAUnitCutOffBefore) {
  port.Feed({0xFC, 0xB1, 0xDA, 0xA0, 0x00, 0x00, 0x01});
  ASSERT_EQ(session.receive.RxStage, RxBody);
  LinkConnect(session);
  OnScanTick(session);
  Acknowledge();
  OnScanTick(session);
  EXPECT_EQ(session.texts.LinkLabel, "Linking...");
  EXPECT_TRUE(session.StepperRuns());
}

// Without acknowledgements the supervision sends again every third second the frame that waits for
// one. Entry 0 of the plain queue is only the last plain write, maybe from long before (or, on a
// fresh link, from an earlier session): sending it would put an old value back on the device.
TEST_F(LinkSessionTest, SilentSecondsSendAgainTheFrameWaitingForItsAcknowledgement) {
  const Bytes keepAlive = Request(CmdWrite, LinkControlAddress, {LinkKeepAlive, 0});
  struct Case {
    const char* what;
    std::function<void()> inFlight;  // leaves one frame unacknowledged, and writes waiting
    Bytes again;
  };
  const Case cases[] = {
      {"a keep-alive",
       [this] {
         Ticks(OnSupervisionTick, 50);
         WriteParam(session, 0x0500, 5);
       },
       keepAlive},
      {"a plain write",
       [this] {
         WriteParam(session, 0x0501, 6);
         WriteParam(session, 0x0500, 5);
       },
       Request(CmdWrite, 0x0501, {6, 0})},
      {"a band write",
       [this] {
         session.send.BandQueue.count = 1;
         session.send.BandQueue.entries[1] = {0x0002, 1};
         WriteEqField(session, 0x0006, 130);  // Music band 0 gain leaves at once, ahead of band 1
         WriteParam(session, 0x0500, 5);
       },
       MusicBandZeroWrite()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ConnectedAndClear();
    session.send.PlainQueue.entries[0] = {0x0000, 0};  // the last plain write, long ago
    c.inFlight();
    ASSERT_FALSE(session.send.ClearToSend);
    ASSERT_GE(session.send.PlainQueue.count, 1);
    TakeWrites();
    for (int second = 1; second <= 3; ++second) {
      Ticks(OnSupervisionTick, 50);
      EXPECT_EQ(TakeWrites(), second == 3 ? c.again : Bytes{}) << "second " << second;
    }
    Acknowledge();
    OnSupervisionTick(session);
    EXPECT_EQ(TakeWrites(), Request(CmdWrite, 0x0500, {5, 0})) << "the waiting write goes next";
  }
}

// A password leaves out of turn, while a change may still await its acknowledgement because the
// device was switched off for a moment and never heard it. The password's acknowledgement must not
// pass for that change's: the change leaves again after it, or the device would keep its old value
// while the panel shows the new one.
TEST_F(LinkSessionTest, AChangeAwaitingItsAcknowledgementLeavesAgainAfterAPasswordSentOutOfTurn) {
  const struct Case {
    const char* what;
    std::function<void()> unheard;
    Bytes again;
  } cases[] = {
      {"a plain write", [this] { WriteParam(session, 0x0615, 4); }, Request(CmdWrite, 0x0615, {4, 0})},
      {"a band write", [this] { WriteEqField(session, 0x0006, 130); }, MusicBandZeroWrite()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ConnectedAndClear();
    c.unheard();
    OnSupervisionTick(session);  // a band leaves on the tick
    ASSERT_FALSE(TakeWrites().empty());
    WriteText(session, SystemPasswordAddress, "123456");
    EXPECT_EQ(TakeWrites(), Request(CmdWrite, SystemPasswordAddress, {1, 2, 3, 4, 5, 6}));
    Acknowledge();
    OnSupervisionTick(session);
    EXPECT_EQ(TakeWrites(), c.again);
  }
}

// A recall that meets a frame in flight waits in the queue; when it leaves it must still make the
// link read the preset's values, or the panel would never show them and its next band writes
// would send its stale values back over the preset.
TEST_F(LinkSessionTest, RecallThatHadToWaitStillReloads) {
  ConnectAndDownload();
  session.send.ClearToSend = true;
  WriteParam(session, 0x0500, 1);  // in flight
  WriteParam(session, PresetRecallAddress, 3);
  EXPECT_EQ(session.send.PlainQueue.count, 1);
  EXPECT_EQ(session.texts.LinkLabel, "Device is Connected");
  TakeWrites();
  Acknowledge();
  OnSupervisionTick(session);
  EXPECT_EQ(TakeWrites(), Request(CmdWrite, PresetRecallAddress, {3, 0}));
  EXPECT_EQ(session.texts.LinkLabel, "Loading...");
  EXPECT_EQ(session.send.LinkState, LinkState::NotReady);
  Acknowledge();
  OnSupervisionTick(session);
  // The reload's first request, and not the recall once more as the last write that left.
  EXPECT_EQ(TakeWrites(), Request(CmdRead, ChannelReadAddress, {0, 0}));
  ReplyToTheReload();
  EXPECT_EQ(session.send.LinkState, LinkState::Connected);
  EXPECT_EQ(host.refreshes, 2);
  TakeWrites();
  OnSupervisionTick(session);
  EXPECT_TRUE(port.writes.empty());
}

// The reload a recall starts reads the channels again and shows the preset's values over the edits
// waiting behind the recall, but nothing else: a system value or a second recall waiting there leaves
// after the reload instead of being dropped with the channels' edits, which would leave it on the
// panel alone.
TEST_F(LinkSessionTest, WritesWaitingBehindARecallThatTheReloadDoesNotReadLeaveAfterIt) {
  constexpr ParamAddress ChannelEdit = 0x0305;
  ConnectAndDownload();
  session.send.ClearToSend = true;
  WriteParam(session, 0x0500, 1);  // in flight
  WriteParam(session, PresetRecallAddress, 3);
  WriteParam(session, ChannelEdit, 7);
  WriteParam(session, EffectVolume, 5);
  WriteParam(session, PresetRecallAddress, 4);
  TakeWrites();
  Acknowledge();
  OnSupervisionTick(session);
  ASSERT_EQ(TakeWrites(), Request(CmdWrite, PresetRecallAddress, {3, 0}));
  Acknowledge();
  OnSupervisionTick(session);
  ASSERT_EQ(TakeWrites(), Request(CmdRead, ChannelReadAddress, {0, 0}));
  ReplyToTheReload();
  ASSERT_EQ(session.send.LinkState, LinkState::Connected);
  EXPECT_EQ(session.image.DeviceTable[9][SlotOf(EffectVolume)], 5);
  TakeWrites();
  OnSupervisionTick(session);
  EXPECT_EQ(TakeWrites(), Request(CmdWrite, EffectVolume, {5, 0})) << "and not the channel's edit";
  Acknowledge();
  OnSupervisionTick(session);
  EXPECT_EQ(TakeWrites(), Request(CmdWrite, PresetRecallAddress, {4, 0}));
  Acknowledge();
  OnSupervisionTick(session);
  EXPECT_EQ(TakeWrites(), Request(CmdRead, ChannelReadAddress, {0, 0})) << "the second recall's reload";
}

TEST_F(LinkSessionTest, UnansweredPresetActionIsReportedLostAfterFiftyOneSeconds) {
  ConnectAndDownload();
  session.send.ClearToSend = true;
  WriteParam(session, PresetRecallAddress, 3);
  Ticks(OnSupervisionTick, 51 * 50 - 1);
  EXPECT_TRUE(shown.shown.empty());
  EXPECT_EQ(session.texts.LinkLabel, "Loading...");
  OnSupervisionTick(session);
  EXPECT_THAT(Messages(), ElementsAre("Device Disconnect!"));
  EXPECT_EQ(session.texts.LinkLabel, "Unlink");
  EXPECT_EQ(session.texts.LinkLabelColor, StatusRed);
  EXPECT_FALSE(session.SupervisionRuns());
  EXPECT_EQ(session.send.LinkState, LinkState::NotReady);
}

TEST_F(LinkSessionTest, ActionsShowTheirStatusInTheirColour) {
  const struct {
    LinkAction action;
    const char* text;
    std::uint32_t color;
  } cases[] = {
      {LinkAction::TransferDone, "Device is Connected", StatusBlue},
      {LinkAction::SaveAcknowledged, "Device is Connected", StatusBlue},
      {LinkAction::LinkLost, "Unlink", StatusRed},
      {LinkAction::ConnectFailed, "Device Disconnect", StatusRed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.action));
    SetLinkLabel(session, "Loading...", 0x123456);
    RunLinkAction(session, c.action);
    EXPECT_EQ(session.texts.LinkLabel, c.text);
    EXPECT_EQ(session.texts.LinkLabelColor, c.color);
  }
}

// The first upload step is sent again after about 1.1 s without an acknowledgement. When both
// copies are acknowledged, the copy's acknowledgement must not pass for the next step's; when the
// first copy was lost, the one acknowledgement is all that comes.
TEST_F(LinkSessionTest, UploadStepSentTwiceTakesBothAcknowledgements) {
  for (const bool bothAnswered : {true, false}) {
    SCOPED_TRACE(bothAnswered ? "both copies answered" : "the first copy lost");
    ConnectAndDownload();
    RunLinkAction(session, LinkAction::Upload);
    const Bytes channel0 = TakeWrites();
    Ticks(OnTransferStepTick, 11);
    EXPECT_EQ(TakeWrites(), channel0);
    Acknowledge();
    OnTransferStepTick(session);
    if (bothAnswered) {
      Ticks(OnTransferStepTick, 5);
      EXPECT_TRUE(port.writes.empty()) << "the next step waits for the copy's acknowledgement";
      Acknowledge();
      OnTransferStepTick(session);
    } else {
      Ticks(OnTransferStepTick, CopyAckWaitTicks - 1);
      EXPECT_TRUE(port.writes.empty());
      OnTransferStepTick(session);
    }
    for (int channel = 1; channel <= 8; ++channel) {
      const Bytes frame = TakeWrites();
      ASSERT_EQ(frame.size(), 7u + 2 + 2 * ChannelParamCount[channel]);
      EXPECT_EQ(frame[6], channel);
      OnTransferStepTick(session);
      EXPECT_TRUE(port.writes.empty()) << "each step waits for its own acknowledgement";
      Acknowledge();
      OnTransferStepTick(session);
    }
    EXPECT_EQ(session.send.LinkState, LinkState::Connected);
    EXPECT_TRUE(shown.shown.empty());
  }
}

// Without ticks: the hello leaves as soon as Connect has returned, the download starts on the
// hello's acknowledgement, and each request follows the reply before it, never from inside the
// reply's handler and never while a request is outstanding.
TEST_F(LinkSessionTest, ReadTransfersStepOnTheRepliesWithoutWaitingForTicks) {
  host.ports = {"COM1", "COM2"};
  LinkConnect(session);
  EXPECT_TRUE(port.writes.empty()) << "the hello is posted, not sent from inside Connect";
  ASSERT_TRUE(RunPrompt());
  EXPECT_EQ(port.name, "COM1");
  EXPECT_EQ(TakeWrites(), Request(CmdWrite, LinkControlAddress, {LinkHello, 0}));
  OnScanTick(session);  // a second without acknowledgement: the next port, as on the ticks
  EXPECT_EQ(port.name, "COM2");
  TakeWrites();
  EXPECT_FALSE(RunPrompt()) << "nothing to do before an answer";
  Acknowledge();
  ASSERT_TRUE(RunPrompt());
  EXPECT_EQ(session.texts.LinkLabel, "Linking...");
  std::vector<Bytes> requests{TakeWrites()};
  for (int step = 1; step < 42; ++step) {
    LinkPrompt(session);  // a stray prompt while the request is outstanding sends nothing
    EXPECT_TRUE(port.writes.empty()) << "a request went out before the reply to the one before";
    ReplyWithData();
    EXPECT_TRUE(port.writes.empty()) << "the next request is sent from the event loop";
    ASSERT_TRUE(RunPrompt()) << step;
    requests.push_back(TakeWrites());
  }
  EXPECT_EQ(requests, DownloadRequests());
  ReplyWithData();
  ASSERT_TRUE(RunPrompt());
  EXPECT_EQ(session.send.LinkState, LinkState::Connected);
  EXPECT_EQ(session.texts.LinkLabel, "Device is Connected");

  // A reload after a preset recall steps the same way.
  session.send.ClearToSend = true;
  WriteParam(session, PresetRecallAddress, 3);
  TakeWrites();
  Acknowledge();
  EXPECT_FALSE(RunPrompt()) << "the recall's acknowledgement is the supervision's to take";
  OnSupervisionTick(session);
  EXPECT_EQ(TakeWrites(), Request(CmdRead, ChannelReadAddress, {0, 0}));
  for (std::uint8_t c = 1; c <= 8; ++c) {
    ReplyWithData();
    ASSERT_TRUE(RunPrompt());
    EXPECT_EQ(TakeWrites(), Request(CmdRead, ChannelReadAddress, {c, 0}));
  }
  ReplyWithData();
  ASSERT_TRUE(RunPrompt());
  EXPECT_EQ(host.refreshes, 2);

  // An upload keeps one block per tick: the device may still be storing the one it acknowledged.
  RunLinkAction(session, LinkAction::Upload);
  TakeWrites();
  Acknowledge();
  EXPECT_FALSE(RunPrompt());
  LinkPrompt(session);
  EXPECT_TRUE(port.writes.empty());
  OnTransferStepTick(session);
  EXPECT_EQ(TakeWrites()[6], 1) << "channel 1 follows on the tick";
  EXPECT_EQ(FallBackLines(), 0);
}

// A request sent on a reply keeps the time-outs of one sent on a tick: not repeated (it is not the
// first step), the step gives up after about 1.1 s and the transfer fails about 10 s later.
TEST_F(LinkSessionTest, RequestSentOnAReplyKeepsTheTimeOuts) {
  LinkConnect(session);
  RunPrompt();
  Acknowledge();
  RunPrompt();
  ReplyWithData();
  RunPrompt();
  EXPECT_EQ(TakeWrites(),
            Concat(Request(CmdWrite, LinkControlAddress, {LinkHello, 0}),
                   Concat(Request(CmdRead, ChannelReadAddress, {0, 0}), Request(CmdRead, ChannelReadAddress, {1, 0}))));
  Ticks(OnTransferStepTick, 11);
  EXPECT_TRUE(port.writes.empty());
  EXPECT_EQ(session.send.TransferEvent, TransferEvent::Repeated);
  Ticks(OnTransferStepTick, 99);
  EXPECT_TRUE(shown.shown.empty());
  OnTransferStepTick(session);
  EXPECT_THAT(Messages(), ElementsAre("Connect Failure!\nCOM1: the device stopped answering during the transfer"));
}

TEST_F(LinkSessionTest, PacedLinkKeepsEveryStepOnTheTicks) {
  session.options.pacedLink = true;
  LinkConnect(session);
  OnScanTick(session);
  Acknowledge();
  OnScanTick(session);
  std::vector<Bytes> requests{TakeWrites()};
  EXPECT_EQ(requests[0], Concat(Request(CmdWrite, LinkControlAddress, {LinkHello, 0}), DownloadRequests()[0]));
  while (session.StepperRuns()) {
    ReplyWithData();
    OnTransferStepTick(session);
    if (!port.writes.empty()) requests.push_back(TakeWrites());
  }
  EXPECT_EQ(requests.size(), 42u);
  EXPECT_EQ(host.prompts, 0);
  EXPECT_EQ(session.send.LinkState, LinkState::Connected);
  EXPECT_EQ(FallBackLines(), 0) << "the option is no fall-back and says nothing";
}

// One missed time-out puts the rest of the connection on the ticks, with one line in the log; the
// next Connect paces by the replies again.
TEST_F(LinkSessionTest, AMissedReplyPutsTheRestOfTheConnectionOnTheTicks) {
  LinkConnect(session);
  RunPrompt();
  Acknowledge();
  RunPrompt();
  TakeWrites();
  Ticks(OnTransferStepTick, 11);  // the first request is repeated: its reply is late
  EXPECT_EQ(TakeWrites(), DownloadRequests()[0]);
  EXPECT_EQ(FallBackLines(), 1);
  for (int step = 1; step < 42; ++step) {
    ReplyWithData();
    EXPECT_FALSE(RunPrompt()) << step;
    OnTransferStepTick(session);
    EXPECT_EQ(TakeWrites(), DownloadRequests()[static_cast<std::size_t>(step)]);
  }
  ReplyWithData();
  OnTransferStepTick(session);
  ASSERT_EQ(session.send.LinkState, LinkState::Connected);
  // A reload in the same connection stays on the ticks; a second miss adds no line.
  session.send.ClearToSend = true;
  WriteParam(session, PresetRecallAddress, 3);
  Acknowledge();
  OnSupervisionTick(session);
  Ticks(OnTransferStepTick, 11);
  ReplyWithData();
  EXPECT_FALSE(RunPrompt());
  EXPECT_EQ(FallBackLines(), 1);

  LinkConnect(session);
  EXPECT_TRUE(RunPrompt()) << "a new connection starts paced by the replies";
}

// An idle supervision sleeps through the ticks that only count, and the device sees the same: one
// keep-alive a second while acknowledged; without acknowledgements at 1, 4, 7 and 10 s, the link
// lost at 12 s. About one wake-up a second either way.
TEST_F(LinkSessionTest, IdleSupervisionSleepsYetKeepsTheKeepAliveRhythm) {
  for (const bool acknowledged : {true, false}) {
    SCOPED_TRACE(acknowledged ? "device answering" : "device gone");
    ConnectAndDownload();
    session.send.ClearToSend = true;
    shown.shown.clear();
    std::vector<int> keepAliveTicks;
    int lostAt = 0;
    const int wakeUps = RunSupervision(13 * 50, [&](int tick) {
      if (!port.writes.empty()) {
        EXPECT_EQ(TakeWrites(), Request(CmdWrite, LinkControlAddress, {LinkKeepAlive, 0}));
        keepAliveTicks.push_back(tick);
        if (acknowledged) Acknowledge();
      }
      if (!shown.shown.empty() && lostAt == 0) lostAt = tick;
    });
    if (acknowledged) {
      ASSERT_EQ(keepAliveTicks.size(), 13u);
      for (std::size_t k = 0; k < keepAliveTicks.size(); ++k)
        EXPECT_EQ(keepAliveTicks[k], 50 * static_cast<int>(k + 1));
      EXPECT_TRUE(shown.shown.empty());
    } else {
      EXPECT_THAT(keepAliveTicks, ElementsAre(50, 200, 350, 500));
      EXPECT_EQ(lostAt, 600);
      EXPECT_THAT(Messages(), ElementsAre("Device Disconnect!"));
    }
    EXPECT_LE(wakeUps, 2 * 13);
  }
}

// A write restarts the sleeping supervision, so a queued band write leaves on the next tick and the
// next keep-alive comes a second after the write; an acknowledgement that frees a queued write
// wakes it.
TEST_F(LinkSessionTest, WritesAndAcknowledgementsWakeTheSleepingSupervision) {
  ConnectAndDownload();
  session.send.ClearToSend = true;
  HoldTicksPassed(session, 1);
  ASSERT_GT(HoldQuietTicks(session), 0);
  host.holdRestarts = 0;
  EXPECT_EQ(WriteEqField(session, 0x0005, 7), SendResult::Queued);
  EXPECT_EQ(host.holdRestarts, 1);
  EXPECT_EQ(HoldQuietTicks(session), 0);
  HoldTicksPassed(session, 1);
  EXPECT_FALSE(port.writes.empty()) << "the band write left on the next tick";
  TakeWrites();

  WriteParam(session, 0x0500, 3);  // waits for the band write's acknowledgement
  ASSERT_EQ(session.send.PlainQueue.count, 1);
  host.holdWakes = 0;
  Acknowledge();
  EXPECT_EQ(host.holdWakes, 1);
  HoldTicksPassed(session, 1);
  EXPECT_FALSE(port.writes.empty()) << "the queued write left on the tick after the acknowledgement";
  TakeWrites();
  Acknowledge();
  std::vector<std::pair<int, Bytes>> sent;
  const int wakeUps = RunSupervision(100, [&](int tick) {
    if (port.writes.empty()) return;
    sent.emplace_back(tick, TakeWrites());
    Acknowledge();
  });
  // The queue's last write goes once more on the next tick; a keep-alive each second after it.
  const Bytes keepAlive = Request(CmdWrite, LinkControlAddress, {LinkKeepAlive, 0});
  EXPECT_THAT(sent, ElementsAre(std::pair{1, Request(CmdWrite, 0x0500, {3, 0})}, std::pair{51, keepAlive},
                                std::pair{101, keepAlive}));
  EXPECT_LE(wakeUps, 6);
}

TEST_F(LinkSessionTest, ProgressRoundsHalvesToEven) {
  session.link.TransferLast = 8;
  const std::pair<int, int> cases[] = {{0, 0}, {1, 12}, {3, 38}, {5, 62}, {8, 100}};
  for (auto [step, percent] : cases) {
    session.link.TransferStep = static_cast<std::uint8_t>(step);
    EXPECT_EQ(TransferPercent(session), percent) << step;
  }
}

// A port that vanishes while the link runs on it (an adapter pulled out, a network connection
// closed): the window's runs look for it again once a second, reconnect and download by themselves,
// and then send the changes made meanwhile, newest value per parameter.
class LostPortTest : public LinkSessionTest {
 protected:
  static constexpr ParamAddress Volume = 0x0500;                              // a plain parameter
  static constexpr ParamAddress Gain = BandFieldAddress(5, 0, BandGainRole);  // Main band 1's gain

  void SetUp() override {
    LinkSessionTest::SetUp();
    session.options.reconnectLostPort = true;
  }
  // Runs the connect download from the hello's acknowledgement on; the device answers with `id`.
  void Download(const Bytes& id) {
    for (int step = 0; step < 42; ++step) {
      if (session.link.TransferStep == TransferStepsDownload)
        port.Feed(Request(CmdRead, DeviceIdentityAddress, id));
      else
        ReplyWithData();
      OnTransferStepTick(session);
    }
    ASSERT_EQ(session.send.LinkState, LinkState::Connected);
  }
  void ConnectTo(const Bytes& id) {
    LinkConnect(session);
    OnScanTick(session);
    Acknowledge();
    OnScanTick(session);
    Download(id);
    TakeWrites();
  }
  // The port closes itself, its other end gone.
  void Vanish() {
    port.Close();
    port.refuse = {"COM1"};
    port.onLost();
  }
  // The port is back: the next look finds it and greets the device, which answers with `id`.
  void ComeBack(const Bytes& id) {
    port.refuse.clear();
    OnScanTick(session);
    ASSERT_THAT(port.writes, ElementsAre(Request(CmdWrite, LinkControlAddress, {LinkHello, 0})));
    const int prompts = host.prompts;
    Acknowledge();
    ASSERT_GT(host.prompts, prompts);
    LinkPrompt(session);  // the acknowledgement starts the download at once
    EXPECT_EQ(session.texts.LinkLabel, "Linking...");
    Download(id);
  }
  // Acknowledges every write until the queues are drained; the frames written.
  Bytes Drain() {
    RunSupervision(200, [this](int) {
      if (!port.writes.empty()) Acknowledge();
    });
    return TakeWrites();
  }
  static bool Holds(const Bytes& wire, const Bytes& frame) {
    return std::search(wire.begin(), wire.end(), frame.begin(), frame.end()) != wire.end();
  }
  const Bytes idA{0x12, 0x34, 0xAB, 0xCD};
  const Bytes idB{0x20, 0x24, 0x06, 0x01};
};

TEST_F(LostPortTest, WaitsForThePortAndSendsTheChangesMadeMeanwhile) {
  ConnectTo(idA);
  WriteParam(session, Volume, 10);      // leaves at once, unacknowledged: the device may never have had it
  WriteParam(session, Volume + 1, 11);  // waits in the queue when the port goes
  Vanish();
  EXPECT_EQ(session.texts.LinkLabel, WaitingForDeviceText);
  EXPECT_EQ(session.texts.LinkLabelColor, StatusRed);
  EXPECT_TRUE(shown.shown.empty()) << "no message box stands in the way";
  EXPECT_TRUE(session.ScanRuns());
  EXPECT_FALSE(session.SupervisionRuns());
  EXPECT_FALSE(host.dialogVisible);

  WriteParam(session, Volume + 1, 12);  // newest value per parameter
  WriteParam(session, Volume + 2, 5);
  WriteParam(session, Volume + 2, 6);
  WriteEqField(session, Gain, 100);
  EXPECT_EQ(SummariseSync(session), (SyncSummary{SyncKind::NotOnDevice, 4}));
  port.writes.clear();
  for (int second = 0; second < 5; ++second) OnScanTick(session);
  EXPECT_TRUE(port.writes.empty()) << "the missing port is only looked for";
  EXPECT_EQ(port.name, "COM1");

  ComeBack(idA);
  EXPECT_TRUE(shown.shown.empty());
  EXPECT_EQ(session.image.DeviceTable[5][1], 12) << "the held value goes over the device's";
  EXPECT_EQ(session.image.DeviceTable[5][0], 10);
  EXPECT_EQ(SummariseSync(session), (SyncSummary{SyncKind::Sending, 4}));
  const Bytes wire = Drain();
  EXPECT_TRUE(Holds(wire, Request(CmdWrite, Volume, {10, 0}))) << "the unacknowledged write goes again";
  EXPECT_TRUE(Holds(wire, Request(CmdWrite, Volume + 1, {12, 0})));
  EXPECT_FALSE(Holds(wire, Request(CmdWrite, Volume + 1, {11, 0})));
  EXPECT_TRUE(Holds(wire, Request(CmdWrite, Volume + 2, {6, 0})));
  EXPECT_FALSE(Holds(wire, Request(CmdWrite, Volume + 2, {5, 0})));
  EXPECT_TRUE(Holds(wire, {CmdWrite, 0x05, 0x1C, 0, 0})) << "Main band 1 leaves whole";
  EXPECT_EQ(SyncText(SummariseSync(session)), "All changes on the device");
}

// A band whose acknowledgement had not come when the port went leaves again, whole, once it is back.
TEST_F(LostPortTest, ABandAwaitingItsAcknowledgementIsSentAgain) {
  ConnectTo(idA);
  WriteEqField(session, Gain, 100);
  OnSupervisionTick(session);  // the band leaves from its queue
  ASSERT_FALSE(session.send.ClearToSend);
  ASSERT_EQ(session.send.BandQueue.count, 0);
  TakeWrites();
  Vanish();
  EXPECT_EQ(SummariseSync(session), (SyncSummary{SyncKind::NotOnDevice, 1}));
  ComeBack(idA);
  EXPECT_EQ(session.image.DeviceTable[5][SlotOf(Gain)], 100);
  EXPECT_TRUE(Holds(Drain(), {CmdWrite, 0x05, 0x1C, 0, 0})) << "Main band 1 leaves whole";
  EXPECT_EQ(SyncText(SummariseSync(session)), "All changes on the device");
}

// The device puts an output channel's banked value into the bank it is in when the write arrives. A
// change made in Disco and still queued behind the switch back to Sing when the port went reaches the
// Disco copy once the port is back, and the device ends in Sing, the bank the panel shows.
TEST_F(LostPortTest, AHeldChangeReachesTheBankItWasMadeIn) {
  constexpr ParamAddress Banked = 0x0510;  // channel 5, slot 16: Sing in column 16, Disco in column 17
  ConnectTo(idA);
  // The window switches its bank with each switch it sends.
  const auto switchTo = [this](std::int32_t bank) {
    WriteParam(session, ActiveBankAddress, bank);
    session.image.ActiveBank = bank;
  };
  switchTo(1);  // to Disco: on the line, unacknowledged
  WriteParam(session, Banked, 21);
  switchTo(0);  // back to Sing
  TakeWrites();
  Vanish();
  ComeBack(idA);  // the device answers from Sing
  EXPECT_EQ(session.image.DeviceTable[5][17], 21);
  EXPECT_EQ(session.image.DeviceTable[5][16], 0);
  const Bytes wire = Drain();
  const auto at = [&wire](const Bytes& frame) {
    return std::search(wire.begin(), wire.end(), frame.begin(), frame.end()) - wire.begin();
  };
  const auto toDisco = at(Request(CmdWrite, ActiveBankAddress, {1, 0}));
  const auto change = at(Request(CmdWrite, Banked, {21, 0}));
  ASSERT_LT(change, static_cast<std::ptrdiff_t>(wire.size()));
  EXPECT_LT(toDisco, change);
  const Bytes toSing = Request(CmdWrite, ActiveBankAddress, {0, 0});
  EXPECT_NE(std::search(wire.begin() + change, wire.end(), toSing.begin(), toSing.end()), wire.end());
  EXPECT_EQ(session.image.ActiveBank, 0);
}

// A recall that was on the line when the port went leaves again once it is back, and its reload drops
// the writes waiting behind it: a change made after the recall leaves after that reload, so a master
// volume, which the reload does not read, is not left on the panel alone.
TEST_F(LostPortTest, AChangeMadeAfterAHeldRecallLeavesAfterItsReload) {
  ConnectTo(idA);
  WriteParam(session, PresetRecallAddress, 3);  // on the line, unacknowledged
  TakeWrites();
  Vanish();
  WriteParam(session, EffectVolume, 5);
  ComeBack(idA);
  TakeWrites();
  OnSupervisionTick(session);
  EXPECT_EQ(TakeWrites(), Request(CmdWrite, PresetRecallAddress, {3, 0}));
  Acknowledge();
  OnSupervisionTick(session);
  ASSERT_EQ(TakeWrites(), Request(CmdRead, ChannelReadAddress, {0, 0})) << "the recall's reload";
  ReplyToTheReload();
  ASSERT_EQ(session.send.LinkState, LinkState::Connected);
  EXPECT_EQ(session.image.DeviceTable[9][SlotOf(EffectVolume)], 5);
  EXPECT_TRUE(Holds(Drain(), Request(CmdWrite, EffectVolume, {5, 0})));
  EXPECT_EQ(SyncText(SummariseSync(session)), "All changes on the device");
}

// A device switched off behind its adapter, the port still open: lost after the usual twelve silent
// seconds, then waited for without a message box, greeted on the same port every second, and once it
// answers it gets the change the silence kept from it.
TEST_F(LostPortTest, ASilentDeviceIsWaitedForOnItsPortAndGetsTheChangeOnceBack) {
  ConnectTo(idA);
  session.send.ClearToSend = true;
  WriteParam(session, Volume, 10);  // never acknowledged
  TakeWrites();
  int lostAt = 0;
  for (int tick = 1; tick <= 13 * 50 && lostAt == 0; ++tick) {
    OnSupervisionTick(session);
    if (session.ScanRuns()) lostAt = tick;
  }
  EXPECT_GE(lostAt, 11 * 50) << "the loss keeps its timing";
  EXPECT_LE(lostAt, 12 * 50);
  EXPECT_TRUE(shown.shown.empty()) << "no message box stands in the way";
  EXPECT_EQ(session.texts.LinkLabel, WaitingForDeviceText);
  EXPECT_FALSE(session.SupervisionRuns());
  EXPECT_EQ(WaitingSyncText(SummariseSync(session)), "Waiting for the device… 1 change not on the device");
  EXPECT_TRUE(std::ranges::any_of(Log(), [](const std::string& line) {
    return line == "link lost: the device on COM1 does not answer; waiting for it";
  }));
  TakeWrites();
  for (int second = 0; second < 3; ++second) {
    OnScanTick(session);
    EXPECT_EQ(TakeWrites(), Request(CmdWrite, LinkControlAddress, {LinkHello, 0})) << second;
  }
  EXPECT_TRUE(port.IsOpen());
  Acknowledge();
  ASSERT_TRUE(RunPrompt());
  EXPECT_EQ(session.texts.LinkLabel, "Linking...");
  Download(idA);
  EXPECT_TRUE(Holds(Drain(), Request(CmdWrite, Volume, {10, 0})));
  EXPECT_EQ(SyncText(SummariseSync(session)), "All changes on the device");
  EXPECT_TRUE(shown.shown.empty());
}

// The device falls silent during a preset's reload: it is waited for in the same way.
TEST_F(LostPortTest, ADeviceSilentDuringAReloadIsWaitedFor) {
  ConnectTo(idA);
  session.send.ClearToSend = true;
  WriteParam(session, PresetRecallAddress, 3);
  Acknowledge();
  OnSupervisionTick(session);
  ASSERT_EQ(session.texts.LinkLabel, "Loading...");
  Ticks(OnTransferStepTick, 120);
  EXPECT_EQ(session.texts.LinkLabel, WaitingForDeviceText);
  EXPECT_TRUE(session.ScanRuns());
  EXPECT_TRUE(shown.shown.empty());
}

// A network port opened afresh while waiting gets the hello again, as in a scan, within the pause
// before the next try.
TEST_F(LostPortTest, ANetworkPortOpenedAgainIsGreetedAgain) {
  host.ports = {"tcp://127.0.0.1:4001"};
  ConnectTo(idA);
  port.Close();
  port.onLost();
  TakeWrites();
  OnScanTick(session);  // the first try, a second after the loss
  EXPECT_EQ(TakeWrites(), Request(CmdWrite, LinkControlAddress, {LinkHello, 0}));
  OnScanTick(session);  // within the two-second pause before the next try
  EXPECT_EQ(TakeWrites(), Request(CmdWrite, LinkControlAddress, {LinkHello, 0}));
  Acknowledge();
  ASSERT_TRUE(RunPrompt());
  EXPECT_EQ(session.texts.LinkLabel, "Linking...");
}

TEST_F(LostPortTest, DisconnectStopsTheWait) {
  ConnectTo(idA);
  Vanish();
  LinkDisconnect(session);
  EXPECT_FALSE(session.ScanRuns()) << "nothing looks for the port any more";
  EXPECT_TRUE(session.link.WaitingPort.empty());
  EXPECT_EQ(session.texts.LinkLabel, "设备未连接");
  EXPECT_TRUE(shown.shown.empty());
}

TEST_F(LostPortTest, WithoutReconnectingAVanishedPortIsLeftToTheSilence) {
  session.options.reconnectLostPort = false;  // a run without a window
  ConnectTo(idA);
  Vanish();
  EXPECT_TRUE(session.SupervisionRuns());
  EXPECT_TRUE(session.link.WaitingPort.empty());
}

TEST_F(LostPortTest, ADeviceSilentAfterComingBackIsWaitedForAgain) {
  ConnectTo(idA);
  Vanish();
  port.refuse.clear();
  OnScanTick(session);
  Acknowledge();
  LinkPrompt(session);
  Ticks(OnTransferStepTick, 120);  // the first request goes unanswered
  EXPECT_EQ(session.texts.LinkLabel, WaitingForDeviceText);
  EXPECT_TRUE(session.ScanRuns());
  EXPECT_TRUE(shown.shown.empty()) << "no \"Connect Failure!\" while waiting";
}

// Another unit plugged in: its values are not overwritten unless the user says so.
struct OtherDeviceCase {
  const char* name;
  DialogAnswer answer;
  bool sent;
};

class OtherDeviceTest : public LostPortTest, public ::testing::WithParamInterface<OtherDeviceCase> {};

TEST_P(OtherDeviceTest, AsksBeforeSendingTheHeldChanges) {
  ConnectTo(idA);
  Vanish();
  WriteParam(session, Volume, 9);
  shown.answers = {GetParam().answer};
  ComeBack(idB);
  ASSERT_EQ(shown.shown.size(), 1u);
  EXPECT_EQ(shown.shown[0].buttons, DialogButtons::YesNo);
  EXPECT_EQ(shown.shown[0].text, OtherDeviceQuestion("COM1", "1234ABCD", "20240601", 1));
  EXPECT_EQ(Holds(Drain(), Request(CmdWrite, Volume, {9, 0})), GetParam().sent);
  EXPECT_EQ(session.image.DeviceTable[5][0], GetParam().sent ? 9 : 2) << "the device's value stays when not sent";
  EXPECT_EQ(HeldChangeCount(session), 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, OtherDeviceTest,
                         ::testing::Values(OtherDeviceCase{"Yes", DialogAnswer::Yes, true},
                                           OtherDeviceCase{"No", DialogAnswer::No, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(RetryPause, SerialEverySecondNetworkGrowingToHalfAMinute) {
  for (int tries = 0; tries < 8; ++tries) {
    SCOPED_TRACE(tries);
    EXPECT_EQ(RetryPauseSeconds("/dev/ttyUSB0", tries), 1);
    EXPECT_EQ(RetryPauseSeconds("tcp://rack-7:4001", tries), std::min(1 << tries, 30));
  }
}

}  // namespace
