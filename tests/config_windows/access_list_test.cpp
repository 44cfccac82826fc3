// The access-control list editor of both windows: Add with its checks,
// Enter as Add, the 32-row limit, Delete with renumbering.
#include "tests/config/window_testing/access_list_test.h"

#include <QStringList>
#include <initializer_list>
#include <string>

#include "link/state/link_state.h"
#include "tests/config_windows/both_windows.h"

namespace configtest {
namespace {

// The device's own address as a user types it, in lower case.
QString OwnAddressTyped() {
  // Each byte is padded to two digits, so 0x0A becomes "0a" and the text keeps the full length of
  // an address. Without the padding the entry could be refused as malformed before the comparison
  // with the device's own address is reached.
  QStringList parts;
  for (uint8_t byte : devlink::DeviceSettings.mac)
    parts << QString("%1").arg(byte, 2, 16, QChar('0'));
  return parts.join(':');
}

template <class Window>
class BothAccessListsTest : public AccessListTest<Window> {};

TYPED_TEST_SUITE(BothAccessListsTest, BothWindows, WindowName);

TYPED_TEST(BothAccessListsTest, AddAppendsANumberedRowAndMarksTheWindow) {
  // Apply has to be disabled at the start, or the check at the end would not show that Add enabled
  // it. The two rows ahead of the new one come from the device shown by the fixture.
  ASSERT_FALSE(this->window->bbnApply->Enabled());
  EXPECT_EQ(this->Add("00:11:22:33:44:66"), "");
  EXPECT_EQ(this->Rows(),
            (QStringList{"1 00:11:22:33:44:55", "2 00:AA:BB:CC:DD:EE", "3 00:11:22:33:44:66"}));
  EXPECT_TRUE(this->window->bbnApply->Enabled());
}

TYPED_TEST(BothAccessListsTest, RefusedAddressesShowTheirMessageAndKeepTheList) {
  auto* const window = this->window;
  struct Case {
    const char* name;
    QString typed;
    const char* messageKey;
  };
  // The broadcast address also has the multicast bit set in its first byte, so its own message
  // shows that the two are told apart. The all-zero address has a valid form but gets the same
  // message as malformed text.
  const Case cases[] = {
      {"empty", "", "MSG_XACCESS"},
      {"short", "00:11:22", "MSG_XACCESS"},
      {"no colons", "001122334455", "MSG_XACCESS"},
      {"all zero", "00:00:00:00:00:00", "MSG_XACCESS"},
      {"the device itself", OwnAddressTyped(), "MSG_MACITSELF"},
      {"multicast", "01:00:5E:00:00:01", "MSG_MACMULTICAST"},
      {"broadcast", "ff:ff:ff:ff:ff:ff", "MSG_MACBROADCAST"},
      // Typed in lower case, it arrives in upper case and matches the row the
      // device reported.
      {"already listed", "00:aa:bb:cc:dd:ee", "MSG_XMACREPEAT"},
  };
  const QStringList before = this->Rows();
  for (const Case& c : cases) {
    // Button and Enter key must refuse alike. A refusal changes neither the list nor Apply, so the
    // 16 runs can share one window without resetting it.
    for (const bool byEnter : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (byEnter ? ", by Enter" : ", by Add"));
      EXPECT_EQ(this->Add(c.typed, byEnter), this->Text(c.messageKey));
      EXPECT_EQ(this->Rows(), before);
      EXPECT_EQ(window->ActiveControl(), window->metMac);
      EXPECT_EQ(window->metMac->Text(), c.typed.toUpper()) << "the text stays";
      EXPECT_FALSE(window->bbnApply->Enabled());
    }
  }
}

TYPED_TEST(BothAccessListsTest, The33rdAddIsRefusedBeforeTheTextIsLookedAt) {
  // The two rows from the device and these 30 make 32. An empty text would normally bring
  // MSG_XACCESS, so getting MSG_XFACCESS shows that the row count is checked first.
  this->AddRows(30);
  EXPECT_EQ(this->Add(""), this->Text("MSG_XFACCESS"));
  EXPECT_EQ(this->Rows().size(), 32);
  // Index 31 is the last of the 32 rows. It is removed straight from the list and not through the
  // Delete button, which leaves 31 rows and room for exactly one more.
  this->window->lvwAccessControl->Items()->Delete(31);
  EXPECT_EQ(this->Add("00:11:22:33:44:77"), "") << "the 32nd is taken";
  EXPECT_EQ(this->Rows().size(), 32);
}

TYPED_TEST(BothAccessListsTest, EnterInTheAddressFieldAdds) {
  EXPECT_EQ(this->AddByEnter("00:11:22:33:44:99"), "");
  EXPECT_EQ(this->Rows().size(), 3);
  EXPECT_EQ(this->Rows().last(), "3 00:11:22:33:44:99");
}

TYPED_TEST(BothAccessListsTest, DeleteRemovesTheSelectedRowAndNumbersTheRestAgain) {
  auto* const window = this->window;
  this->AddRows(2);
  // Apply is switched off by hand after the rows are added, so that its state afterwards depends
  // on Delete alone: still off when no row is selected, on once a row is really removed.
  window->bbnApply->SetEnabled(false);
  vcl::testing::UserClick(window->btnDeleteMAC);
  EXPECT_EQ(this->Rows().size(), 4) << "no row selected: nothing happens";
  EXPECT_FALSE(window->bbnApply->Enabled());

  // Row 1 is the second one, 00:AA:BB:CC:DD:EE. When it goes, the rows numbered 3 and 4 become 2
  // and 3, so the numbers stay without a gap.
  vcl::testing::UserSelectRow(window->lvwAccessControl, 1);
  vcl::testing::UserClick(window->btnDeleteMAC);
  EXPECT_EQ(this->Rows(),
            (QStringList{"1 00:11:22:33:44:55", "2 02:00:00:00:01:00", "3 02:00:00:00:01:01"}));
  EXPECT_TRUE(window->bbnApply->Enabled());
}

}  // namespace
}  // namespace configtest
