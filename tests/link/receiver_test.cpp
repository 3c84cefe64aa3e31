/*
 * Drives the receiver with bytes fed to LinkTest's fake port and checks what it leaves in the
 * session: FE acknowledgements and FC frames are found in the stream, decoded into the parameter
 * image, texts and send state, and logged. Covered are decoding bounds, checksum and password
 * masking in the log, identical results however a stream is split, the silence time-out for an
 * unfinished unit, and a waiting read step taking only its own reply.
 */
#include "receiver.h"

#include <string>

#include "frame.h"
#include "link_fixture.h"
#include "link_session.h"
#include "system_addresses.h"
#include "ui_text.h"

namespace {

// Adds to LinkTest the means to snapshot and compare what a stream left behind, and to cut and
// feed byte ranges.
class ReceiverTest : public LinkTest {
 protected:
  // What a received stream leaves behind, to compare deliveries of the same bytes.
  struct Outcome {
    ParamImage image;
    std::vector<std::string> log;
    std::string deviceId;
    TransferEvent transferEvent;
    int deviceAnswered;
    bool clearToSend;
    // Compares only what a received stream can change: of the image that is the device table, the
    // preset names and both passwords, with the view table left out.
    bool operator==(const Outcome& o) const {
      return image.DeviceTable == o.image.DeviceTable && image.PresetNames == o.image.PresetNames &&
             image.SystemPassword == o.image.SystemPassword && image.PanelPassword == o.image.PanelPassword &&
             log == o.log && deviceId == o.deviceId && transferEvent == o.transferEvent &&
             deviceAnswered == o.deviceAnswered && clearToSend == o.clearToSend;
    }
  };

  // The body line's byte counts depend on how the bytes arrived; the rest must not.
  Outcome Current() {
    std::vector<std::string> log = Log();
    // The body line's leading counts show what was waiting in the port when a frame was taken, so
    // they change with how the bytes were split.
    const std::string bodyLine = "缓存长度K:C:L=";
    for (auto& line : log)
      if (line.starts_with(bodyLine)) line = bodyLine + line.substr(line.rfind(' ') + 1);
    return {session.image,
            log,
            session.texts.DeviceIDLabel,
            session.send.TransferEvent,
            session.send.DeviceAnswered,
            session.send.ClearToSend};
  }
  static Bytes Data(const Bytes& bytes, std::size_t from, std::size_t to) {
    return {bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.begin() + static_cast<std::ptrdiff_t>(to)};
  }
  void Feed(const Bytes& bytes) { port.Feed(bytes); }
};

// A block value: FC B1, a length byte one more than the five body bytes, A0, then address 01 05
// (channel 1, slot 5), the value 34 12 read low byte first as 0x1234, and the checksum.
const Bytes BlockFrame{0xFC, 0xB1, 0x06, 0xA0, 0x01, 0x05, 0x34, 0x12, 0x59};
// A preset-name reply at 09 00: twenty name bytes, each 0x20 below its character, so 30 4F 50
// reads Pop and the 17 zeros become spaces; the length 0x18 is one more than the 23 body bytes.
const Bytes PopNameFrame = [] {
  Bytes f{0xFC, 0xB1, 0x18, 0xA0, 0x09, 0x00, 0x30, 0x4F, 0x50};
  f.insert(f.end(), 17, 0x00);
  f.push_back(0xC5);
  return f;
}();

TEST_F(ReceiverTest, AcknowledgementsClearTheWay) {
  for (std::uint8_t second : {AckOk, AckAlt}) {
    SCOPED_TRACE(testing::Message() << "acknowledgement FE " << std::hex << std::uppercase << int(second));
    // SetUp again, so each acknowledgement starts from a fresh session and an empty port.
    SetUp();
    Feed({0xFE, second});
    EXPECT_TRUE(session.send.ClearToSend);
    EXPECT_EQ(session.send.DeviceAnswered, 1);
    EXPECT_EQ(session.send.TransferEvent, TransferEvent::Acknowledged);
    EXPECT_EQ(session.receive.RxStage, RxHunting);
  }
}

TEST_F(ReceiverTest, BadAcknowledgementCostsOneByte) {
  Feed({0xFE, 0x00});
  EXPECT_FALSE(session.send.ClearToSend);
  EXPECT_EQ(session.send.DeviceAnswered, 0);
  EXPECT_EQ(session.receive.RxStage, RxHunting);
  Feed({0xFE, 0xFE, 0xBB});  // the second FE is taken as the first one's answer byte
  EXPECT_FALSE(session.send.ClearToSend);
  Feed({0xFE, 0x00, 0xFE, 0xBB});  // hunting resumes right after the 00
  EXPECT_TRUE(session.send.ClearToSend);
}

TEST_F(ReceiverTest, FramesLandInTheImage) {
  struct Case {
    const char* name;
    Bytes bytes;
    std::function<void()> check;
  };
  const Case cases[] = {
      {"noise, then a block value", Concat({0x00, 0x11}, BlockFrame),
       [this] { EXPECT_EQ(session.image.DeviceTable[1][5], 0x1234); }},
      {"system value",
       {0xFC, 0xB1, 0x06, 0xA0, 0x09, 0x03, 0x02, 0x00, 0x1B},
       [this] { EXPECT_EQ(session.image.DeviceTable[9][3], 2); }},
      {"two values",
       {0xFC, 0xB1, 0x08, 0xA0, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x2C},
       [this] {
         // Values are two bytes, low first, at consecutive slots from the address: 01 00 goes to
         // slot 0, and 00 00 to slot 1.
         EXPECT_EQ(session.image.DeviceTable[0][0], 1);
         EXPECT_EQ(session.image.DeviceTable[0][1], 0);
       }},
      {"identity",
       {0xFC, 0xB1, 0x08, 0xA0, 0x09, 0x40, 0x12, 0x34, 0xAB, 0xCD, 0x12},
       [this] { EXPECT_EQ(session.texts.DeviceIDLabel, "1234ABCD"); }},
      {"preset name", PopNameFrame, [this] { EXPECT_EQ(session.image.PresetNames[0], "Pop" + std::string(17, ' ')); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // Column 1 is made nonzero, so the two-values case shows a zero written over it rather than
    // one left alone.
    session.image.DeviceTable[0][1] = 99;
    session.send.NameSlot = 1;
    Feed(c.bytes);
    c.check();
    EXPECT_EQ(session.send.TransferEvent, TransferEvent::DataFrame);
    EXPECT_EQ(session.receive.RxStage, RxHunting);
    EXPECT_EQ(Log().size(), 2u);  // "Memo1" and the body line
  }
}

TEST_F(ReceiverTest, BodyLineCountsTheBytesWaiting) {
  Feed(Concat({0x00, 0x11}, BlockFrame));
  // The first two counts show the eleven bytes waiting when the frame was taken, and the last
  // shows its five-byte body.
  EXPECT_EQ(Log(), (std::vector<std::string>{"Memo1", "缓存长度K:C:L=11 11 5"}));
}

TEST_F(ReceiverTest, SecondStartByteRuinsTheFrame) {
  // In FC FC B1 the second FC stands where B1 belongs, so the unit is dropped, and the rest of the
  // block is passed over while hunting instead of starting a frame.
  Feed(Concat({0xFC}, BlockFrame));
  EXPECT_EQ(session.image.DeviceTable[1][5], 0);
  EXPECT_EQ(session.send.TransferEvent, TransferEvent::None);
  EXPECT_EQ(session.receive.RxStage, RxHunting);
  EXPECT_EQ(port.BytesAvailable(), 0u);
  Feed(BlockFrame);  // the next frame is received normally
  EXPECT_EQ(session.image.DeviceTable[1][5], 0x1234);
}

TEST_F(ReceiverTest, ChecksumMismatchIsLoggedAndAppliedAllTheSame) {
  Bytes bad = BlockFrame;
  // 0x59 is the checksum the receiver computes, so 0x5A makes it disagree by one, as the logged 89
  // and 90 show.
  bad.back() = 0x5A;
  Feed(bad);
  EXPECT_EQ(session.image.DeviceTable[1][5], 0x1234);
  EXPECT_EQ(Log(), (std::vector<std::string>{"Memo1", "缓存长度K:C:L=9 9 5", "1********************",
                                             "校验数据匹配不一致:89得到的验证数据：90",
                                             "接收到的错误数据：FC B1 06 A0 01 05 34 12 5A"}));
}

// The log's own words follow the language, the composed ones in the order its wording asks for.
TEST_F(ReceiverTest, TheLogSpeaksTheLanguageChosen) {
  // Translates just the two log texts and returns every other one unchanged; the mismatch text
  // puts %2, the received checksum, before %1, the computed one.
  class Catalogue : public TextCatalogue {
    std::string Translate(const char*, const char* text) const override {
      const std::string t = text;
      return t == "校验数据匹配不一致:%1得到的验证数据：%2" ? "received %2, computed %1"
             : t == "接收到的错误数据："                    ? "faulty: "
                                                            : t;
    }
  } catalogue;
  AttachTextCatalogue(&catalogue);
  Bytes bad = BlockFrame;
  bad.back() = 0x5A;
  Feed(bad);
  // Detached before the local catalogue goes out of scope, so no later log line is composed
  // through it.
  AttachTextCatalogue(nullptr);
  EXPECT_EQ(Log(), (std::vector<std::string>{"Memo1", "缓存长度K:C:L=9 9 5", "1********************",
                                             "received 90, computed 89", "faulty: FC B1 06 A0 01 05 34 12 5A"}));
}

// A password reply's digits never reach the log, whether a bad checksum or a unit cut off puts its
// bytes there; the checksum, which gives away the digits' sum, is masked with them. The receiver
// takes the password slots of every channel from the system area up, so the mask covers them all.
TEST_F(ReceiverTest, NoPasswordDigitsReachTheLog) {
  const struct {
    const char* what;
    Bytes frame;  // with a wrong checksum
    std::string dump;
  } cases[] = {
      {"the key-lock password",
       {0xFC, 0xB1, 0x08, 0xA0, 0x09, 0x05, 0x01, 0x02, 0x03, 0x04, 0x00},
       "FC B1 08 A0 09 05 ** ** ** ** **"},
      {"the system password",
       {0xFC, 0xB1, 0x0A, 0xA0, 0x09, 0x04, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x00},
       "FC B1 0A A0 09 04 ** ** ** ** ** ** **"},
      {"a password slot above the system area",
       {0xFC, 0xB1, 0x08, 0xA0, 0x0A, 0x05, 0x01, 0x02, 0x03, 0x04, 0x00},
       "FC B1 08 A0 0A 05 ** ** ** ** **"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Feed(c.frame);
    const std::vector<std::string> log = Log();
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[3], "校验数据匹配不一致:**得到的验证数据：**");
    EXPECT_EQ(log[4], "接收到的错误数据：" + c.dump);

    // The same frame cut off after two digits, as a read ended by its time-out leaves it.
    SetUp();
    auto& rx = session.receive;
    // Rebuilds the receiver as if the first eight bytes had come and then silence: the header,
    // plus four of the body's length-byte-minus-one bytes.
    std::copy(c.frame.begin(), c.frame.begin() + 8, rx.RxBuffer.bytes.begin());
    rx.RxBuffer.size = 8;
    rx.RxStage = RxBody;
    rx.RxNeed = static_cast<std::uint16_t>(c.frame[2] - 1);
    rx.RxGot = 4;
    ReceiverTimePassed(session, RxSilenceLimitMs);
    // The dump's first 23 characters are its first eight bytes, three characters each less the
    // last space, so the two digits that had come show as **.
    EXPECT_EQ(Log().back(), "unfinished unit dropped after 500 ms without bytes: " + c.dump.substr(0, 23));
  }
  // Digits 01 02 03 04 at 09 05 are stored as the text 1234 despite the wrong checksum 00.
  Feed({0xFC, 0xB1, 0x08, 0xA0, 0x09, 0x05, 0x01, 0x02, 0x03, 0x04, 0x00});
  EXPECT_EQ(session.image.PanelPassword, "1234") << "a bad checksum is logged, the frame still applied";
}

TEST_F(ReceiverTest, BodyArrivingLaterIsDecodedWhenComplete) {
  // The four header bytes leave the receiver in RxBody, needing five more: the length 06 less one.
  Feed(Data(BlockFrame, 0, 4));
  EXPECT_EQ(session.receive.RxStage, RxBody);
  EXPECT_EQ(session.receive.RxNeed, 5);
  Feed(Data(BlockFrame, 4, 7));
  EXPECT_EQ(session.image.DeviceTable[1][5], 0);
  EXPECT_EQ(port.BytesAvailable(), 3u);  // the body is taken in one piece
  Feed(Data(BlockFrame, 7, 9));
  EXPECT_EQ(session.image.DeviceTable[1][5], 0x1234);
  // Five bytes were waiting when the body was taken: the three from before and the two just fed.
  EXPECT_EQ(Log().back(), "缓存长度K:C:L=5 5 5");
}

TEST_F(ReceiverTest, EverySplitDecodesOnceAndAlike) {
  // Noise before a block, an identity frame, a name between two acknowledgements, and a block
  // spoilt by a doubled FC followed by a whole one.
  const Bytes streams[] = {
      Concat({0x00, 0x11}, BlockFrame),
      {0xFC, 0xB1, 0x08, 0xA0, 0x09, 0x40, 0x12, 0x34, 0xAB, 0xCD, 0x12},
      Concat(Concat({0xFE, 0xBB}, PopNameFrame), {0xFE, 0xAA}),
      Concat({0xFC, 0xFC, 0xB1, 0x06, 0xA0, 0x01, 0x05, 0x34, 0x12, 0x59}, BlockFrame),
  };
  for (const Bytes& stream : streams) {
    SetUp();
    session.send.NameSlot = 1;
    Feed(stream);
    const Outcome whole = Current();
    // Every pair of cuts, empty pieces at the ends included, splits the stream into three
    // deliveries, and each must leave the same Outcome as the whole stream.
    for (std::size_t cut1 = 0; cut1 <= stream.size(); ++cut1) {
      for (std::size_t cut2 = cut1; cut2 <= stream.size(); ++cut2) {
        SetUp();
        session.send.NameSlot = 1;
        Feed(Data(stream, 0, cut1));
        Feed(Data(stream, cut1, cut2));
        Feed(Data(stream, cut2, stream.size()));
        EXPECT_TRUE(Current() == whole) << HexDump(stream) << " cut at " << cut1 << " and " << cut2;
      }
    }
    SetUp();
    session.send.NameSlot = 1;
    // One byte at a time, a split the three-piece loop cannot make once a stream is longer than
    // three bytes.
    for (const std::uint8_t b : stream) Feed({b});
    EXPECT_TRUE(Current() == whole) << HexDump(stream) << " byte by byte";
  }
}

TEST_F(ReceiverTest, SeveralUnitsInOneArrivalAreAllTaken) {
  // One arrival holds FE BB, a block, a noise byte 77 and FE AA; all are taken, and the last
  // acknowledgement sets the final TransferEvent.
  Feed(Concat(Concat({0xFE, 0xBB}, BlockFrame), {0x77, 0xFE, 0xAA}));
  EXPECT_EQ(session.image.DeviceTable[1][5], 0x1234);
  EXPECT_EQ(session.send.TransferEvent, TransferEvent::Acknowledged);
  EXPECT_EQ(port.BytesAvailable(), 0u);
}

TEST_F(ReceiverTest, HeaderTooShortForAnAddressIsDropped) {
  for (std::uint8_t length : {0x00, 0x01, 0x03}) {
    SCOPED_TRACE(testing::Message() << "length byte " << int(length));
    SetUp();
    // With these lengths the body could not hold a two-byte address and a checksum, so the header
    // is dropped at once and the block right after it is still found.
    Feed(Concat({0xFC, 0xB1, length, 0xA0}, BlockFrame));
    EXPECT_EQ(session.image.DeviceTable[1][5], 0x1234);
    EXPECT_EQ(session.receive.RxStage, RxHunting);
  }
}

TEST_F(ReceiverTest, ShortestFrameCarriesNoData) {
  // An address and a checksum only, the shortest body the header check lets through; it still
  // counts as a data frame but stores nothing.
  Feed(Wire(BuildFrame(CmdRead, 0x0903, {})));
  EXPECT_EQ(session.image.DeviceTable[9][3], 0);
  EXPECT_EQ(session.send.TransferEvent, TransferEvent::DataFrame);
  EXPECT_EQ(Log().back(), "system reply ignored: 9:3 carries 0 of 2 bytes");
}

TEST_F(ReceiverTest, ValuesOutsideTheTablesAreDropped) {
  Bytes values;
  for (int i = 0; i < 5; ++i) AppendValue(values, 100 + i);
  Feed(Wire(BuildFrame(CmdRead, 0x086E, values)));  // columns 110 to 114 of 113
  EXPECT_EQ(session.image.DeviceTable[8][110], 100);
  EXPECT_EQ(session.image.DeviceTable[8][112], 102);
  // Values past the row's end are dropped rather than carried into the next row.
  EXPECT_EQ(session.image.DeviceTable[9][0], 0);

  Feed(Wire(BuildFrame(CmdRead, 0x0B03, Bytes{5, 0})));  // no channel 11
  Feed(Wire(BuildFrame(CmdRead, 0xFF2F, Bytes{5, 0})));
  Feed(Wire(BuildFrame(CmdRead, 0x0A03, Bytes{5, 0})));
  EXPECT_EQ(session.image.DeviceTable[10][3], 5);
  Feed(Wire(BuildFrame(CmdRead, 0x0930, Bytes{5, 0})));  // slot 48 and up: ignored
  EXPECT_EQ(session.image.DeviceTable[9][48], 0);
}

TEST_F(ReceiverTest, OddLastDataByteIsIgnored) {
  Feed(Wire(BuildFrame(CmdRead, 0x0000, Bytes{1, 0, 7})));
  EXPECT_EQ(session.image.DeviceTable[0][0], 1);
  EXPECT_EQ(session.image.DeviceTable[0][1], 0);
}

TEST_F(ReceiverTest, ShortSystemRepliesAreIgnoredAndLogged) {
  session.texts.DeviceIDLabel = "00000000";
  Feed(Wire(BuildFrame(CmdRead, 0x0903, Bytes{7})));
  EXPECT_EQ(session.image.DeviceTable[9][3], 0);
  EXPECT_EQ(Log().back(), "system reply ignored: 9:3 carries 1 of 2 bytes");
  Feed(Wire(BuildFrame(CmdRead, 0x0940, Bytes{1, 2, 3})));
  EXPECT_EQ(session.texts.DeviceIDLabel, "00000000");
  EXPECT_EQ(Log().back(), "system reply ignored: 9:64 carries 3 of 4 bytes");
}

TEST_F(ReceiverTest, PasswordsArriveAsDigits) {
  Feed(Wire(BuildFrame(CmdRead, 0x0904, Bytes{1, 2, 3, 4, 5, 6})));
  Feed(Wire(BuildFrame(CmdRead, 0x0A05, Bytes{12, 3})));  // any channel from 9 up
  EXPECT_EQ(session.image.SystemPassword, "123456");
  // Each byte is written as its decimal number, so 12 then 3 make 123.
  EXPECT_EQ(session.image.PanelPassword, "123");
}

TEST_F(ReceiverTest, PresetNamesGoUnderTheSlotAskedLast) {
  struct Case {
    int nameSlot;
    std::size_t length;  // data bytes, all 0x21 ('A')
    std::string expected;
  };
  // A name slot counts from 1 into PresetNames; 20 bytes fill a name exactly, and 22 bytes are cut
  // to their first 20.
  const Case cases[] = {
      {1, 3, "AAA"},
      {15, 20, std::string(20, 'A')},
      {21, 22, std::string(20, 'A')},  // a longer name keeps its first 20 characters
      {3, 21, ""},                     // 21 characters are not stored
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "name slot " << c.nameSlot << ", " << c.length << " bytes");
    SetUp();
    session.send.NameSlot = c.nameSlot;
    Feed(Wire(BuildFrame(CmdRead, 0x0900, Bytes(c.length, 0x21))));
    EXPECT_EQ(session.image.PresetNames[c.nameSlot - 1], c.expected);
  }
  // This is still slot 3 from the last case: 00 becomes a space, 5F becomes 7F, and 60 and FF,
  // which land above 127, become ?.
  Feed(Wire(BuildFrame(CmdRead, 0x0900, Bytes{0x00, 0x5F, 0x60, 0xFF})));
  EXPECT_EQ(session.image.PresetNames[2], std::string(" \x7F") + "??");  // above 127: "?"
}

TEST_F(ReceiverTest, NameWithoutAWaitingRequestIsIgnored) {
  // 0 and -1 lie below the first slot, and 22 lies above 21, the highest slot stored to above.
  for (int slot : {0, 22, -1}) {
    SCOPED_TRACE(testing::Message() << "name slot " << slot);
    SetUp();
    session.send.NameSlot = slot;
    Feed(Wire(BuildFrame(CmdRead, 0x0900, Bytes{0x30})));
    for (const auto& name : session.image.PresetNames) EXPECT_EQ(name, "");
    EXPECT_TRUE(Log().back().starts_with("preset name ignored")) << Log().back();
  }
}

// A unit cut off on the line would otherwise hold the receiver for good: a header waiting for a
// body that never comes swallows every acknowledgement after it.
TEST_F(ReceiverTest, UnfinishedUnitIsDroppedAfterHalfASecondWithoutBytes) {
  const struct {
    const char* what;
    Bytes bytes;
    std::uint16_t stage;
    std::string logged;
  } cases[] = {
      {"a lone start byte", {0xFC}, RxUnit, "FC"},
      {"a header", {0xFC, 0xB1}, RxUnit, "FC B1"},
      {"an acknowledgement's first byte", {0xFE}, RxUnit, "FE"},
      {"a block cut off, an acknowledgement after it", Concat(Data(BlockFrame, 0, 6), {0xFE, 0xBB}), RxBody,
       "FC B1 06 A0 and 4 bytes of its body"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Only receive and send state are cleared between cases; the log keeps growing, so each check
    // reads its last line.
    session.receive = {};
    session.send = {};
    Feed(c.bytes);
    ASSERT_EQ(session.receive.RxStage, c.stage);
    // One hold interval short of RxSilenceLimitMs keeps the unit; the next interval reaches the
    // limit and drops it.
    ReceiverTimePassed(session, RxSilenceLimitMs - HoldIntervalMs);
    EXPECT_EQ(session.receive.RxStage, c.stage) << "a unit in progress is not dropped early";
    ReceiverTimePassed(session, HoldIntervalMs);
    EXPECT_EQ(session.receive.RxStage, RxHunting);
    EXPECT_EQ(port.BytesAvailable(), 0u);
    EXPECT_EQ(Log().back(), "unfinished unit dropped after 500 ms without bytes: " + c.logged);
    // In the last case FE BB came inside the unfinished body, counted among its four bytes, so it
    // never cleared the way.
    EXPECT_FALSE(session.send.ClearToSend);
    Feed({0xFE, 0xBB});  // hunting resumes with the next byte
    EXPECT_TRUE(session.send.ClearToSend);
  }
}

TEST_F(ReceiverTest, BytesArrivingKeepASlowUnitAlive) {
  // Two bytes arrive every RxSilenceLimitMs - 1 ms, so the silence never reaches the limit,
  // although the whole unit takes far longer.
  for (std::size_t at : {2, 4, 6, 8}) {
    Feed(Data(BlockFrame, at - 2, at));
    ReceiverTimePassed(session, RxSilenceLimitMs - 1);
  }
  Feed(Data(BlockFrame, 8, 9));
  EXPECT_EQ(session.image.DeviceTable[1][5], 0x1234);
  const std::size_t lines = Log().size();
  ReceiverTimePassed(session, 10 * RxSilenceLimitMs);  // while hunting there is nothing to drop
  EXPECT_EQ(Log().size(), lines);
}

TEST_F(ReceiverTest, ResetForgetsAnUnfinishedUnit) {
  Feed(Data(BlockFrame, 0, 5));
  // Without the reset, the FE BB below would be taken as body bytes of the cut block.
  ResetReceiver(session);
  EXPECT_EQ(session.receive.RxStage, RxHunting);
  Feed({0xFE, 0xBB});
  EXPECT_TRUE(session.send.ClearToSend);
}

// While a read step waits, a late duplicate of an earlier reply or a frame nobody asked for is
// logged and dropped: it would pass for the step's reply, and a name would land under a wrong slot.
TEST_F(ReceiverTest, WhileAReadStepWaitsOnlyTheReplyItAskedForIsTaken) {
  const struct {
    const char* what;
    ParamAddress awaited;
    ParamAddress frame;
    bool taken;
  } cases[] = {
      {"the channel block asked for", 0x0100, 0x0105, true},
      {"another channel's block", 0x0100, 0x0005, false},
      {"the system value asked for", 0x0903, 0x0903, true},
      {"another system value", 0x0903, 0x0906, false},
      {"a block while a name is awaited", PresetNameAddress, 0x0000, false},
      {"the name asked for", PresetNameAddress, PresetNameAddress, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    session.image = {};
    session.send = {};
    session.send.NameSlot = 1;
    // A read step waits for the awaited address; the last field is answered, which stays false
    // until its reply is taken.
    session.send.AwaitedReply = {true, c.awaited, false};
    session.send.TransferEvent = TransferEvent::Waiting;
    const Frame frame = BuildFrame(CmdRead, c.frame, Bytes{0x21, 0});
    Feed(Wire(frame));
    // A block is taken for the awaited channel (0x0105 answers 0x0100), and a system value only
    // for its exact address.
    EXPECT_EQ(session.send.TransferEvent, c.taken ? TransferEvent::DataFrame : TransferEvent::Waiting);
    EXPECT_EQ(session.send.AwaitedReply.answered, c.taken);
    const bool stored = c.frame == PresetNameAddress
                            ? !session.image.PresetNames[0].empty()
                            : session.image.DeviceTable[ChannelOf(c.frame)][SlotOf(c.frame)] != 0;
    EXPECT_EQ(stored, c.taken);
    if (!c.taken) {
      EXPECT_EQ(Log().back(),
                "stray reply dropped: " + AddressText(c.frame) + " while waiting for " + AddressText(c.awaited));
      continue;
    }
    // The same reply again, as from a request that went out twice.
    session.send.TransferEvent = TransferEvent::Waiting;
    session.image = {};
    Feed(Wire(frame));
    EXPECT_EQ(session.send.TransferEvent, TransferEvent::Waiting);
    EXPECT_EQ(session.image.DeviceTable[ChannelOf(c.frame)][SlotOf(c.frame)], 0);
    EXPECT_EQ(session.image.PresetNames[0], "");
    EXPECT_EQ(Log().back(),
              "duplicate reply dropped: " + AddressText(c.frame) + " while waiting for " + AddressText(c.awaited));
  }
}

// A read step waits for a data frame; a stray acknowledgement must not hide the reply that came
// before it, nor stop the step's time-out.
TEST_F(ReceiverTest, AcknowledgementLeavesAReadStepsReplyAlone) {
  session.send.AwaitedReply = {true, 0x0100, false};
  session.send.TransferEvent = TransferEvent::Waiting;
  // FE BB clears the way to send but leaves TransferEvent at Waiting, so the step keeps waiting
  // and its time-out keeps running.
  Feed({0xFE, 0xBB});
  EXPECT_EQ(session.send.TransferEvent, TransferEvent::Waiting);
  EXPECT_TRUE(session.send.ClearToSend);
  Feed(Concat(BlockFrame, {0xFE, 0xBB}));
  EXPECT_EQ(session.send.TransferEvent, TransferEvent::DataFrame);
}

TEST_F(ReceiverTest, DecodeFrameRefusesFragments) {
  // Six bytes lack the checksum that the length 04 calls for.
  DecodeFrame(session, Bytes{0xFC, 0xB1, 0x04, 0xA0, 0x09, 0x03});
  EXPECT_EQ(Log().back(), "frame too short: FC B1 04 A0 09 03");
  DecodeFrame(session, {});
  EXPECT_EQ(Log().back(), "frame too short: ");
}

TEST_F(ReceiverTest, HexDumpSeparatesUpperCasePairs) {
  EXPECT_EQ(HexDump(Bytes{}), "");
  EXPECT_EQ(HexDump(Bytes{0x0F}), "0F");
  EXPECT_EQ(HexDump(Bytes{0x00, 0xAB, 0xFF}), "00 AB FF");
}

}  // namespace
