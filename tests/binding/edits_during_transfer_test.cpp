// An edit made while a download runs is shown until the refresh that ends it puts the device's value
// back, also when the band's edit is then clicked (which applies its shown value again without
// sending it) after the download has read that channel.

#include <QTest>

#include "bmp_button.h"
#include "edit.h"
#include "window_device_fixture.h"

namespace {

class EditsDuringTransferTest : public WindowDeviceTest {
 protected:
  // Presses Connect again and runs the link until the download is under way.
  void StartDownload() {
    C<BmpButton>("LinkBtn")->Click();
    for (int tick = 0; tick < 5000 && session.texts.LinkLabel != "Linking..."; ++tick) TickLink(session, port, tick);
    ASSERT_EQ(session.texts.LinkLabel, "Linking...");
  }
  void ExpectImageIsTheDevices() {
    for (int c = 0; c < DeviceChannels; ++c) {
      SCOPED_TRACE(c);
      for (int k = 0; k < DeviceColumns; ++k) ASSERT_EQ(session.image.DeviceTable[c][k], Device()[c][k]) << k;
    }
  }
};

TEST_F(EditsDuringTransferTest, ABandEditClickedAfterItsChannelWasReadLeavesTheDevicesValue) {
  StartDownload();
  // The channels come first; the Music channel has been read well before the names are.
  for (int tick = 0; tick < 5000 && session.link.TransferStep < 10; ++tick) TickLink(session, port, tick);
  ASSERT_TRUE(session.StepperRuns());
  auto* frequency = C<Edit>("MusFreEdit1");
  const int onDevice = Device()[0][5];
  QTest::mouseClick(frequency, Qt::LeftButton);
  frequency->selectAll();
  QTest::keyClicks(frequency, onDevice == 204 ? QStringLiteral("2000") : QStringLiteral("1000"));
  QTest::keyClick(frequency, Qt::Key_Return);
  ASSERT_NE(session.image.ViewTable[0][5], onDevice);  // shown only
  QTest::mouseClick(frequency, Qt::LeftButton);
  RunUntilSettled();
  EXPECT_EQ(session.image.ViewTable[0][5], onDevice);
  ExpectImageIsTheDevices();
}

}  // namespace
