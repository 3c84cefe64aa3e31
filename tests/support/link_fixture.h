#pragma once
// A fresh link for every test: a session of its own, and an open in-memory port that its senders
// write to and its receiver reads from.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "device_session.h"
#include "diagnostic_log.h"
#include "link_texts.h"
#include "memory_port.h"
#include "param_image.h"
#include "receiver.h"
#include "send_state.h"

using Bytes = std::vector<std::uint8_t>;

inline Bytes Concat(Bytes head, const Bytes& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

class LinkTest : public ::testing::Test {
 protected:
  // Also called again by a test to start a table's next row afresh: the session's state and the
  // port's traffic.
  void SetUp() override {
    session.image = {};
    session.send = {};
    session.receive = {};
    session.link = {};
    session.log = {};
    session.texts = {};
    session.options = {};
    port.writes.clear();
    Bytes unread(port.BytesAvailable());
    port.Read(unread.data(), unread.size());
    port.Open("COM1");
    AttachReceiver(session, port);
  }

  // Connected, idle and clear to send.
  void Connect() {
    session.send.LinkState = LinkState::Connected;
    session.send.ClearToSend = true;
  }
  void Acknowledge() { port.Feed({AckStart, AckOk}); }
  Bytes TakeWrites() {
    Bytes all;
    for (const auto& w : port.writes) all.insert(all.end(), w.begin(), w.end());
    port.writes.clear();
    return all;
  }
  static Bytes Wire(const Frame& frame) { return {frame.view().begin(), frame.view().end()}; }
  std::vector<std::string> Log() const { return {session.log.lines.begin(), session.log.lines.end()}; }

  MemoryPort port;
  DeviceSession session;
};
