#include "param_image.h"

#include <gtest/gtest.h>

#include <ostream>

// Found by the test framework next to BandLocation, so that a failed row says what it found.
static void PrintTo(const BandLocation& location, std::ostream* out) {
  *out << "band " << location.band << ", role " << location.role;
}

namespace {

class ParamImageTest : public ::testing::Test {
 protected:
  ParamImage image;
};

struct AddressCase {
  ParamAddress address;
  BandLocation expected;
};

TEST_F(ParamImageTest, LocateBandFindsBandAndRole) {
  const AddressCase cases[] = {
      {0x0005, {0, 1}},  {0x0032, {9, 1}},      {0x0035, {9, 4}},      {0x0003, NotAnEqSlot}, {0x0100, {15, 0}},
      {0x0200, {15, 0}}, {0x0405, NoGraphBand}, {0x0906, NoGraphBand}, {0x0A00, NoGraphBand}, {0x0610, {4, 0}},
      {0x061C, {0, 0}},  {0x0608, {3, 0}},      {0x060C, {3, 0}},      {0x0612, {4, 0}},      {0x0304, {3, 0}},
      {0x0305, {4, 0}},  {0x0510, {5, 0}},      {0x0710, {5, 0}},      {0x0810, {5, 0}},      {0x0104, {0, 0}},
      {0x0150, {15, 1}},  // past the last real band: the band number simply runs on
  };
  for (const auto& c : cases) EXPECT_EQ(LocateBand(c.address), c.expected) << std::hex << c.address;
}

TEST_F(ParamImageTest, ResolveQSlotFollowsTheBandType) {
  for (ParamAddress q : {0x0007, 0x0008}) {
    image.ViewTable[0][4] = 0;
    EXPECT_EQ(ResolveQSlot(image, q), 0x0007);
    image.ViewTable[0][4] = 2;
    EXPECT_EQ(ResolveQSlot(image, q), 0x0008);
  }
  EXPECT_EQ(ResolveQSlot(image, 0x0005), 0x0005);
  EXPECT_EQ(ResolveQSlot(image, 0x0906), 0x0906);
}

// Past the view row the band counting runs on, so slots 86 and above would look like Q fields of
// bands beyond the row; they resolve to themselves and read nothing outside the row.
TEST_F(ParamImageTest, ResolveQSlotLeavesAddressesPastTheViewRowAlone) {
  for (ParamAddress a : {0x0056, 0x0057, 0x0058, 0x00FD, 0x01FF, 0x08FE})
    EXPECT_EQ(ResolveQSlot(image, a), a) << std::hex << a;
}

TEST_F(ParamImageTest, BankSlotPlacesTheDiscoCopy) {
  struct Case {
    int channel, slot, bank, column;
  };
  const Case cases[] =
      {
          {0, 1, 1, 1},   {0, 2, 1, 54}, {0, 53, 1, 105},  {0, 53, 0, 53}, {5, 19, 1, 20},
          {5, 20, 1, 20}, {6, 0, 1, 1},  {7, 18, 1, 19},   {8, 17, 1, 18}, {8, 18, 1, 18},
          {1, 5, 1, 5},   {9, 5, 1, 5},  {0, 2, 0x100, 2},  // only the low byte selects the bank
      };
  for (const auto& c : cases)
    EXPECT_EQ(BankSlot(c.channel, c.slot, c.bank), c.column) << c.channel << "/" << c.slot << "/" << c.bank;
}

TEST_F(ParamImageTest, StoreValueWithMicBLandsInBothViewRowsAndDeviceRowTwo) {
  image.MicGroupB = 1;
  StoreValue(image, 0x0105, 200);
  EXPECT_EQ(image.ViewTable[1][5], 200);
  EXPECT_EQ(image.ViewTable[2][5], 200);
  EXPECT_EQ(image.DeviceTable[2][5], 200);
  EXPECT_EQ(image.DeviceTable[1][5], 0);
}

TEST_F(ParamImageTest, StoreValueUsesTheActiveBank) {
  image.ActiveBank = 1;
  StoreValue(image, 0x0010, 7);
  EXPECT_EQ(image.ViewTable[0][16], 7);
  EXPECT_EQ(image.DeviceTable[0][16 + 52], 7);
  EXPECT_EQ(image.DeviceTable[0][16], 0);
}

TEST_F(ParamImageTest, StoreValueOutsideTheTablesWritesNothing) {
  StoreValue(image, 0x0A60, 9);  // slot 96 is past the view row
  for (auto v : image.ViewTable[10]) EXPECT_EQ(v, 0);
  StoreValue(image, 0x0055, 9);  // view slot 85 exists; its Sing column is 85
  image.ActiveBank = 1;
  StoreValue(image, 0x0055, 10);  // its Disco column 137 lies past the device row
  EXPECT_EQ(image.ViewTable[0][85], 10);
  EXPECT_EQ(image.DeviceTable[0][85], 9);
  EXPECT_EQ(image.DeviceTable[1][24], 0);  // where a row overrun would have landed
}

TEST_F(ParamImageTest, RebuildViewShowsTheBankAndMicGroup) {
  image.DeviceTable[0][1] = 1;
  image.DeviceTable[0][54] = 11;
  image.DeviceTable[2][7] = 22;
  image.DeviceTable[1][7] = 33;
  image.DeviceTable[10][0] = 44;
  image.MicGroupB = 1;
  RebuildView(image, 1);
  EXPECT_EQ(image.ViewTable[0][1], 1);
  EXPECT_EQ(image.ViewTable[0][2], 11);
  EXPECT_EQ(image.ViewTable[1][7], 22);
  EXPECT_EQ(image.ViewTable[2][7], 22);
  EXPECT_EQ(image.ViewTable[10][0], 0);
}

TEST_F(ParamImageTest, GroupAndMicMapping) {
  EXPECT_EQ(EqGroupOfChannel(0x0702), 4);
  EXPECT_EQ(EqGroupOfChannel(0x0905), 0);
  EXPECT_EQ(EqGroupOfChannel(0x0602), 5);
  EXPECT_EQ(EqGroupOfChannel(0x0802), 6);
  EXPECT_EQ(MapMicGroup(image, 0x0105), 0x0105);
  EXPECT_EQ(MapMicGroup(image, 0x0205), 0x0205);
  image.MicGroupB = 1;
  EXPECT_EQ(MapMicGroup(image, 0x0105), 0x0205);
  EXPECT_EQ(MapMicGroup(image, 0x0205), 0x0205);
  image.MicGroupB = 2;  // only exactly 1 selects MIC B
  EXPECT_EQ(MapMicGroup(image, 0x0105), 0x0105);
}

}  // namespace
