/*
 * Tests the senders by driving one send call through the fixture's session and comparing the bytes
 * the fixture's memory port recorded, collected by TakeWrites, against an expected frame. Around
 * the wire bytes, the tests check the result codes for closed, missing and refusing ports, and the
 * masking of failed writes in the log. They also check which reply a read step leaves awaited and
 * which frame the supervision sends again. Immediate and queued writes are checked for how they
 * change the send state. Where a refused write is needed, the session's port pointer is swapped
 * for a local MemoryPort subclass that returns false.
 */
#include "senders.h"

#include <functional>
#include <string>

#include "fake_link_host.h"
#include "frame.h"
#include "link_fixture.h"
#include "system_addresses.h"

namespace {

using SendersTest = LinkTest;

// Each case names itself for SCOPED_TRACE, performs its send in a lambda and lists the complete
// frame it must produce, from the leading 0xFC to the final byte.
TEST_F(SendersTest, PutsTheExampleFramesOnTheWire) {
  struct Case {
    const char* name;
    std::function<void()> send;
    Bytes expected;
  };
  const Case cases[] = {
      {"hello",
       [this] { SendLinkControl(session, LinkHello); },
       {0xFC, 0xB1, 0x06, 0xA7, 0x09, 0x30, 0x11, 0x00, 0x5C}},
      {"keep-alive",
       [this] { SendLinkControl(session, LinkKeepAlive); },
       {0xFC, 0xB1, 0x06, 0xA7, 0x09, 0x30, 0x66, 0x00, 0xF3}},
      {"goodbye",
       [this] { SendLinkControl(session, LinkGoodbye); },
       {0xFC, 0xB1, 0x06, 0xA7, 0x09, 0x30, 0xAA, 0x00, 0x37}},
      {"read channel 0",
       [this] { RequestStep(session, 0, TransferDirection::Read); },
       {0xFC, 0xB1, 0x06, 0xA0, 0x09, 0x10, 0x00, 0x00, 0x04}},
      {"read channel 8",
       [this] { RequestStep(session, 8, TransferDirection::Read); },
       {0xFC, 0xB1, 0x06, 0xA0, 0x09, 0x10, 0x08, 0x00, 0x0C}},
      {"read preset name 0",
       [this] { RequestStep(session, 9, TransferDirection::Read, 0); },
       {0xFC, 0xB1, 0x06, 0xA0, 0x09, 0x00, 0x00, 0x00, 0x14}},
      {"read 0x0903",
       [this] { RequestStep(session, 12, TransferDirection::Read); },
       {0xFC, 0xB1, 0x04, 0xA0, 0x09, 0x03, 0x19}},
      {"read 0x0940",
       [this] { RequestStep(session, 27, TransferDirection::Read); },
       {0xFC, 0xB1, 0x04, 0xA0, 0x09, 0x40, 0x54}},
      {"write 0x0001 := 1",
       [this] {
         // Connect comes first because WriteParam only stores the value while the link is not
         // connected (see WriteParamOnlyStoresWhileNotSending), and this case expects bytes on the
         // wire.
         Connect();
         WriteParam(session, 0x0001, 1);
       },
       {0xFC, 0xB1, 0x06, 0xA7, 0x00, 0x01, 0x01, 0x00, 0x14}},
      {"write 0x0500 := 300",
       [this] {
         // Values travel as two bytes, low byte first: 300 is 0x012C, so the frame carries 0x2C
         // then 0x01.
         Connect();
         WriteParam(session, 0x0500, 300);
       },
       {0xFC, 0xB1, 0x06, 0xA7, 0x05, 0x00, 0x2C, 0x01, 0x64}},
      {"band write Music band 0",
       [this] {
         // The band frame takes its five fields from channel 0's device table columns 4 to 8, set
         // here, and the band number from the entry; in the expected bytes each of the six values
         // is two bytes, the band number 0 first.
         const int fields[] = {0, 5, 120, 16, 10};
         for (int r = 0; r < 5; ++r) session.image.DeviceTable[0][4 + r] = fields[r];
         SendBandWrite(session, {0x0002, 0, 0});
       },
       {0xFC, 0xB1, 0x10, 0xA7, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x05, 0x00, 0x78, 0x00, 0x10, 0x00, 0x0A, 0x00,
        0x8D}},
      {"preset save of slot 2 named abc",
       [this] {
         // The text starts with the slot number as two bytes, 2 then a zero, so the length 5 is
         // given to keep the embedded zero; the name follows with each byte lowered by 0x20 ('a'
         // 0x61 becomes 0x41), then 17 zero bytes fill it to twenty.
         WriteText(session, PresetSaveAddress,
                   std::string("\x02\x00"
                               "abc",
                               5));
       },
       Concat(Concat({0xFC, 0xB1, 0x1A, 0xA7, 0x09, 0x01, 0x02, 0x00, 0x41, 0x42, 0x43}, Bytes(17, 0x00)), {0xC4})},
  };
  // SetUp runs again for every case, so one case's queue, link state and recorded writes cannot
  // leak into the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.send();
    EXPECT_EQ(TakeWrites(), c.expected);
  }
}

// A closed port and a null port pointer both give Skipped, and neither puts anything into the port
// record.
TEST_F(SendersTest, ClosedOrMissingPortSendsNothing) {
  port.Close();
  EXPECT_EQ(SendLinkControl(session, LinkHello), SendResult::Skipped);
  EXPECT_EQ(RequestStep(session, 0, TransferDirection::Upload), SendResult::Skipped);
  session.port = nullptr;
  EXPECT_EQ(SendLinkControl(session, LinkHello), SendResult::Skipped);
  EXPECT_TRUE(port.writes.empty());
}

// Every Write on this port returns false, which drives the senders' WriteFailed path.
class RefusingPort : public MemoryPort {
 public:
  bool Write(const std::uint8_t*, std::size_t) override { return false; }
};

// The refusal comes back as a result code, and the log line starts with the frame's first bytes in
// spaced hex.
TEST_F(SendersTest, RefusedWriteIsReportedAndLoggedNotThrown) {
  RefusingPort refusing;
  refusing.Open("COM2");
  session.port = &refusing;
  EXPECT_EQ(RequestStep(session, 3, TransferDirection::Upload), SendResult::WriteFailed);
  EXPECT_TRUE(Log().back().starts_with("write failed: FC B1")) << Log().back();
  EXPECT_FALSE(SendFailureMessage(SendResult::WriteFailed).empty());

  // A band write that the port refuses still counts as in flight, as a frame lost on the line would.
  Connect();
  // With a band already waiting, the edit leaves at once instead of queueing, so the refusal hits
  // an immediate send; ClearToSend still drops to false as though the frame were in flight.
  session.send.BandQueue.count = 1;
  EXPECT_EQ(WriteEqField(session, 0x0005, 7), SendResult::WriteFailed);
  EXPECT_FALSE(session.send.ClearToSend);
}

TEST_F(SendersTest, NoPasswordReachesTheLog) {
  // This first password goes out through the fixture's working port, so the log check below also
  // covers successful sends, not only the failed one.
  WriteText(session, SystemPasswordAddress, "12a456");
  RefusingPort refusing;
  refusing.Open("COM2");
  session.port = &refusing;
  EXPECT_EQ(WriteText(session, PanelPasswordAddress, "9876"), SendResult::WriteFailed);
  // The failed-write line keeps the header bytes but masks every payload byte with asterisks.
  EXPECT_EQ(Log().back(), "write failed: FC B1 08 A7 09 05 ** ** ** ** **");
  for (const std::string& line : Log()) {
    SCOPED_TRACE(line);
    EXPECT_EQ(line.find("12a456"), std::string::npos);
    // "09 08 07 06" is how the panel digits 9876 would look in hex, since digit strings travel as
    // their digit values (see DigitStringsTravelAsDigitValues).
    EXPECT_EQ(line.find("09 08 07 06"), std::string::npos);
  }
}

TEST_F(SendersTest, FailureMessagesOnlyForFailures) {
  // Sent, Queued and Skipped have an empty failure message, while WriteFailed and NotDigits have a
  // non-empty one.
  for (SendResult r : {SendResult::Sent, SendResult::Queued, SendResult::Skipped})
    EXPECT_TRUE(SendFailureMessage(r).empty());
  for (SendResult r : {SendResult::WriteFailed, SendResult::NotDigits}) EXPECT_FALSE(SendFailureMessage(r).empty());
}

TEST_F(SendersTest, RequestStepReadsEverySystemValue) {
  for (int step = 10; step <= 27; ++step) {
    // Steps 10 to 23 read 0x0901 onward, 24 to 26 read 0x0920 onward, and 27 reads 0x0940; for
    // example step 12 gives 0x0901 + 2 = 0x0903, the address in the "read 0x0903" wire case.
    const ParamAddress expected = step <= 23 ? 0x0901 + step - 10 : step <= 26 ? 0x0920 + step - 24 : 0x0940;
    EXPECT_EQ(RequestStep(session, step, TransferDirection::Read), SendResult::Sent);
    EXPECT_EQ(TakeWrites(), Wire(BuildFrame(CmdRead, expected, {}))) << step;
  }
}

TEST_F(SendersTest, RequestStepAsksForThePreparedPresetName) {
  // Step 9 puts the preset index passed last, here 14, into the read request as a two-byte value.
  RequestStep(session, 9, TransferDirection::Read, 14);
  EXPECT_EQ(TakeWrites(), Wire(BuildFrame(CmdRead, PresetNameAddress, Bytes{14, 0})));
}

// The receiver takes only the reply that the running read step asked for.
TEST_F(SendersTest, RequestStepRemembersTheReplyItAsksFor) {
  const struct {
    int step;
    TransferDirection direction;
    AwaitedRead awaited;
  } cases[] = {
      {0, TransferDirection::Read, {true, 0x0000, false}},
      {8, TransferDirection::Read, {true, 0x0800, false}},
      {9, TransferDirection::Read, {true, PresetNameAddress, false}},
      {12, TransferDirection::Read, {true, 0x0903, false}},
      {26, TransferDirection::Read, {true, 0x0922, false}},
      {27, TransferDirection::Read, {true, DeviceIdentityAddress, false}},
      {3, TransferDirection::Upload, {false, 0, false}},  // an upload waits for an acknowledgement
      {28, TransferDirection::Read, {false, 0, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "step " << c.step << " direction " << static_cast<int>(c.direction));
    // Starting each case from a stale {true, 0x0777, true} shows that RequestStep rewrites all
    // three fields, resetting them when the step awaits no reply (an upload, or step 28 past the
    // last read step).
    session.send.AwaitedReply = {true, 0x0777, true};
    RequestStep(session, c.step, c.direction, 2);
    const AwaitedRead& got = session.send.AwaitedReply;
    EXPECT_EQ(got.waiting, c.awaited.waiting);
    EXPECT_EQ(got.address, c.awaited.address);
    EXPECT_EQ(got.answered, c.awaited.answered);
  }
}

// The supervision sends again the frame whose acknowledgement is missing; reads are not
// acknowledged and do not count.
TEST_F(SendersTest, ResendUnacknowledgedRepeatsTheLastFrameTheDeviceAcknowledges) {
  // The keep-alive is what a case expects again when no acknowledged write went last; the other
  // frame is the write of 300 (0x2C, 0x01) to 0x0500.
  const Bytes keepAlive = Wire(BuildFrame(CmdWrite, LinkControlAddress, Bytes{LinkKeepAlive, 0}));
  const Bytes write = Wire(BuildFrame(CmdWrite, 0x0500, Bytes{0x2C, 0x01}));
  struct Case {
    const char* what;
    std::function<void()> send;
    Bytes again;
  };
  const Case cases[] = {
      {"nothing sent yet", [] {}, keepAlive},
      {"a write, then a read",
       [this] {
         WriteParam(session, 0x0500, 300);
         RequestStep(session, 3, TransferDirection::Read);
       },
       write},
      {"a write, then a keep-alive",
       [this] {
         WriteParam(session, 0x0500, 300);
         SendLinkControl(session, LinkKeepAlive);
       },
       keepAlive},
      {"a band write",
       [this] {
         session.send.BandQueue.count = 1;
         // The waiting band makes this edit leave at once; in the expected data the 7 lands in the
         // second of the five fields, after the two-byte band number and the first field.
         WriteEqField(session, 0x0005, 7);
       },
       Wire(BuildFrame(CmdWrite, 0x0002, Bytes{0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0}))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    session.send = {};
    Connect();
    c.send();
    // TakeWrites here throws away what the case sent, so the comparison below sees only the resent
    // frame.
    TakeWrites();
    EXPECT_EQ(ResendUnacknowledged(session), SendResult::Sent);
    EXPECT_EQ(TakeWrites(), c.again);
  }
}

// A write the port refused is a frame lost on the line: it is the one sent again.
TEST_F(SendersTest, RefusedWriteIsTheFrameSentAgain) {
  class RefuseOnce : public MemoryPort {
   public:
    bool Write(const std::uint8_t* data, std::size_t size) override {
      // refused++ > 0 is false on the first call and true afterwards, and the && stops the first
      // frame before it reaches MemoryPort::Write, so only later writes are recorded.
      return refused++ > 0 && MemoryPort::Write(data, size);
    }
    int refused = 0;
  } refusing;
  refusing.Open("COM2");
  session.port = &refusing;
  Connect();
  WriteParam(session, 0x0500, 300);
  // The refused write recorded nothing, yet the resend below produces it, so a refused frame stays
  // the one awaiting acknowledgement.
  EXPECT_TRUE(refusing.writes.empty());
  EXPECT_EQ(ResendUnacknowledged(session), SendResult::Sent);
  ASSERT_EQ(refusing.writes.size(), 1u);
  EXPECT_EQ(refusing.writes[0], Wire(BuildFrame(CmdWrite, 0x0500, Bytes{0x2C, 0x01})));
}

TEST_F(SendersTest, UploadCarriesTheChannelBlockWithBothBanks) {
  for (int channel = 0; channel < EqChannelCount; ++channel) {
    for (int column = 0; column < DeviceColumns; ++column)
      session.image.DeviceTable[channel][column] = channel * 1000 + column;
    // Channel 0 uploads 106 values where every other channel uploads ChannelParamCount of them.
    const int count = channel == 0 ? 106 : ChannelParamCount[channel];
    Bytes data{static_cast<std::uint8_t>(channel), 0};
    for (int column = 0; column < count; ++column) AppendValue(data, channel * 1000 + column);
    EXPECT_EQ(RequestStep(session, channel, TransferDirection::Upload), SendResult::Sent);
    EXPECT_EQ(TakeWrites(), Wire(BuildFrame(CmdWrite, ChannelUploadAddress, data))) << channel;
  }
  RequestStep(session, 0, TransferDirection::Upload);
  // 2 bytes of channel number plus 106 two-byte values plus the frame overhead: 2 + 212 +
  // FrameOverhead bytes.
  EXPECT_EQ(TakeWrites().size(), 2 + 2 * 106 + FrameOverhead);  // both banks of channel 0
}

TEST_F(SendersTest, UnknownStepsSendNothing) {
  const auto Read = TransferDirection::Read, Upload = TransferDirection::Upload;
  // Casting 2 gives a direction that is neither Read nor Upload; with step 9 as an upload and
  // steps -1 and 28, every pair must be skipped.
  const auto Unknown = static_cast<TransferDirection>(2);
  for (auto [step, direction] : {std::pair{28, Read}, {-1, Read}, {9, Upload}, {-1, Upload}, {0, Unknown}})
    EXPECT_EQ(RequestStep(session, step, direction), SendResult::Skipped) << step << "/" << static_cast<int>(direction);
  EXPECT_TRUE(port.writes.empty());
}

TEST_F(SendersTest, DigitStringsTravelAsDigitValues) {
  // Each character goes as one byte holding its digit value, not its character code: "123450"
  // becomes 1, 2, 3, 4, 5, 0.
  EXPECT_EQ(WriteText(session, SystemPasswordAddress, "123450"), SendResult::Sent);
  EXPECT_EQ(TakeWrites(), Wire(BuildFrame(CmdWrite, SystemPasswordAddress, Bytes{1, 2, 3, 4, 5, 0})));
  EXPECT_EQ(WriteText(session, PanelPasswordAddress, "9876"), SendResult::Sent);
  EXPECT_EQ(TakeWrites(), Wire(BuildFrame(CmdWrite, PanelPasswordAddress, Bytes{9, 8, 7, 6})));
}

TEST_F(SendersTest, DigitStringWithOtherCharactersSendsNothing) {
  // A letter, a space, a minus sign and a character outside ASCII all stop the send with NotDigits
  // and a log line.
  for (const char* text : {"12a4", "1 2", "-1", "١"}) {
    EXPECT_EQ(WriteText(session, SystemPasswordAddress, text), SendResult::NotDigits) << text;
    EXPECT_TRUE(Log().back().starts_with("digit string not sent")) << Log().back();
  }
  EXPECT_TRUE(port.writes.empty());
}

TEST_F(SendersTest, PresetSaveCutsTheNameToTwentyCharacters) {
  WriteText(session, PresetSaveAddress, std::string("\x03\x00", 2) + "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  Bytes data{3, 0};
  // Only 'A' to 'T', the first twenty characters, are sent, each lowered by 0x20; 'U' to 'Z' are
  // dropped.
  for (char c = 'A'; c <= 'T'; ++c) data.push_back(static_cast<std::uint8_t>(c - 0x20));
  EXPECT_EQ(TakeWrites(), Wire(BuildFrame(CmdWrite, PresetSaveAddress, data)));

  WriteText(session, PresetSaveAddress, "\x05");  // shorter than slot and zero byte: the rest is zeros
  // A one-byte text gives slot 5, a zero high byte and twenty zero name bytes: 22 data bytes in
  // all.
  Bytes shortData(22, 0);
  shortData[0] = 5;
  EXPECT_EQ(TakeWrites(), Wire(BuildFrame(CmdWrite, PresetSaveAddress, shortData)));
}

TEST_F(SendersTest, WriteParamOnlyStoresWhileNotSending) {
  // Neither a link that is not connected nor a connected link with sending suppressed may send or
  // queue, even with ClearToSend set; either way 0x0500 lands in ViewTable[5][0].
  for (auto [linkState, suppressed] : {std::pair{LinkState::NotReady, 0}, {LinkState::Connected, 1}}) {
    SCOPED_TRACE(testing::Message() << "link state " << static_cast<int>(linkState) << ", sending suppressed "
                                    << suppressed);
    SetUp();
    session.send.LinkState = linkState;
    session.send.SendSuppressed = suppressed;
    session.send.ClearToSend = true;
    WriteParam(session, 0x0500, 42);
    EXPECT_EQ(session.image.ViewTable[5][0], 42);
    EXPECT_TRUE(port.writes.empty());
    EXPECT_EQ(session.send.PlainQueue.count, 0);
  }
}

// A write that leaves at once is recorded as plain queue entry 0, drops ClearToSend, and resets
// PendingAction, TransferEvent and IdleTicks.
TEST_F(SendersTest, ImmediateWriteBecomesTheLastSentEntry) {
  Connect();
  session.send.PendingAction = LinkAction::SaveAcknowledged;
  session.send.TransferEvent = TransferEvent::DataFrame;
  session.send.IdleTicks = 17;
  WriteParam(session, 0x0500, 300);
  EXPECT_EQ(session.send.PlainQueue.entries[0], (PlainEntry{0x0500, 300}));
  EXPECT_FALSE(session.send.ClearToSend);
  EXPECT_EQ(session.send.PendingAction, LinkAction::None);
  EXPECT_EQ(session.send.TransferEvent, TransferEvent::None);
  EXPECT_EQ(session.send.IdleTicks, 0);
}

TEST_F(SendersTest, ImmediatePresetWritesStartThePresetAction) {
  FakeHost host;
  session.host = &host;
  Connect();
  session.send.NoReplySeconds = 5;
  // A recall sent at once sets the label, tells the host once, returns the link to NotReady,
  // zeroes NoReplySeconds and leaves Reload pending.
  WriteParam(session, PresetRecallAddress, 4);
  EXPECT_EQ(session.texts.LinkLabel, "Loading...");
  EXPECT_EQ(host.textChanges, 1);
  EXPECT_EQ(session.send.LinkState, LinkState::NotReady);
  EXPECT_EQ(session.send.NoReplySeconds, 0);
  EXPECT_EQ(session.send.PendingAction, LinkAction::Reload);
  EXPECT_EQ(TakeWrites(), Wire(BuildFrame(CmdWrite, PresetRecallAddress, Bytes{4, 0})));

  Connect();
  // A save sent at once leaves SaveAcknowledged pending and keeps the link Connected.
  WriteParam(session, PresetSaveAddress, 1);
  EXPECT_EQ(session.send.PendingAction, LinkAction::SaveAcknowledged);
  EXPECT_EQ(session.send.LinkState, LinkState::Connected);
}

TEST_F(SendersTest, QueuedPresetWriteStartsNoAction) {
  session.send.LinkState = LinkState::Connected;
  // Without Connect the recall only waits in the plain queue; the action, the link state and the
  // label stay as they were.
  WriteParam(session, PresetRecallAddress, 4);
  EXPECT_EQ(session.send.PendingAction, LinkAction::None);
  EXPECT_EQ(session.send.LinkState, LinkState::Connected);
  EXPECT_EQ(session.texts.LinkLabel, LinkTexts{}.LinkLabel);
  EXPECT_EQ(session.send.PlainQueue.count, 1);
}

TEST_F(SendersTest, MicGroupBWritesGoToChannelTwo) {
  session.image.MicGroupB = 1;
  Connect();
  WriteParam(session, 0x0105, 7);
  // With MicGroupB set, a write to block 0x01 goes out under block 0x02: 0x0105 leaves as 0x0205.
  EXPECT_EQ(TakeWrites(), Wire(BuildFrame(CmdWrite, 0x0205, Bytes{7, 0})));

  Connect();
  session.send.BandQueue.count = 1;   // a band waits, so this one leaves at once
  WriteEqField(session, 0x0106, 99);  // MIC band 0 gain
  const Bytes sent = TakeWrites();
  ASSERT_EQ(sent.size(), 19u);
  // In the 19-byte band frame, byte 4 is the block's high byte and byte 12 is the low byte of the
  // third field, the gain.
  EXPECT_EQ(sent[4], 0x02);  // block 0x0202
  EXPECT_EQ(sent[12], 99);
}

TEST_F(SendersTest, EqFieldOutsideTheRealBandsIsStoredNotSent) {
  // None of these is a real band field, so each write is Skipped, queues nothing, leaves
  // ClearToSend set and is logged.
  for (ParamAddress address : {0x0100 /* MIC high-pass handle */, 0x0403, 0x0903, 0x0A03}) {
    SCOPED_TRACE(testing::Message() << "address 0x" << std::hex << address);
    SetUp();
    Connect();
    EXPECT_EQ(WriteEqField(session, address, 5), SendResult::Skipped);
    EXPECT_EQ(session.send.BandQueue.count, 0);
    EXPECT_TRUE(session.send.ClearToSend);
    EXPECT_TRUE(Log().back().starts_with("band write not sent")) << Log().back();
  }
  // The value is still stored: the last address, 0x0A03, lands in ViewTable[10][3].
  EXPECT_EQ(session.image.ViewTable[10][3], 5);
}

}  // namespace
