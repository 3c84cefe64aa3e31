/*
 * Tests the Qt link driver, a non-widget QObject that acts as host of its own device session. The
 * driver owns the session's port, keeps three timers found by object name, and passes link events
 * to an attached window. The fixture builds a fresh driver for each test and points the session's
 * dialogs at a ScriptedDialogs recorder, so prompts are recorded rather than shown. It also hands
 * the driver a LinkStatusDialog. The tests cover the timer intervals, timers that run one at a
 * time, a port scan that fails and reports its reasons, and attaching and losing a window.
 */
#include "link_driver.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

#include "com_port.h"
#include "dialogs.h"
#include "link_session.h"
#include "link_texts.h"
#include "param_image.h"
#include "scripted_dialogs.h"
#include "send_state.h"
#include "link_status_dialog.h"

namespace {

class LinkDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<LinkDriver>();
    // Prompts raised through the session land in shown, where the tests read their caption and
    // text.
    form->Session().dialogs = &shown;
    status = std::make_unique<LinkStatusDialog>(form->Session());
    form->SetStatusDialog(status.get());
  }

  // The timers are looked up by object name, so the test needs no accessor on the driver.
  QTimer* Timer(const char* name) { return form->findChild<QTimer*>(name); }

  ScriptedDialogs shown;
  std::unique_ptr<LinkDriver> form;
  std::unique_ptr<LinkStatusDialog> status;
};

// The driver is a plain object, not a window: nothing of it can be shown.
TEST_F(LinkDriverTest, IsItsSessionsHostWithItsOwnPort) {
  EXPECT_EQ(form->Session().host, form.get());
  EXPECT_EQ(form->Session().port, &form->Port());
  EXPECT_EQ(form->objectName(), QString("LinkDriver"));
  EXPECT_FALSE(form->isWidgetType());
}

TEST_F(LinkDriverTest, SessionSwitchesTheNamedTimers) {
  const struct {
    const char* name;
    LinkTimer timer;
    int interval;
  } timers[] = {
      {"Timer1", LinkTimer::Scan, 1000}, {"Timer2", LinkTimer::Stepper, 100}, {"HoldTimer", LinkTimer::Hold, 20}};
  for (const auto& t : timers) {
    QTimer* timer = Timer(t.name);
    ASSERT_NE(timer, nullptr) << t.name;
    EXPECT_EQ(timer->interval(), t.interval);
    // The supervision plans each interval after the tick before (it sleeps while idle).
    EXPECT_EQ(timer->isSingleShot(), t.timer == LinkTimer::Hold);
    EXPECT_FALSE(timer->isActive());
    form->SetTimer(t.timer, true);
    EXPECT_TRUE(timer->isActive()) << t.name;
    // Switching one timer on leaves the other two off.
    for (const auto& other : timers) {
      if (other.name != t.name) {
        EXPECT_FALSE(Timer(other.name)->isActive()) << other.name;
      }
    }
    form->SetTimer(t.timer, false);
    EXPECT_FALSE(timer->isActive()) << t.name;
  }
}

TEST_F(LinkDriverTest, ConnectOverUnopenablePortsFailsWithTheReasons) {
  form->SetFixedPorts({"/dev/dsp-panel-no-such-port"});
  EXPECT_EQ(form->ListPorts(), std::vector<std::string>{"/dev/dsp-panel-no-such-port"});

  LinkConnect(form->Session());
  EXPECT_TRUE(Timer("Timer1")->isActive());
  EXPECT_EQ(form->Session().link.ScanIndex, 0) << "the first port is tried from the event loop, not inside Connect";
  EXPECT_FALSE(status->isVisible()) << "the dialog waits to see whether the search is quick";
  // Only after ShowDelayPassed does the dialog appear, with the search text in its LinkLabel.
  status->ShowDelayPassed();
  EXPECT_TRUE(status->isVisible());
  EXPECT_EQ(status->findChild<QLabel*>("LinkLabel")->text(), QString("Equipment search..."));

  QCoreApplication::processEvents();  // the only port refuses, at once
  EXPECT_EQ(form->Session().link.ScanIndex, 1);
  OnScanTick(form->Session());  // past the end of the list
  OnScanTick(form->Session());  // reports the failure
  EXPECT_FALSE(Timer("Timer1")->isActive());
  EXPECT_FALSE(status->isVisible());
  EXPECT_EQ(status->findChild<QLabel*>("LinkLabel")->text(), QString("Device Disconnect"));
  // Exactly one prompt is shown, and its text joins "Connect Failure!" with each port and the
  // reason it could not be opened.
  ASSERT_EQ(shown.shown.size(), 1u);
  EXPECT_EQ(shown.shown[0].caption, "Prompt");
  EXPECT_EQ(shown.shown[0].text,
            "Connect Failure!\n/dev/dsp-panel-no-such-port: the device file "
            "/dev/dsp-panel-no-such-port does not exist");
}

// A main window stand-in that records what the link asks of it.
class RecordingWindow : public QObject, public LinkWindow {
 public:
  // The window keeps a reference to the session so ShowLinkTexts records the label as it stands at
  // the moment of the call.
  explicit RecordingWindow(const DeviceSession& shownSession) : session(shownSession) {}
  void SelectLinkButton(bool connect) override { calls.push_back(connect ? "Connect" : "Disconnect"); }
  void ImageReloaded() override { calls.push_back("ImageReloaded"); }
  void ShowMainWindow() override { calls.push_back("ShowMainWindow"); }
  void RebuildPresetList() override { calls.push_back("RebuildPresetList"); }
  void ShowLinkTexts() override { calls.push_back("ShowLinkTexts: " + session.texts.LinkLabel); }
  const DeviceSession& session;
  std::vector<std::string> calls;
};

TEST_F(LinkDriverTest, TheSessionReportsToTheWindowTheFormWasHanded) {
  RecordingWindow window(form->Session());
  form->SetLinkWindow(&window);
  EXPECT_EQ(AttachedLinkWindow(form->Session()), &window);
  LinkDisconnect(form->Session());
  // A disconnect selects the Disconnect button, then shows the texts with the label already
  // changed.
  EXPECT_EQ(window.calls, (std::vector<std::string>{"Disconnect", "ShowLinkTexts: 设备未连接"}));
  form->SetLinkWindow(nullptr);
  // Once the window is detached, the label change reaches no window, so calls stays at two.
  SetLinkLabel(form->Session(), "Unlink");
  EXPECT_EQ(window.calls.size(), 2u);
}

TEST_F(LinkDriverTest, AWindowThatGoesAwayIsDetachedFromTheLink) {
  auto window = std::make_unique<RecordingWindow>(form->Session());
  form->SetLinkWindow(window.get());
  // Destroying the window clears the driver's pointer, so the label change and the disconnect
  // below run with no window, yet the session's label is still updated.
  window.reset();
  EXPECT_EQ(form->Window(), nullptr);
  SetLinkLabel(form->Session(), "Unlink");  // reaches no window
  LinkDisconnect(form->Session());
  EXPECT_EQ(form->Session().texts.LinkLabel, "设备未连接");
}

}  // namespace
