// The byte stream side of the device: faults on demand, and junk in any chunking.

#include "virtual_device.h"

#include <gtest/gtest.h>

#include <random>

#include "device_test_util.h"

namespace {

// A read request for address 0x0940 with no values; the device answers it with a read frame
// carrying four bytes.
const Bytes IdentityRead = FrameBytes(CmdRead, 0x0940);

// With silentForMs left unset, the silence that starts at 100 ms still holds at 200 ms, so the
// write is neither answered nor applied.
TEST(VirtualDeviceFaults, SilenceFromAGivenTimeHearsAndSaysNothing) {
  VirtualDevice device;
  device.faults.silentAfterMs = 100;
  EXPECT_EQ(device.Feed(Hello, 99), Ack);
  EXPECT_TRUE(device.Feed(Hello, 100).empty());
  device.Feed(FrameBytes(CmdWrite, 0x0301, Values({7})), 200);
  EXPECT_NE(device.memory().rows[3][1], 7);
}

// The silence runs from 100 to 150 ms and each reply waits 30 ms, so a reply fed at 80 ms falls
// due at 110, inside it.
TEST(VirtualDeviceFaults, ASilenceThatEndsForgetsWhatWasHalfHeardAndUnsent) {
  VirtualDevice device;
  device.faults.silentAfterMs = 100;
  device.faults.silentForMs = 50;
  device.faults.replyDelayMs = 30;
  EXPECT_TRUE(device.Feed(Hello, 80).empty());                               // due at 110, inside the silence
  EXPECT_TRUE(device.Feed({Hello.begin(), Hello.begin() + 4}, 90).empty());  // half a request
  EXPECT_TRUE(device.TakeDue(120).empty());
  // The first four bytes arrived at 90 ms, before the silence, and were dropped when it began, so
  // these trailing bytes alone make no request.
  EXPECT_TRUE(device.Feed({Hello.begin() + 4, Hello.end()}, 160).empty());  // its rest, afterwards
  EXPECT_EQ(device.NextDueMs(), std::nullopt);
  device.Feed(Hello, 170);
  EXPECT_EQ(device.TakeDue(200), Ack);
}

// The panel sees a reply stop in the middle, as when the device is switched off while it answers.
TEST(VirtualDeviceFaults, CutAfterSoManyReplyBytesStopsMidFrameUntilTheSilenceEnds) {
  const Bytes identity = FrameBytes(CmdRead, 0x0940, {0x20, 0x24, 0x06, 0x01});
  VirtualDevice device;
  // The first two bytes are the Hello's acknowledgement, so the cut leaves five bytes of the
  // identity frame.
  device.faults.cutAfterBytes = 2 + 5;
  device.faults.silentForMs = 1000;
  EXPECT_EQ(device.Feed(Hello, 0), Ack);
  EXPECT_EQ(device.Feed(IdentityRead, 10), Bytes(identity.begin(), identity.begin() + 5));
  // The cut at 10 ms starts a 1000 ms silence, which still holds at 500 ms.
  EXPECT_TRUE(device.Feed(IdentityRead, 500).empty());
  EXPECT_EQ(device.Feed(IdentityRead, 1010), identity);  // the cut happens once
  EXPECT_EQ(device.Feed(IdentityRead, 1020), identity);
}

// With every second acknowledgement dropped, four writes give two acknowledgements, yet the last
// value, 4, is still stored.
TEST(VirtualDeviceFaults, DropsEveryNthAcknowledgementButAppliesTheWrite) {
  VirtualDevice device;
  device.faults.dropAckEvery = 2;
  Bytes all;
  for (int v = 1; v <= 4; ++v) {
    const Bytes out = device.Feed(FrameBytes(CmdWrite, 0x0301, Values({v})));
    all.insert(all.end(), out.begin(), out.end());
  }
  EXPECT_EQ(all, (Bytes{0xFE, 0xBB, 0xFE, 0xBB}));
  EXPECT_EQ(device.memory().rows[3][1], 4);
}

// The second reply frame keeps every byte but the last, which is changed.
TEST(VirtualDeviceFaults, CorruptsTheChecksumOfEveryNthReplyFrame) {
  VirtualDevice device;
  device.faults.corruptEvery = 2;
  const Bytes first = device.Feed(IdentityRead);
  const Bytes second = device.Feed(IdentityRead);
  EXPECT_EQ(first, FrameBytes(CmdRead, 0x0940, {0x20, 0x24, 0x06, 0x01}));
  ASSERT_EQ(second.size(), first.size());
  EXPECT_NE(second.back(), first.back());
  EXPECT_TRUE(std::equal(first.begin(), first.end() - 1, second.begin()));
  EXPECT_EQ(device.Feed(Hello), Ack);  // acknowledgements are not frames
}

// None of the 300 noise bytes is 0xFC or 0xFE, so the noise cannot be taken for the start of a
// frame or an acknowledgement.
TEST(VirtualDeviceFaults, SendsNoiseWithoutStartBytesBeforeEachReply) {
  VirtualDevice device;
  device.faults.noiseBytes = 300;
  const Bytes out = device.Feed(Hello);
  ASSERT_EQ(out.size(), 302u);
  EXPECT_EQ(Bytes(out.end() - 2, out.end()), Ack);
  for (std::size_t i = 0; i < 300; ++i) EXPECT_TRUE(out[i] != 0xFC && out[i] != 0xFE) << i;
}

// Each reply keeps the delay in force when it was fed: the read, fed at 5 ms with a 10 ms delay,
// would be due at 15 but waits behind the acknowledgement due at 50.
TEST(VirtualDeviceFaults, DelaysRepliesInOrder) {
  VirtualDevice device;
  device.faults.replyDelayMs = 50;
  EXPECT_TRUE(device.Feed(Hello, 0).empty());
  device.faults.replyDelayMs = 10;
  EXPECT_TRUE(device.Feed(IdentityRead, 5).empty());
  EXPECT_EQ(device.NextDueMs(), 50);
  EXPECT_TRUE(device.TakeDue(49).empty());
  Bytes expected = Ack;
  const Bytes identity = FrameBytes(CmdRead, 0x0940, {0x20, 0x24, 0x06, 0x01});
  expected.insert(expected.end(), identity.begin(), identity.end());
  EXPECT_EQ(device.TakeDue(50), expected);
  EXPECT_EQ(device.NextDueMs(), std::nullopt);
}

// Junk, bad headers, a frame with a wrong checksum, a short length and good frames, cut into
// random pieces: the replies are those of the good frames, whatever the cut.
TEST(VirtualDeviceStream, FindsTheGoodFramesInJunkInAnyChunking) {
  Bytes stream{0x00, 0xFC, 0x00, 0xFE, 0xBB, 0xFC, 0xB1, 0x02, 0xA7, 0xFC, 0xB1, 0x06, 0x55};
  Bytes bad = Hello;
  // Flipping the low bit of the last byte spoils the checksum, so this Hello gets no
  // acknowledgement.
  bad.back() ^= 1;
  for (const Bytes& part : {Hello, bad, IdentityRead, Bytes{0xFC, 0xFC, 0xB1}, Hello,
                            FrameBytes(CmdWrite, 0x0301, Values({42})), Bytes{0xFC, 0xB1, 0xFF}})
    stream.insert(stream.end(), part.begin(), part.end());

  VirtualDevice whole;
  // The whole stream, fed at once, gives an acknowledgement for the first Hello, the identity
  // frame, an acknowledgement for the second Hello and one for the write.
  const Bytes expected = whole.Feed(stream);
  Bytes want = Ack;
  const Bytes identity = FrameBytes(CmdRead, 0x0940, {0x20, 0x24, 0x06, 0x01});
  want.insert(want.end(), identity.begin(), identity.end());
  for (int i = 0; i < 2; ++i) want.insert(want.end(), Ack.begin(), Ack.end());
  EXPECT_EQ(expected, want);
  EXPECT_EQ(whole.memory().rows[3][1], 42);

  // The fixed seed makes every round's cuts repeatable.
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    VirtualDevice device;
    Bytes out;
    for (std::size_t at = 0; at < stream.size();) {
      // Pieces run from 0 to 8 bytes, so empty feeds and frames split at every offset are tried.
      const std::size_t n = std::min<std::size_t>(random() % 9, stream.size() - at);
      const Bytes reply = device.Feed({stream.data() + at, n});
      out.insert(out.end(), reply.begin(), reply.end());
      at += n;
    }
    ASSERT_EQ(out, expected) << "round " << round;
  }
}

}  // namespace
