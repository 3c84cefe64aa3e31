#pragma once
// The real main window connected to the virtual device over an in-memory pair, in one thread on a
// simulated clock: the first show presses Connect and the fixture runs the link's timers until the
// download is done. Message boxes are answered by a script. A derived fixture may change the
// device's memory before it calls SetUp.

#include "device_session.h"
#include "fake_link_host.h"
#include "link_clock.h"
#include "link_texts.h"
#include "main_window.h"
#include "receiver.h"
#include "scripted_dialogs.h"
#include "send_state.h"
#include "virtual_device_port.h"

#include <gtest/gtest.h>

class WindowDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    session.dialogs = &shown;
    host.ports = {"ttyDSP0"};
    host.window = &form;
    session.host = &host;
    AttachReceiver(session, port);
    form.show();  // the first show presses Connect
    RunUntilSettled();
  }

  // Runs the link's timers until it is connected and nothing waits to be sent.
  void RunUntilSettled() {
    for (int tick = 0; tick < 20000; ++tick) {
      TickLink(session, port, tick);
      if (LinkSettled(session)) return;
    }
    FAIL() << "the link did not settle: " << session.texts.LinkLabel;
  }
  const DeviceRows& Device() const { return device.memory().rows; }
  template <class T>
  T* C(const char* name) {
    return form.Control<T>(name);
  }
  WindowState& State() { return form.State(); }

  ScriptedDialogs shown;
  FakeHost host;
  VirtualDevice device;
  VirtualDevicePort port{device};
  DeviceSession session;
  MainWindow form{session};
};
