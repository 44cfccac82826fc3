// The texts shown for stored settings.
#include "config/kq640/settings_text.h"

#include <gtest/gtest.h>

#include <cstring>

namespace config::kq640 {
namespace {

TEST(SettingsTextTest, StoredTextEndsAtTheFirstNulOrAtTheFieldsEnd) {
  char field[6] = {'a', 'b', '\0', 'c', 'd', 'e'};
  EXPECT_EQ(StoredText(field), "ab");
  // A device that fills the field leaves no NUL: the text stops at the field.
  char full[4] = {'w', 'x', 'y', 'z'};
  EXPECT_EQ(StoredText(full), "wxyz");
  char empty[3] = {};
  EXPECT_EQ(StoredText(empty), "");
}

TEST(SettingsTextTest, AddressesInStoredAndReversedOrder) {
  EXPECT_EQ(DottedText({192, 168, 1, 254}), "192.168.1.254");
  EXPECT_EQ(DottedText({0, 0, 0, 0}), "0.0.0.0");
  EXPECT_EQ(ReversedDottedText({10, 1, 168, 192}), "192.168.1.10");
}

TEST(SettingsTextTest, WdsPeerOfZerosIsEmpty) {
  EXPECT_EQ(WdsPeerText({0, 0, 0, 0, 0, 0}), "");
  EXPECT_EQ(WdsPeerText({0x00, 0x0a, 0xbc, 0, 0, 1}), "00:0A:BC:00:00:01");
}

TEST(SettingsTextTest, UtilityVersionWithAndWithoutTheFileTime) {
  std::tm time{};
  time.tm_year = 2024 - 1900;
  time.tm_mon = 2;
  time.tm_mday = 5;
  time.tm_hour = 9;
  time.tm_min = 7;
  time.tm_sec = 3;
  EXPECT_EQ(UtilityVersionText("2.0.15", time), "2.0.15 (Mar 5,2024 9:7:3)");
  EXPECT_EQ(UtilityVersionText("2.0.15", std::nullopt), "2.0.15");
  // The running test program is a file with a time.
  EXPECT_TRUE(OwnProgramFileTime().has_value());
}

}  // namespace
}  // namespace config::kq640
