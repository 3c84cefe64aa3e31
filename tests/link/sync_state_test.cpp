// The sync state read off the queues, the handshake and the running link.

#include <gtest/gtest.h>

#include <vector>

#include "device_session.h"
#include "frame.h"
#include "link_session.h"
#include "send_state.h"
#include "sync_state.h"

namespace {

// Each case sets the session phase, the link state, ClearToSend, the address of the frame in
// flight, both queue counts and the replaced-change bits, then checks both the summary and its
// text.
TEST(SyncState, ReadsTheQueuesTheHandshakeAndTheLink) {
  struct Case {
    const char* what;
    bool running;
    LinkState linkState;
    bool clear;
    // A keep-alive at 0x0930 awaiting its acknowledgement adds no change, while a parameter write
    // at 0x0500 does.
    ParamAddress inFlight;  // the address of the frame awaiting its acknowledgement
    int plain, band;
    int replaced;  // cells changed while a transfer ran
    SyncSummary want;
    const char* text;
    // clang-format off
  } cases[] = {
      {"idle and acknowledged", true, LinkState::Connected, true, 0x0500, 0, 0, 0, {SyncKind::OnDevice, 0}, "All changes on the device"},
      {"a write awaiting its acknowledgement", true, LinkState::Connected, false, 0x0500, 0, 0, 0, {SyncKind::Sending, 1}, "Sending 1 change\u2026"},
      {"a keep-alive awaiting its acknowledgement", true, LinkState::Connected, false, 0x0930, 0, 0, 0, {SyncKind::OnDevice, 0}, "All changes on the device"},
      {"writes waiting", true, LinkState::Connected, false, 0x0500, 2, 1, 0, {SyncKind::Sending, 4}, "Sending 4 changes\u2026"},
      {"writes waiting through a transfer", true, LinkState::NotReady, false, 0x0500, 2, 0, 0, {SyncKind::Sending, 2}, "Sending 2 changes\u2026"},
      {"link lost with writes unsent", false, LinkState::NotReady, false, 0x0500, 1, 2, 0, {SyncKind::NotOnDevice, 3}, "3 changes not on the device"},
      {"link lost with one write unsent", false, LinkState::NotReady, false, 0x0500, 1, 0, 0, {SyncKind::NotOnDevice, 1}, "1 change not on the device"},
      {"changes made during a transfer", true, LinkState::NotReady, false, 0x0500, 0, 0, 2, {SyncKind::NotOnDevice, 2}, "2 changes not on the device"},
      {"a change made during a transfer that then failed", false, LinkState::NotReady, false, 0x0500, 0, 0, 1, {SyncKind::NotOnDevice, 1}, "1 change not on the device"},
      {"never connected", false, LinkState::NotReady, false, 0x0500, 0, 0, 0, {SyncKind::NotConnected, 0}, "Not connected"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DeviceSession session;
    session.link.Phase = c.running ? SessionPhase::Connected : SessionPhase::Idle;
    session.send.LinkState = c.linkState;
    session.send.ClearToSend = c.clear;
    // Every case gives the in-flight frame the same two-byte payload; only its address differs.
    session.send.Unacknowledged = BuildFrame(CmdWrite, c.inFlight, std::vector<std::uint8_t>{1, 0});
    session.send.PlainQueue.count = c.plain;
    session.send.BandQueue.count = c.band;
    // Each set bit stands for one cell changed during a transfer, so setting cells 0 to replaced -
    // 1 counts exactly replaced changes.
    for (int cell = 0; cell < c.replaced; ++cell) session.send.ReplacedChanges.set(cell);
    // Worked counts: "writes waiting" gives 2 plain + 1 band + 1 in flight = 4, "writes waiting
    // through a transfer" gives only its 2 queued writes, and "link lost with writes unsent" gives
    // 1 + 2 = 3.
    EXPECT_EQ(SummariseSync(session), c.want);
    EXPECT_EQ(SyncText(SummariseSync(session)), c.text);
  }
}

}  // namespace
