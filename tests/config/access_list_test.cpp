// The access-control list's check of WDS peers and the WEP keys made from a
// pass phrase (the list editor both windows share is checked in
// tests/config_windows).
#include "tests/config/window_testing/access_list_test.h"

#include <string>

#include "config/kq640/kq640_state.h"
#include "shell/message_form.h"
#include "shell/message_table.h"
#include "tests/config/kq640_window_fixture.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/label.h"
#include "vcl/controls/radio_group.h"
#include "vcl/testing/user_input.h"

namespace kq640test {
namespace {

using Window = config::TfmKQ640Plus;

using AccessListTest = configtest::AccessListTest<Kq640WindowTest>;

// What the other window's list does alike is checked for both in
// tests/config_windows; a WDS peer is this window's own.
TEST_F(AccessListTest, AWdsPeerCannotBeDeniedButCanBeAllowed) {
  // The peer has to be in its field before the address is added, because the list checks the new
  // entry against it.
  window->rgpWDSMode->SetItemIndex(2);
  window->EdtWDSMac2->SetText("00:0A:0B:0C:0D:0F");
  window->rgpAccessControl->SetItemIndex(2);
  // Add returns the text of the message shown, and an empty string when there was none. Item 2
  // denies the listed addresses and item 1 allows them, so the same address is refused here and
  // accepted below.
  EXPECT_EQ(Add("00:0A:0B:0C:0D:0F"), Text("MSG_WDSAC"));
  window->rgpAccessControl->SetItemIndex(1);
  EXPECT_EQ(Add("00:0A:0B:0C:0D:0F"), "");
  EXPECT_EQ(Rows().size(), 3);
}

// Each test starts from the stored settings of an access point, with WEP128 selected, on the page
// that holds the key fields.
class WepKeyGenerationTest : public Kq640WindowTest {
 protected:
  void SetUp() override {
    Kq640WindowTest::SetUp();
    ShowDevice("KQ640+", AccessPointSettings());
    SelectNode(4);  // Encryption
  }
  QStringList Keys() const {
    return {window->edtKey1->Text(), window->edtKey2->Text(), window->edtKey3->Text(),
            window->edtKey4->Text()};
  }
  // Goes through the button's click as a user would, so the handler's checks and its effects on
  // the other controls take part.
  void Generate(const QString& passphrase) {
    window->edtPassphrase->SetText(passphrase);
    vcl::testing::UserClick(window->btnGenerate);
  }
};

TEST_F(WepKeyGenerationTest, Wep40GivesFourHexadecimalKeys) {
  vcl::testing::UserSelect(window->cbxWepMode, 1);
  // Set to something other than the first key, so that a generation that reset the default key
  // would be noticed.
  window->rgpWEPKEY->SetItemIndex(2);
  // Selecting the mode may already have marked the window; cleared here, so the last check sees
  // only the effect of Generate.
  window->bbnApply->SetEnabled(false);
  Generate("test");
  // A WEP40 key has 5 bytes and so 10 hexadecimal digits. The key format must follow to item 1,
  // hexadecimal, for the fields to hold them.
  EXPECT_EQ(Keys(), (QStringList{"1B9DDA483D", "941E4148D0", "91B3CDF063", "E38D0086C9"}));
  EXPECT_EQ(window->rgpKeyFormat->ItemIndex(), 1);
  EXPECT_EQ(window->edtPassphrase->Text(), "");
  EXPECT_EQ(window->rgpWEPKEY->ItemIndex(), 2) << "the default key stays";
  EXPECT_TRUE(window->bbnApply->Enabled());
}

TEST_F(WepKeyGenerationTest, Wep128GivesFourEqualKeys) {
  ASSERT_EQ(window->cbxWepMode->ItemIndex(), 2);
  Generate("abcdabcd");
  // For WEP128 one key of 13 bytes, or 26 digits, is made and put into the four fields alike.
  EXPECT_EQ(Keys(), QStringList(4, "386F81FD57366030AE7EA0392A"));
  EXPECT_EQ(window->edtKey1->MaxLength(), 26);
}

// After the prefix 0x each pair of digits is one byte: 74 65 73 74 spell the word used in the
// WEP40 test, so the first key must be the same.
TEST_F(WepKeyGenerationTest, HexadecimalPassPhraseGivesTheKeysOfItsBytes) {
  vcl::testing::UserSelect(window->cbxWepMode, 1);
  Generate("0x74657374");  // "test"
  EXPECT_EQ(Keys().first(), "1B9DDA483D");
}

TEST_F(WepKeyGenerationTest, PassPhrasesThatGiveNoKeysChangeNothing) {
  Generate("test");
  const QStringList made = Keys();
  // Changing the format refills the key fields, so the reference is taken afterwards and must
  // differ from the generated keys. Otherwise an unwanted generation could go unseen.
  window->rgpKeyFormat->SetItemIndex(0);
  const QStringList before = Keys();
  ASSERT_NE(before, made);
  window->bbnApply->SetEnabled(false);
  // An empty phrase, digits that are not hexadecimal and a prefix without digits. The phrase stays
  // in its field, while a successful generation empties it.
  for (const char* passphrase : {"", "0xZZ", "0x"}) {
    Generate(passphrase);
    EXPECT_EQ(Keys(), before) << passphrase;
    EXPECT_EQ(window->rgpKeyFormat->ItemIndex(), 0) << passphrase;
    EXPECT_EQ(window->edtPassphrase->Text(), passphrase);
  }
  EXPECT_FALSE(window->bbnApply->Enabled());
}

}  // namespace
}  // namespace kq640test
