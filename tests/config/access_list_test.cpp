// The access-control list editor (Add with its checks, Enter as Add,
// Delete with renumbering) and the WEP keys made from a pass phrase.
#include <functional>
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

// The store's list holds 00:11:22:33:44:55 and 00:AA:BB:CC:DD:EE; the
// access control allows it; the device is 02:4B:51:00:00:02.
class AccessListTest : public Kq640WindowTest {
 protected:
  void SetUp() override {
    Kq640WindowTest::SetUp();
    ShowDevice("KQ640+", AccessPointSettings());
    SelectNode(6);  // Access Control
  }
  QStringList Rows() const {
    QStringList rows;
    vcl::TListItems* items = window->lvwAccessControl->Items();
    for (int i = 0; i < items->Count(); ++i) {
      rows << items->Item(i)->Caption() + " " + items->Item(i)->SubItems()->Strings(0);
    }
    return rows;
  }
  // Types the text into the empty address field, presses Add and returns the
  // message shown ("" for none).
  QString Add(const QString& text) {
    window->metMac->SetText(QString());
    vcl::testing::UserType(window->metMac, text);
    QString shown;
    script.Then([&shown](vcl::TForm& form) {
      shown = shell::MessageForm->Label1->Caption();
      form.SetModalResult(shell::kMessageOk);
    });
    vcl::testing::UserClick(window->btnAddMAC);
    return shown;
  }
  void AddRows(int count) {
    vcl::TListItems* items = window->lvwAccessControl->Items();
    for (int i = 0; i < count; ++i) {
      vcl::TListItem* row = items->Add();
      row->SetCaption(QString::number(items->Count()));
      row->SubItems()->Add(QString("02:00:00:00:01:%1").arg(i, 2, 16, QChar('0')).toUpper());
    }
  }
};

TEST_F(AccessListTest, AddAppendsANumberedRowAndMarksTheWindow) {
  ASSERT_FALSE(window->bbnApply->Enabled());
  EXPECT_EQ(Add("00:11:22:33:44:66"), "");
  EXPECT_EQ(Rows(),
            (QStringList{"1 00:11:22:33:44:55", "2 00:AA:BB:CC:DD:EE", "3 00:11:22:33:44:66"}));
  EXPECT_TRUE(window->bbnApply->Enabled());
}

struct RefusalCase {
  const char* name;
  const char* typed;
  const char* messageKey;
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
  *out << c.name;
}

const RefusalCase kRefusals[] = {
    {"Empty", "", "MSG_XACCESS"},
    {"Short", "00:11:22", "MSG_XACCESS"},
    {"NoColons", "001122334455", "MSG_XACCESS"},
    {"AllZero", "00:00:00:00:00:00", "MSG_XACCESS"},
    {"TheDeviceItself", "02:4b:51:00:00:02", "MSG_MACITSELF"},
    {"Multicast", "01:00:5E:00:00:01", "MSG_MACMULTICAST"},
    {"Broadcast", "ff:ff:ff:ff:ff:ff", "MSG_MACBROADCAST"},
    // Typed in lower case, it arrives in upper case and matches the row the
    // device reported.
    {"AlreadyListed", "00:aa:bb:cc:dd:ee", "MSG_XMACREPEAT"},
};

class AccessListRefusalTest : public AccessListTest,
                              public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(AccessListRefusalTest, ShowsItsMessageAndKeepsTheList) {
  const QStringList before = Rows();
  EXPECT_EQ(Add(GetParam().typed), Text(GetParam().messageKey));
  EXPECT_EQ(Rows(), before);
  EXPECT_EQ(window->ActiveControl(), window->metMac);
  EXPECT_EQ(window->metMac->Text(), QString(GetParam().typed).toUpper()) << "the text stays";
  EXPECT_FALSE(window->bbnApply->Enabled());
}

INSTANTIATE_TEST_SUITE_P(Addresses, AccessListRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccessListTest, AWdsPeerCannotBeDeniedButCanBeAllowed) {
  window->rgpWDSMode->SetItemIndex(2);
  window->EdtWDSMac2->SetText("00:0A:0B:0C:0D:0F");
  window->rgpAccessControl->SetItemIndex(2);
  EXPECT_EQ(Add("00:0A:0B:0C:0D:0F"), Text("MSG_WDSAC"));
  window->rgpAccessControl->SetItemIndex(1);
  EXPECT_EQ(Add("00:0A:0B:0C:0D:0F"), "");
  EXPECT_EQ(Rows().size(), 3);
}

TEST_F(AccessListTest, The33rdAddIsRefusedBeforeTheTextIsLookedAt) {
  AddRows(30);
  EXPECT_EQ(Add(""), Text("MSG_XFACCESS"));
  EXPECT_EQ(Rows().size(), 32);
  window->lvwAccessControl->Items()->Delete(31);
  EXPECT_EQ(Add("00:11:22:33:44:77"), "") << "the 32nd is taken";
  EXPECT_EQ(Rows().size(), 32);
}

TEST_F(AccessListTest, EnterInTheAddressFieldAdds) {
  vcl::testing::UserType(window->metMac, "00:11:22:33:44:99");
  vcl::testing::UserKey(window->metMac, Qt::Key_Return);
  EXPECT_EQ(Rows().size(), 3);
  EXPECT_EQ(Rows().last(), "3 00:11:22:33:44:99");
}

TEST_F(AccessListTest, DeleteRemovesTheSelectedRowAndNumbersTheRestAgain) {
  AddRows(2);
  window->bbnApply->SetEnabled(false);
  vcl::testing::UserClick(window->btnDeleteMAC);
  EXPECT_EQ(Rows().size(), 4) << "no row selected: nothing happens";
  EXPECT_FALSE(window->bbnApply->Enabled());

  vcl::testing::UserSelectRow(window->lvwAccessControl, 1);
  vcl::testing::UserClick(window->btnDeleteMAC);
  EXPECT_EQ(Rows(),
            (QStringList{"1 00:11:22:33:44:55", "2 02:00:00:00:01:00", "3 02:00:00:00:01:01"}));
  EXPECT_TRUE(window->bbnApply->Enabled());
}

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
  void Generate(const QString& passphrase) {
    window->edtPassphrase->SetText(passphrase);
    vcl::testing::UserClick(window->btnGenerate);
  }
};

TEST_F(WepKeyGenerationTest, Wep40GivesFourHexadecimalKeys) {
  vcl::testing::UserSelect(window->cbxWepMode, 1);
  window->rgpWEPKEY->SetItemIndex(2);
  window->bbnApply->SetEnabled(false);
  Generate("test");
  EXPECT_EQ(Keys(), (QStringList{"1B9DDA483D", "941E4148D0", "91B3CDF063", "E38D0086C9"}));
  EXPECT_EQ(window->rgpKeyFormat->ItemIndex(), 1);
  EXPECT_EQ(window->edtPassphrase->Text(), "");
  EXPECT_EQ(window->rgpWEPKEY->ItemIndex(), 2) << "the default key stays";
  EXPECT_TRUE(window->bbnApply->Enabled());
}

TEST_F(WepKeyGenerationTest, Wep128GivesFourEqualKeys) {
  ASSERT_EQ(window->cbxWepMode->ItemIndex(), 2);
  Generate("abcdabcd");
  EXPECT_EQ(Keys(), QStringList(4, "386F81FD57366030AE7EA0392A"));
  EXPECT_EQ(window->edtKey1->MaxLength(), 26);
}

TEST_F(WepKeyGenerationTest, HexadecimalPassPhraseGivesTheKeysOfItsBytes) {
  vcl::testing::UserSelect(window->cbxWepMode, 1);
  Generate("0x74657374");  // "test"
  EXPECT_EQ(Keys().first(), "1B9DDA483D");
}

TEST_F(WepKeyGenerationTest, PassPhrasesThatGiveNoKeysChangeNothing) {
  Generate("test");
  const QStringList made = Keys();
  window->rgpKeyFormat->SetItemIndex(0);
  const QStringList before = Keys();
  ASSERT_NE(before, made);
  window->bbnApply->SetEnabled(false);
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
