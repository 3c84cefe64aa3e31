/*
 * Checks that SetLinkLabel and SetDeviceIDLabel store their texts in the session, that a colour
 * given once stays through later calls without one, and that the attached host counts each change.
 */
#include "link_texts.h"

#include <gtest/gtest.h>

#include "device_session.h"
#include "fake_link_host.h"

namespace {

TEST(LinkTextsTest, ChangesAreShownByTheAttachedWindowAndTheColourStaysUntilSet) {
  DeviceSession session;
  SetLinkLabel(session, "Loading...");  // no window attached: nothing to tell
  FakeHost host;
  session.host = &host;
  SetLinkLabel(session, "Unlink", 0xFF0000);
  SetLinkLabel(session, "Device is Connected");
  EXPECT_EQ(session.texts.LinkLabel, "Device is Connected");
  EXPECT_EQ(session.texts.LinkLabelColor, 0xFF0000u);
  SetDeviceIDLabel(session, "1234ABCD");
  EXPECT_EQ(session.texts.DeviceIDLabel, "1234ABCD");
  EXPECT_EQ(host.textChanges, 3);
}

}  // namespace
