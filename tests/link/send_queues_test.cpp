#include "send_queues.h"

#include <array>
#include <functional>

#include "frame.h"
#include "link_fixture.h"
#include "system_addresses.h"

namespace {

class SendQueuesTest : public LinkTest {
 protected:
  // The session's 20 ms tick, as far as the queues are concerned.
  void Tick() {
    DrainPlainQueue(session);
    DrainBandQueue(session);
  }
  static Bytes ParamFrame(ParamAddress address, std::int32_t value) {
    Bytes data;
    AppendValue(data, value);
    return Wire(BuildFrame(CmdWrite, address, data));
  }
  Bytes MusicBand0Frame() {
    Bytes data{0, 0};
    for (int r = 0; r < 5; ++r) AppendValue(data, session.image.DeviceTable[0][4 + r]);
    return Wire(BuildFrame(CmdWrite, 0x0002, data));
  }
};

TEST_F(SendQueuesTest, RepeatedWritesFoldOnlyBehindASecondWaitingWrite) {
  session.send.LinkState = LinkState::Connected;
  for (int v : {1, 2, 3}) WriteParam(session, 0x0500, v);
  const auto& q = session.send.PlainQueue;
  EXPECT_EQ(q.count, 2);
  EXPECT_EQ(q.entries[1], (PlainEntry{0x0500, 1}));
  EXPECT_EQ(q.entries[2], (PlainEntry{0x0500, 3}));
  EXPECT_TRUE(port.writes.empty());
}

TEST_F(SendQueuesTest, WritesWaitBehindAnEarlierOneEvenWhenClear) {
  session.send.LinkState = LinkState::Connected;
  WriteParam(session, 0x0500, 1);
  session.send.ClearToSend = true;
  WriteParam(session, 0x0501, 2);
  EXPECT_EQ(session.send.PlainQueue.count, 2);
  EXPECT_TRUE(port.writes.empty());
}

TEST_F(SendQueuesTest, FullPlainQueueOverwritesItsLastEntryAndSaysSo) {
  auto& q = session.send.PlainQueue;
  for (int i = 0; i < PlainQueueCapacity; ++i) QueuePlainWrite(session, i, i);  // each its own address
  ASSERT_EQ(q.count, PlainQueueCapacity);
  EXPECT_EQ(Log(), std::vector<std::string>{"Memo1"});

  QueuePlainWrite(session, 0x0600, 9);
  EXPECT_EQ(q.count, PlainQueueCapacity - 1);
  EXPECT_EQ(q.entries[PlainQueueCapacity - 1], (PlainEntry{0x0600, 9}));
  EXPECT_EQ(Log().back(), "plain queue full: a waiting write was overwritten");
}

// Writes to a few parameters, far faster than the line drains them: past its fold length the queue
// stops growing, keeps the order of first appearance, and each parameter's waiting write carries its
// latest value; a Sing/Disco switch keeps the writes on either side of it apart.
TEST_F(SendQueuesTest, ALongQueueFoldsEachWriteIntoTheWaitingWriteOfItsParameter) {
  auto& q = session.send.PlainQueue;
  for (int i = 0; i < PlainQueueFoldLength; ++i) QueuePlainWrite(session, 0x0100 + i, 0);
  for (int round = 1; round <= 50; ++round)
    for (int i = 0; i < 4; ++i) QueuePlainWrite(session, 0x0500 + i, round * 10 + i);
  ASSERT_EQ(q.count, PlainQueueFoldLength + 4);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(q.entries[PlainQueueFoldLength + 1 + i], (PlainEntry{0x0500 + i, 500 + i})) << i;

  QueuePlainWrite(session, ActiveBankAddress, 1);
  QueuePlainWrite(session, 0x0500, 7);
  ASSERT_EQ(q.count, PlainQueueFoldLength + 6);
  EXPECT_EQ(q.entries[PlainQueueFoldLength + 1], (PlainEntry{0x0500, 500}));
  EXPECT_EQ(q.entries[q.count].address, 0x0500);
  EXPECT_EQ(q.entries[q.count].value, 7);
}

TEST_F(SendQueuesTest, LastWaitingWriteIsSentTwiceThenTheQueueFallsSilent) {
  session.send.LinkState = LinkState::Connected;
  WriteParam(session, 0x0500, 300);
  Acknowledge();
  Tick();
  EXPECT_EQ(TakeWrites(), ParamFrame(0x0500, 300));
  EXPECT_EQ(session.send.PlainQueue.count, 0);
  Tick();  // not yet acknowledged
  EXPECT_TRUE(port.writes.empty());
  Acknowledge();
  Tick();
  EXPECT_EQ(TakeWrites(), ParamFrame(0x0500, 300));
  Acknowledge();
  Tick();
  EXPECT_TRUE(port.writes.empty());
  EXPECT_TRUE(session.send.ClearToSend);
}

TEST_F(SendQueuesTest, WaitingWritesLeaveInOrder) {
  session.send.LinkState = LinkState::Connected;
  WriteParam(session, 0x0500, 1);
  WriteParam(session, 0x0501, 2);
  WriteParam(session, 0x0502, 3);
  Bytes expected;
  for (auto [a, v] : {std::pair{0x0500, 1}, {0x0501, 2}, {0x0502, 3}, {0x0502, 3}}) {
    Acknowledge();
    Tick();
    const Bytes frame = ParamFrame(a, v);
    expected.insert(expected.end(), frame.begin(), frame.end());
  }
  EXPECT_EQ(TakeWrites(), expected);
}

// A preset recall or save that had to wait starts its preset action when it leaves, as it would
// have had it left at once.
TEST_F(SendQueuesTest, QueuedPresetWritesStartTheirActionAsTheyLeave) {
  const struct {
    ParamAddress address;
    LinkAction pending;
    LinkState linkState;
    const char* label;
  } cases[] = {
      {PresetRecallAddress, LinkAction::Reload, LinkState::NotReady, "Loading..."},
      {PresetSaveAddress, LinkAction::SaveAcknowledged, LinkState::Connected, "设备未连接"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    session.send = {};
    session.texts = {};
    session.send.LinkState = LinkState::Connected;
    WriteParam(session, c.address, 4);
    EXPECT_EQ(session.send.PendingAction, LinkAction::None);
    Acknowledge();
    Tick();
    EXPECT_EQ(TakeWrites(), ParamFrame(c.address, 4));
    EXPECT_EQ(session.send.PendingAction, c.pending);
    EXPECT_EQ(session.send.LinkState, c.linkState);
    EXPECT_EQ(session.texts.LinkLabel, c.label);
  }
}

TEST_F(SendQueuesTest, DrainResetsTheSupervisionCounters) {
  session.send.PlainQueue.count = 1;
  session.send.ClearToSend = true;
  session.send.NoReplySeconds = 4;
  session.send.IdleTicks = 30;
  DrainPlainQueue(session);
  EXPECT_FALSE(session.send.ClearToSend);
  EXPECT_EQ(session.send.NoReplySeconds, 0);
  EXPECT_EQ(session.send.IdleTicks, 0);
}

TEST_F(SendQueuesTest, BandWriteWaitsForTheTickAndCarriesTheLatestValues) {
  Connect();
  EXPECT_EQ(WriteEqField(session, 0x0005, 7), SendResult::Queued);
  EXPECT_TRUE(port.writes.empty());
  StoreValue(session.image, 0x0006, 120);
  Tick();
  EXPECT_EQ(TakeWrites(), MusicBand0Frame());
  EXPECT_EQ(Log().back(), "2:1 0");
  EXPECT_EQ(session.send.BandQueue.count, 0);
  EXPECT_EQ(session.send.BandQueue.entries[0], (BandEntry{0x0002, 0}));
}

TEST_F(SendQueuesTest, BandWriteWaitsWhileAPlainWriteIsWaiting) {
  session.send.LinkState = LinkState::Connected;
  WriteParam(session, 0x0500, 1);
  WriteEqField(session, 0x0005, 7);
  Acknowledge();
  Tick();
  EXPECT_EQ(TakeWrites(), ParamFrame(0x0500, 1));
  Acknowledge();
  Tick();  // the plain queue repeats its last write first
  EXPECT_EQ(TakeWrites(), ParamFrame(0x0500, 1));
  Acknowledge();
  Tick();
  EXPECT_EQ(TakeWrites(), MusicBand0Frame());
}

TEST_F(SendQueuesTest, BandWriteGoesAheadOfWaitingBandsWhenClear) {
  session.send.LinkState = LinkState::Connected;
  WriteEqField(session, 0x000A, 1);  // band 1 waits
  session.send.ClearToSend = true;
  EXPECT_EQ(WriteEqField(session, 0x0005, 7), SendResult::Sent);
  EXPECT_EQ(TakeWrites(), MusicBand0Frame());
  EXPECT_FALSE(session.send.ClearToSend);
  EXPECT_EQ(session.send.BandQueue.count, 1);
  EXPECT_EQ(session.send.BandQueue.entries[1], (BandEntry{0x0002, 1}));
}

TEST_F(SendQueuesTest, AWaitingBandIsQueuedOnce) {
  session.send.LinkState = LinkState::Connected;
  WriteEqField(session, 0x0005, 50);  // band 0 frequency
  WriteEqField(session, 0x000A, 1);   // band 1 type
  WriteEqField(session, 0x0006, 60);  // band 0 gain
  WriteEqField(session, 0x0007, 70);  // band 0 Q
  EXPECT_EQ(session.send.BandQueue.count, 2);
  Acknowledge();
  Tick();
  EXPECT_EQ(TakeWrites(), MusicBand0Frame());
  EXPECT_EQ(session.image.ViewTable[0][5], 50);
  EXPECT_EQ(session.image.ViewTable[0][7], 70);
}

TEST_F(SendQueuesTest, EveryBandOfEveryChannelFitsTheBandQueue) {
  session.send.LinkState = LinkState::Connected;
  int bands = 0;
  for (int channel = 0; channel < EqChannelCount; ++channel)
    for (int band = 0; band < EqBandCount[channel]; ++band, ++bands)
      WriteEqField(session, MakeAddress(channel, EqFirstSlot[channel] + 5 * band + 2), 100);
  EXPECT_EQ(bands, 61);
  EXPECT_EQ(session.send.BandQueue.count, 61);
  EXPECT_EQ(Log(), std::vector<std::string>{"Memo1"});

  for (int i = 0; i < 61; ++i) {
    Acknowledge();
    Tick();
  }
  EXPECT_EQ(session.send.BandQueue.count, 0);
  EXPECT_EQ(port.writes.size(), 61u);
}

TEST_F(SendQueuesTest, FullBandQueueKeepsTheOverwriteGuard) {
  for (int band = 0; band <= BandQueueCapacity; ++band) QueueBandWrite(session, {0x0002, band});
  EXPECT_EQ(session.send.BandQueue.count, BandQueueCapacity - 1);
  EXPECT_EQ(session.send.BandQueue.entries[BandQueueCapacity - 1], (BandEntry{0x0002, BandQueueCapacity}));
  EXPECT_EQ(Log().back(), "band queue full: a waiting write was overwritten");
}

// A band write still waiting when the user switches MIC group or bank must reach the device with
// the values it was queued with, in its own block and bank. The device applies a band write to its
// active bank, so the Sing band goes before the switch to Disco, the Disco band after it, also when
// the device is clear at the moment the switch or the Disco edit is made.
TEST_F(SendQueuesTest, WaitingBandsLeaveWithTheirOwnGroupsAndBanksValues) {
  const auto band = [](ParamAddress block, int number, std::array<int, 5> fields) {
    Bytes data;
    AppendValue(data, number);
    for (const int v : fields) AppendValue(data, v);
    return Wire(BuildFrame(CmdWrite, block, data));
  };
  const auto setFields = [this](int channel, int column, std::array<int, 5> fields) {
    for (int r = 0; r < 5; ++r) session.image.DeviceTable[channel][column + r] = fields[r];
  };
  struct Case {
    const char* what;
    std::function<void()> edits;  // made with a frame in flight
    std::vector<Bytes> frames;    // everything sent once the device acknowledges each
  };
  const Case cases[] = {
      {"MIC A bands waiting when MIC B is shown",
       [&] {
         setFields(1, 4, {1, 100, 120, 20, 20});  // MIC A band 0
         setFields(1, 9, {1, 110, 120, 20, 20});  // MIC A band 1
         setFields(2, 4, {2, 150, 90, 30, 30});   // MIC B band 0
         RebuildView(session.image, 0);
         WriteEqField(session, 0x0106, 125);  // MIC A band 0 gain
         WriteEqField(session, 0x010B, 130);  // MIC A band 1 gain
         session.image.MicGroupB = 1;
         RebuildView(session.image, 0);
         WriteEqField(session, 0x0107, 35);  // MIC B band 0 Q, through the shared view row
       },
       {band(0x0102, 0, {1, 100, 125, 20, 20}), band(0x0102, 1, {1, 110, 130, 20, 20}),
        band(0x0202, 0, {2, 150, 90, 35, 30})}},
      {"a Sing band waiting when Disco is pressed, the Disco edit made while clear",
       [&] {
         setFields(0, 4, {0, 5, 120, 16, 10});    // Music band 0, Sing
         setFields(0, 56, {0, 11, 120, 16, 10});  // Music band 0, Disco
         RebuildView(session.image, 0);
         WriteEqField(session, 0x0006, 130);  // Sing gain
         WriteParam(session, ActiveBankAddress, 1);
         session.image.ActiveBank = 1;
         RebuildView(session.image, 1);
         Acknowledge();                      // clear: the Disco edit must still wait for the switch
         WriteEqField(session, 0x0006, 80);  // Disco gain
       },
       {band(0x0002, 0, {0, 5, 130, 16, 10}), ParamFrame(ActiveBankAddress, 1), ParamFrame(ActiveBankAddress, 1),
        band(0x0002, 0, {0, 11, 80, 16, 10})}},
      {"Disco pressed while clear with a Sing band waiting, and back to Sing",
       [&] {
         setFields(0, 9, {0, 40, 120, 16, 10});   // Music band 1, Sing
         setFields(0, 61, {0, 45, 120, 16, 10});  // Music band 1, Disco
         RebuildView(session.image, 0);
         WriteEqField(session, 0x000B, 100);  // Sing band 1 gain
         Acknowledge();
         WriteParam(session, ActiveBankAddress, 1);  // clear, but the Sing band goes first
         session.image.ActiveBank = 1;
         RebuildView(session.image, 1);
         WriteEqField(session, 0x000B, 140);  // Disco band 1 gain
         WriteParam(session, ActiveBankAddress, 0);
         session.image.ActiveBank = 0;
         RebuildView(session.image, 0);
         WriteEqField(session, 0x000C, 20);  // Sing band 1 Q: clear, so at once, ahead of the waiting bands
       },
       {band(0x0002, 1, {0, 40, 100, 20, 10}), band(0x0002, 1, {0, 40, 100, 20, 10}), ParamFrame(ActiveBankAddress, 1),
        band(0x0002, 1, {0, 45, 140, 16, 10}), ParamFrame(ActiveBankAddress, 0), ParamFrame(ActiveBankAddress, 0)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    session.send.LinkState = LinkState::Connected;
    session.send.ClearToSend = false;
    c.edits();
    std::vector<Bytes> frames;
    for (int tick = 0; tick < 20; ++tick) {
      for (auto& w : port.writes) frames.push_back(std::move(w));
      port.writes.clear();
      Acknowledge();
      Tick();
    }
    EXPECT_EQ(frames, c.frames);
  }
}

TEST_F(SendQueuesTest, DrainsWaitForClearToSend) {
  session.send.PlainQueue.count = 1;
  session.send.BandQueue.count = 1;
  session.send.RepeatLast = true;
  Tick();
  EXPECT_EQ(DrainBandQueue(session), SendResult::Skipped);
  EXPECT_TRUE(port.writes.empty());
  EXPECT_EQ(session.send.PlainQueue.count, 1);
}

}  // namespace
