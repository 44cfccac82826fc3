// The set request's element list as Apply builds it from the controls:
// golden lists of an access point and of a station as shown, which elements
// only the access-point models send, the encodings (padded texts, little-
// endian thresholds, addresses in both orders, hexadecimal keys), the
// longest list and the bound of the buffer.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "config/kq640/kq640_state.h"
#include "config/shared/element_list_writer.h"
#include "link/state/link_state.h"
#include "tests/config/kq640_window_fixture.h"
#include "tests/config/window_testing/element_list_bytes.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/controls/check_box.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/radio_group.h"
#include "vcl/testing/user_input.h"

namespace kq640test {
namespace {

using configtest::Bytes;
using configtest::Element;
using configtest::HasTag;
using configtest::Join;
using configtest::Padded;
using configtest::TagsOf;
using configtest::ValueOf;
using configtest::Zeros;

class SettingsListTest : public Kq640WindowTest {
 protected:
  // The list without its terminator; the terminator is checked.
  Bytes Build() { return configtest::BuildSettingsList(*window); }
};

TEST_F(SettingsListTest, AccessPointAsShown) {
  ShowDevice("KQ640+", AccessPointSettings());
  // The whole list is compared, so the order of the elements counts as well as their values.
  // Numbers differ in byte order: element 21 has the high byte first (0x0348 = 840), elements 129
  // and 130 the low byte first (0x092B = 2347, 0x092A = 2346). Element 67 has 4 slots of 6 bytes
  // and element 51 has 32, the unused ones filled with zeros. The keys, the WPA key and the new
  // password are missing because nothing was typed into them.
  const Bytes expected = Join({
      Element(17, Padded("Office-AP", 34)),
      Element(19, {1}),
      Element(20, Padded("office", 34)),
      Element(22, {6}),
      Element(23, {0}),
      Element(21, {0x00, 0x00, 0x03, 0x48}),
      Element(33, {3}),
      Element(34, {3}),
      Element(35, {0, 0, 0, 1}),
      Element(36, {2}),
      Element(81, {0}),
      Element(82, {192, 168, 1, 2}),
      Element(83, {255, 255, 255, 0}),
      Element(84, {192, 168, 1, 1}),
      Element(129, {0x2B, 0x09}),
      Element(130, {0x2A, 0x09}),
      Element(131, {100, 0}),
      Element(132, {3}),
      Element(133, {1}),
      Element(134, {1}),
      Element(18, {1}),
      Element(65, {1}),
      Element(67, Join({{0x00, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E}, Zeros(18)})),
      Element(50, {1}),
      Element(49, {2}),
      Element(51, Join({{0x00, 0x11, 0x22, 0x33, 0x44, 0x55},
                        {0x00, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE},
                        Zeros(180)})),
      Element(161, {1}),
      Element(162, {10, 1, 168, 192}),
      Element(163, Padded("public", 34)),
      Element(164, Padded("private", 34)),
  });
  EXPECT_EQ(Build(), expected);
}

TEST_F(SettingsListTest, StationAsShown) {
  ShowDevice("KQ640", StationSettings());
  // Much depends on other settings: DHCP is on, so no addresses follow element 81; there is no
  // security, so elements 34 to 36 are missing; and an infrastructure station sends no channel
  // (22). The rate (24) is sent here, with 255 as the code for Auto.
  const Bytes expected = Join({
      Element(17, Padded("Warehouse", 34)),
      Element(19, {1}),
      Element(20, Padded("office", 34)),
      Element(23, {0}),
      Element(24, {0, 0, 0, 0xFF}),
      Element(21, {0x00, 0x00, 0x03, 0x48}),
      Element(33, {1}),
      Element(81, {1}),
      Element(129, {0x2B, 0x09}),
      Element(130, {0x2A, 0x09}),
      Element(131, {100, 0}),
      Element(132, {1}),
      Element(133, {2}),
  });
  EXPECT_EQ(Build(), expected);
}

TEST_F(SettingsListTest, OnlyTheAccessPointModelsSendWirelessModeWdsAccessListAndSnmp) {
  const std::vector<uint16_t> apOnly = {18, 65, 67, 50, 49, 51, 161, 162, 163, 164};
  for (const char* model : {"KQ640+", "KQ640S+", "KQ640", "KQ640S"}) {
    // All four models get the same access-point record, so a difference between their lists can
    // only come from the model name.
    ShowDevice(model, AccessPointSettings());
    // Whatever the controls hold: the station models never send these.
    window->rgpWDSMode->SetItemIndex(2);
    window->rgpAccessControl->SetEnabled(true);
    window->ckbSNMP->SetChecked(true);
    window->cbxWirelessMode->SetEnabled(true);
    const Bytes list = Build();
    // The models that can be an access point are those whose name ends in '+'.
    const bool accessPoint = std::string(model).back() == '+';
    for (uint16_t tag : apOnly)
      EXPECT_EQ(HasTag(list, tag), accessPoint) << model << " tag " << tag;
  }
}

TEST_F(SettingsListTest, UnknownModelGetsTheTerminatorAlone) {
  ShowDevice("KQ640+", AccessPointSettings());
  // The model is changed after the controls were filled. They still hold a complete set of values,
  // so the empty list shows that the model name is looked at when the list is built. Build takes
  // off the terminator, which is why empty means the terminator alone.
  devlink::CurrentModel = "KQ642";
  EXPECT_TRUE(Build().empty());
}

TEST_F(SettingsListTest, LongestListOfAnAccessPointTakes666Bytes) {
  ShowDevice("KQ640+", AccessPointSettings());
  // Every conditional element at once: the radio and security controls are
  // opened by hand, as no single choice opens them all.
  window->cbxRate->SetEnabled(true);
  window->edtWPAPSK->SetEnabled(true);
  // 64 characters go into an element of 66 bytes, and each key below has 13 characters, which
  // fills its element to the last byte.
  window->edtWPAPSK->SetText(QString(64, 'A'));
  for (vcl::TEdit* key : {window->edtKey1, window->edtKey2, window->edtKey3, window->edtKey4}) {
    key->SetText("abcdefghijklm");
  }
  window->edtNewPassword->SetText(QString(32, 'p'));
  window->rgpWDSMode->SetItemIndex(2);
  window->ckbSNMP->SetChecked(true);
  std::array<uint8_t, 1024> buffer{};
  const std::optional<size_t> length = window->BuildSettingsList(buffer);
  ASSERT_TRUE(length.has_value());
  // The returned length leaves out the 2 bytes of the terminator. The 37 elements have 3 bytes
  // each in front of their value, 111 in all, and the values take 553: 664, and 666 with the
  // terminator. A new element or a longer field changes this sum.
  EXPECT_EQ(*length + 2, 666u);
  EXPECT_EQ(TagsOf(Bytes(buffer.begin(), buffer.begin() + 666)).size(), 37u);

  // A buffer one byte short refuses the list and is not written past.
  std::array<uint8_t, 700> guarded{};
  guarded.fill(0xAB);
  // The span covers 665 of the 700 bytes, so the 35 bytes behind it keep the fill value unless
  // something writes past the end.
  std::span<uint8_t> shortBuffer(guarded.data(), 665);
  EXPECT_FALSE(window->BuildSettingsList(shortBuffer).has_value());
  for (size_t i = 665; i < guarded.size(); ++i) ASSERT_EQ(guarded[i], 0xAB) << i;
  std::span<uint8_t> exactBuffer(guarded.data(), 666);
  EXPECT_EQ(window->BuildSettingsList(exactBuffer), length);
}

TEST_F(SettingsListTest, EssidAnyIsZerosExceptOnAdHoc) {
  ShowDevice("KQ640", StationSettings());
  window->edtESSID->SetText("any");
  EXPECT_EQ(ValueOf(Build(), 20), Zeros(34));
  // Item 1 is ad hoc. The ESSID is set again after the selection, so the result does not depend on
  // what the selection leaves in the edit.
  vcl::testing::UserSelect(window->cbxNetworkType, 1);
  window->edtESSID->SetText("any");
  const Bytes list = Build();
  EXPECT_EQ(ValueOf(list, 20), Padded("any", 34));
  EXPECT_EQ(ValueOf(list, 22), Bytes{6}) << "ad hoc sends its channel";
}

TEST_F(SettingsListTest, KeysOfStarsStayOutAndHexKeysGoOutAsBytes) {
  ShowDevice("KQ640+", AccessPointSettings());
  vcl::testing::UserSelect(window->cbxWepMode, 1);  // WEP40
  window->rgpKeyFormat->SetItemIndex(1);            // hexadecimal
  // Ten hexadecimal digits, in either case, become 5 bytes, and zeros fill the element up to 13.
  // Each key has its own element, 37 for the first to 40 for the fourth, so one typed key goes out
  // without the others.
  window->edtKey2->SetText("0A1b2C3d4E");
  const Bytes list = Build();
  EXPECT_FALSE(HasTag(list, 37)) << "a key left as stars is not sent";
  EXPECT_EQ(ValueOf(list, 38), Join({{0x0A, 0x1B, 0x2C, 0x3D, 0x4E}, Zeros(8)}));
  EXPECT_FALSE(HasTag(list, 39));
  EXPECT_FALSE(HasTag(list, 40));
  // The value runs against the item index: hexadecimal is item 1 and is sent as 0, while text is
  // item 0 and is sent as 1, as in the access-point list above.
  EXPECT_EQ(ValueOf(list, 35), (Bytes{0, 0, 0, 0}));
  EXPECT_EQ(ValueOf(list, 33), Bytes{2});

  window->rgpKeyFormat->SetItemIndex(0);
  window->edtKey1->SetText("abcde");
  EXPECT_EQ(ValueOf(Build(), 37), Padded("abcde", 13));
}

TEST_F(SettingsListTest, WpaPskAndNewPasswordArePaddedTexts) {
  ShowDevice("KQ640+", AccessPointSettings());
  vcl::testing::UserSelect(window->cbxWepMode, 3);
  EXPECT_FALSE(HasTag(Build(), 41)) << "the mask of stars is not sent";
  window->edtWPAPSK->SetText("my pass phrase");
  window->edtNewPassword->SetText("n3w");
  const Bytes list = Build();
  EXPECT_EQ(ValueOf(list, 41), Padded("my pass phrase", 66));
  // This tag does not fit into one byte. Tags are 16 bits wide, and code that keeps them in a byte
  // would mistake it for element 1.
  EXPECT_EQ(ValueOf(list, 0x1201), Padded("n3w", 34));
  EXPECT_FALSE(HasTag(list, 34)) << "no authentication with WPA-PSK";
  EXPECT_FALSE(HasTag(list, 35));
}

TEST_F(SettingsListTest, DhcpWithoutItemSends255AndNoAddresses) {
  devlink::DeviceSettingsRecord settings = AccessPointSettings();
  settings.dhcpClient = 7;
  ShowDevice("KQ640+", settings);
  // With no item selected the index is -1, whose low byte is 255. The stored 7 is not sent back
  // here, unlike the lists in ListsWithoutItemSendTheStoredValue. The addresses go out only when
  // DHCP is plainly off.
  window->rgpDHCP->SetItemIndex(-1);
  const Bytes list = Build();
  EXPECT_EQ(ValueOf(list, 81), Bytes{255});
  for (uint16_t tag : {82, 83, 84}) EXPECT_FALSE(HasTag(list, tag)) << tag;
}

TEST_F(SettingsListTest, ThresholdsLowByteFirstAndTrapServerLastPartFirst) {
  ShowDevice("KQ640+", AccessPointSettings());
  window->edtRTS->SetText("256");
  window->edtFrag->SetText("1000");
  window->edtBeacon->SetText("65535");
  window->edtDTIM->SetText("255");
  window->edtTrapServer->SetText("10.20.30.40");
  const Bytes list = Build();
  // 256 is 0x0100 and is sent as 00 01; 1000 is 0x03E8 and is sent as E8 03. The largest values,
  // 65535 and 255, fill their fields of two bytes and one byte.
  EXPECT_EQ(ValueOf(list, 129), (Bytes{0x00, 0x01}));
  EXPECT_EQ(ValueOf(list, 130), (Bytes{0xE8, 0x03}));
  EXPECT_EQ(ValueOf(list, 131), (Bytes{0xFF, 0xFF}));
  EXPECT_EQ(ValueOf(list, 132), Bytes{255});
  EXPECT_EQ(ValueOf(list, 162), (Bytes{40, 30, 20, 10}));
}

TEST_F(SettingsListTest, AccessListCarriesAtMost32Rows) {
  ShowDevice("KQ640+", AccessPointSettings());
  vcl::TListItems* rows = window->lvwAccessControl->Items();
  // Counting starts at the rows the device already filled in, so the list ends at 34 rows, two
  // more than fit. The last byte of each added address is its index i in hexadecimal.
  for (int i = rows->Count(); i < 34; ++i) {
    vcl::TListItem* row = rows->Add();
    row->SetCaption(QString::number(i + 1));
    row->SubItems()->Add(QString("02:00:00:00:00:%1").arg(i, 2, 16, QChar('0')));
  }
  const Bytes list = Build();
  EXPECT_EQ(ValueOf(list, 49), Bytes{32});
  const Bytes slots = ValueOf(list, 51).value_or(Bytes{});
  ASSERT_EQ(slots.size(), 192u);
  // The last slot holds the row with index 31 (0x1F), so the first 32 rows are kept in order and
  // the two after them are dropped.
  EXPECT_EQ(Bytes(slots.end() - 6, slots.end()), (Bytes{0x02, 0, 0, 0, 0, 0x1F}));
}

// A list that shows no item for a value outside its table sends the stored
// value back instead of one made from "no item".
TEST_F(SettingsListTest, ListsWithoutItemSendTheStoredValue) {
  devlink::DeviceSettingsRecord settings = AccessPointSettings();
  settings.country = 124;  // Canada offers channels 1 to 11
  settings.channel = 12;
  ShowDevice("KQ640+", settings);
  // Channel 12 is not in Canada's list, so this list loses its item by the stored value alone. The
  // three lists below are cleared by hand.
  ASSERT_EQ(window->cbxChannel->ItemIndex(), -1);
  window->cbxWirelessMode->SetItemIndex(-1);
  window->cbxMode->SetItemIndex(-1);
  window->rgpWEPKEY->SetItemIndex(-1);
  const Bytes list = Build();
  EXPECT_EQ(ValueOf(list, 22), Bytes{12});
  EXPECT_EQ(ValueOf(list, 18), Bytes{1});
  EXPECT_EQ(ValueOf(list, 23), Bytes{0});
  EXPECT_EQ(ValueOf(list, 36), Bytes{2});
}

TEST_F(SettingsListTest, TextLongerThanItsElementIsCutWithoutSplittingACharacter) {
  ShowDevice("KQ640+", AccessPointSettings());
  // In UTF-8 each "é" takes two bytes, so the text has 41 bytes. The single "a" shifts the pairs
  // to odd offsets: the 16th lies at 31 and 32, and the 17th would need 33 and 34, one byte past
  // the element.
  window->edtApName->SetText("a" + QString(20, QChar(0x00E9)));  // "a" and 20 x "é"
  const Bytes name = ValueOf(Build(), 17).value_or(Bytes{});
  ASSERT_EQ(name.size(), 34u);
  EXPECT_EQ(name[31], 0xC3);
  EXPECT_EQ(name[32], 0xA9);
  EXPECT_EQ(name[33], 0x00) << "the 17th é would not fit whole";
}

TEST(ElementListWriterTest, RefusesWhatDoesNotFitAndKeepsTheBound) {
  std::array<uint8_t, 8> buffer{};
  buffer.fill(0xAB);
  // The writer is given 7 of the 8 bytes, so the last one shows whether it writes past its span.
  config::ElementListWriter writer(std::span(buffer.data(), 7));
  writer.PutByte(1, 9);  // 4 bytes
  writer.PutByte(2, 9);  // would leave no room for the terminator
  EXPECT_EQ(writer.Position(), 4u);
  // A refusal sticks: after the first element the terminator would still fit, 4 + 2 bytes in 7,
  // but a list with an element missing must not pass as complete.
  EXPECT_FALSE(writer.Finish().has_value());
  EXPECT_EQ(buffer[7], 0xAB);

  // The exact fit: 4 bytes of element and 2 of terminator fill the span of 6. Finish returns 4,
  // the length without the terminator, which is two bytes of 0xFF.
  config::ElementListWriter fits(std::span(buffer.data(), 6));
  fits.PutByte(1, 9);
  EXPECT_EQ(fits.Finish(), std::optional<size_t>(4));
  EXPECT_EQ(buffer[4], 0xFF);
  EXPECT_EQ(buffer[5], 0xFF);
}

}  // namespace
}  // namespace kq640test
