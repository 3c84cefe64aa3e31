// Two device sessions in one process, each driving a virtual device of its own with other factory
// values, ticked in turn on their simulated clocks: connects, downloads, edits, a preset recall and a
// lost port on one of them interleave, and each device ends holding exactly its own changes while
// each session's image mirrors its own device.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "device_session.h"
#include "device_rig.h"
#include "held_changes.h"
#include "image_matches_device.h"
#include "link_clock.h"
#include "link_session.h"
#include "senders.h"
#include "system_addresses.h"
#include "virtual_device_port.h"

namespace {

constexpr int TwoSessionTickLimit = 20000;  // far more ticks than any step below needs

constexpr ParamAddress EchoLevel = 0x0301;
constexpr ParamAddress MainLevel = 0x0500;      // banked
constexpr ParamAddress MainBand1Gain = 0x0525;  // a field of Main's band 1
constexpr ParamAddress MusicBand0Gain = 0x0006;
constexpr int RecalledSlot = 1;

// The factory set with `mark` in the echo level, and in preset 1's echo level a value of its own,
// so that each device's values are told apart from the other's.
DeviceMemory MarkedMemory(std::int32_t mark, std::uint8_t identity) {
  DeviceMemory memory = FactoryMemory();
  memory.rows[3][1] = mark;
  memory.presets[RecalledSlot].rows[3][1] = mark + 5;
  memory.identity = {0x20, 0x24, 0x06, identity};
  return memory;
}

// One device and its session, with what this test asks of them.
struct Rig : DeviceRig {
  using DeviceRig::DeviceRig;
  bool Settled() const { return LinkSettled(session); }
  // The adapter is pulled out: the port closes itself.
  void Unplug() {
    port.unplugged = true;
    port.Close();
    port.onLost();
  }
  void ExpectImageIsDevice() const { ::ExpectImageIsDevice(session.image, device.memory()); }
};

class TwoSessionsTest : public ::testing::Test {
 protected:
  // Ticks the two sessions in turn until done() holds; false if it never does.
  template <typename Done>
  bool RunUntil(Done done) {
    for (int i = 0; i < TwoSessionTickLimit; ++i) {
      a.Tick();
      b.Tick();
      if (done()) return true;
    }
    return false;
  }
  bool BothSettled() const { return a.Settled() && b.Settled(); }

  Rig a{MarkedMemory(11, 0x0A)};
  Rig b{MarkedMemory(22, 0x0B)};
};

TEST_F(TwoSessionsTest, EachSessionDrivesItsOwnDeviceAlone) {
  // Both connect at once: the scans and the downloads run side by side.
  LinkConnect(a.session);
  LinkConnect(b.session);
  ASSERT_TRUE(RunUntil([this] { return BothSettled(); }));
  a.ExpectImageIsDevice();
  b.ExpectImageIsDevice();
  EXPECT_EQ(a.session.image.DeviceTable[3][1], 11);
  EXPECT_EQ(b.session.image.DeviceTable[3][1], 22);
  EXPECT_EQ(a.session.texts.DeviceIDLabel, "2024060A");
  EXPECT_EQ(b.session.texts.DeviceIDLabel, "2024060B");

  // One recalls a preset while the other is edited: the reload reads its own device only.
  WriteParam(a.session, PresetRecallAddress, RecalledSlot);
  WriteParam(b.session, MainLevel, 32);
  WriteEqField(b.session, MusicBand0Gain, 151);
  EXPECT_EQ(a.session.Phase(), SessionPhase::Recalling);
  EXPECT_EQ(b.session.Phase(), SessionPhase::Connected);
  ASSERT_TRUE(RunUntil([this] { return BothSettled(); }));
  EXPECT_EQ(a.session.image.DeviceTable[3][1], 16) << "preset 1 of the first device";
  EXPECT_EQ(b.session.image.DeviceTable[3][1], 22);

  // The second device's adapter is pulled: its session waits for it and holds the change made
  // meanwhile, while the first goes on sending its edits.
  b.Unplug();
  EXPECT_EQ(b.session.Phase(), SessionPhase::WaitingForLostPort);
  WriteParam(b.session, EchoLevel, 45);
  WriteParam(a.session, MainLevel, 31);
  WriteEqField(a.session, MainBand1Gain, 61);
  ASSERT_TRUE(RunUntil([this] { return a.Settled(); }));
  EXPECT_EQ(b.session.Phase(), SessionPhase::WaitingForLostPort);
  EXPECT_EQ(HeldChangeCount(b.session), 1);
  EXPECT_EQ(HeldChangeCount(a.session), 0);

  // Plugged in again: the second session downloads and sends what it held.
  b.port.unplugged = false;
  ASSERT_TRUE(RunUntil([this] { return BothSettled(); }));

  EXPECT_EQ(a.Held(MainLevel), 31);
  EXPECT_EQ(a.Held(MainBand1Gain), 61);
  EXPECT_EQ(a.Held(EchoLevel), 16);
  EXPECT_EQ(b.Held(MainLevel), 32);
  EXPECT_EQ(b.Held(MusicBand0Gain), 151);
  EXPECT_EQ(b.Held(EchoLevel), 45);
  EXPECT_NE(a.Held(MusicBand0Gain), 151);
  EXPECT_NE(b.Held(MainBand1Gain), 61);
  a.ExpectImageIsDevice();
  b.ExpectImageIsDevice();
  // Each session's log tells its own story.
  const auto lostLine = [](const std::string& line) { return line.starts_with("link lost"); };
  EXPECT_TRUE(std::any_of(b.session.log.lines.begin(), b.session.log.lines.end(), lostLine));
  EXPECT_FALSE(std::any_of(a.session.log.lines.begin(), a.session.log.lines.end(), lostLine));
}

}  // namespace
