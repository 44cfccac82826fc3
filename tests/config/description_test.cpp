// The KQ640 window as the program makes it, before it is shown: the stored
// description's components and their properties, the texts of the language
// file and the lists filled from the combo texts.
#include <QPixmap>
#include <initializer_list>
#include <vector>

#include "config/kq640/kq640_state.h"
#include "shell/combo_texts.h"
#include "tests/config/kq640_window_fixture.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/check_box.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/group_box.h"
#include "vcl/controls/label.h"
#include "vcl/controls/panel.h"
#include "vcl/controls/radio_group.h"
#include "vcl/controls/splitter.h"
#include "vcl/misc/image_list.h"
#include "vcl/misc/timer.h"

namespace kq640test {
namespace {

// The tests look at `window`, which the base fixture supplies, without showing it, changing it or
// talking to a device. Captions and list entries are compared with the texts looked up under the
// same keys through `Text`, so a reworded language file does not break them, while a control
// filled from the wrong key does. Edits are reached by their component name, which lets one table
// or list of names drive a whole loop.
class DescriptionTest : public Kq640WindowTest {
 protected:
  // Gives null both for a name the window does not own and for a component that is not an edit, so
  // a caller has to check the result before using it.
  vcl::TCustomEdit* Edit(const char* name) const {
    return dynamic_cast<vcl::TCustomEdit*>(window->FindComponent(QString::fromLatin1(name)));
  }
};

TEST_F(DescriptionTest, FormSizeBorderAndStartState) {
  EXPECT_EQ(window->Width(), 653);
  EXPECT_EQ(window->Height(), 550);
  EXPECT_EQ(window->BorderWidth(), 2);
  EXPECT_EQ(window->BorderStyle(), vcl::bsSizeable);
  EXPECT_EQ(window->Position(), vcl::poDesktopCenter);
  EXPECT_FALSE(window->Visible());
  // Loading is still 1 here, and Apply and Undo below are still disabled, although the combo lists
  // have already been filled.
  EXPECT_EQ(window->Loading, 1) << "the lists filled at creation mark nothing";
  EXPECT_EQ(window->SessionOpen, 0);
  EXPECT_EQ(window->CurrentTopPage, 0);
  // The hover offsets belong to the namespace, not to the window object, so their start values are
  // checked apart from the window's own members.
  EXPECT_EQ(config::kq640::HoverDx, 5);
  EXPECT_EQ(config::kq640::HoverDy, 5);
  EXPECT_FALSE(window->bbnApply->Enabled());
  EXPECT_FALSE(window->bbnUndo->Enabled());
  EXPECT_FALSE(window->bbnApply->HasGlyph());
  EXPECT_TRUE(window->bbnDefault->HasGlyph());
  EXPECT_FALSE(window->btnConnect->Enabled());
  EXPECT_FALSE(window->HeartTimer->Enabled());
  // The interval is already set while the timer is off. Intervals count in milliseconds, so
  // enabling the timer is enough to get one tick a second.
  EXPECT_EQ(window->HeartTimer->Interval(), 1000);
}

TEST_F(DescriptionTest, FieldLimitsCaseMasksAndPasswords) {
  struct Limit {
    const char* name;
    int maxLength;
  };
  // A limit of 0 means no limit in the VCL, so EdtWDSMac1 and EdtWDSMac4 take text of any length
  // while the two fields between them stop at 17. The table also proves that its names exist,
  // which the two loops after it depend on.
  const Limit limits[] = {
      {"edtApName", 32},   {"edtESSID", 32},       {"edtWPAPSK", 64},     {"edtPassphrase", 28},
      {"edtKey1", 26},     {"edtKey4", 26},        {"EdtWDSMac1", 0},     {"EdtWDSMac2", 17},
      {"EdtWDSMac3", 17},  {"EdtWDSMac4", 0},      {"metMac", 17},        {"edtTrapServer", 15},
      {"edtReadOnly", 32}, {"edtReadWrite", 32},   {"edtRTS", 4},         {"edtFrag", 4},
      {"edtDTIM", 3},      {"edtBeacon", 5},       {"edtDNSAddress", 15}, {"metIpAddress1", 15},
      {"metGateway2", 15}, {"edtNewPassword", 32}, {"edtConfirm", 32},
  };
  for (const Limit& limit : limits) {
    vcl::TCustomEdit* edit = Edit(limit.name);
    // Leaves the test at the first missing field. The upper-case and password loops below use
    // their edits unchecked, which works because each of their names has passed here.
    ASSERT_NE(edit, nullptr) << limit.name;
    EXPECT_EQ(edit->MaxLength(), limit.maxLength) << limit.name;
  }
  for (const char* name : {"EdtWDSMac1", "EdtWDSMac2", "EdtWDSMac3", "EdtWDSMac4", "metMac"}) {
    EXPECT_EQ(Edit(name)->CharCase(), vcl::ecUpperCase) << name;
  }
  for (const char* name : {"edtNewPassword", "edtConfirm"}) {
    EXPECT_EQ(Edit(name)->PasswordChar(), u'*') << name;
  }
  for (const char* name : {"edtTrapServer", "edtDNSAddress", "metIpAddress1", "metSubnetMask1",
                           "metGateway1", "metIpAddress2", "metSubnetMask2", "metGateway2"}) {
    // The edit mask belongs to TMaskEdit, hence the narrower cast. It has a null check of its own
    // because some of these names, such as metSubnetMask1, are not in the table above.
    auto* masked = dynamic_cast<vcl::TMaskEdit*>(Edit(name));
    ASSERT_NE(masked, nullptr) << name;
    // The part before the first semicolon allows up to three digits in each group, 15 characters
    // with the dots, which agrees with the limit of 15 in the table. The 1 keeps the dots in the
    // text, and the final blank is shown for a position not yet filled.
    EXPECT_EQ(masked->EditMask(), "999.999.999.999;1; ") << name;
  }
  // The current-address fields are read-only looks.
  for (vcl::TMaskEdit* current :
       {window->metIpAddress1, window->metSubnetMask1, window->metGateway1}) {
    // Being disabled keeps the user from typing into them. The tab stop is a separate property and
    // is checked separately.
    EXPECT_FALSE(current->Enabled());
    EXPECT_FALSE(current->TabStop());
  }
}

TEST_F(DescriptionTest, HiddenPartsAndTheLogoutButtons) {
  // The list names its element type because it mixes labels, panels and other controls, and a
  // plain braced list of different pointer types would not compile.
  for (vcl::TControl* hidden : std::initializer_list<vcl::TControl*>{
           window->lblWebVer, window->lblWebVerText, window->cbxMacClone, window->bbnStatusRefresh,
           window->labHiddenAP, window->pnlConfBGHiddenAP, window->labConfSDHiddenAP,
           window->labAnyIP, window->pnlConfBGAnyip, window->lblConfSDAnyip,
           window->lblStatEthOutPkt, window->lblEthInPkt, window->lblStatEthInPkt,
           window->lblEthOutPkt}) {
    EXPECT_FALSE(hidden->Visible()) << hidden->Name().toStdString();
  }
  // Default makes Enter press the OK button, and Cancel makes Escape press the Cancel button.
  EXPECT_TRUE(window->bbnOK->Default());
  EXPECT_EQ(window->bbnOK->ModalResult(), 6);
  EXPECT_TRUE(window->bbnCancel->Cancel());
  EXPECT_EQ(window->pnlLogout->BevelInner(), vcl::bvRaised);
  EXPECT_EQ(window->pnlLogout->Width(), 360);
  EXPECT_EQ(window->pnlConfBGGen->Width(), 400);
  EXPECT_EQ(window->pnlBottom->Height(), 57);
  EXPECT_EQ(window->pnlTreeviewBG->Width(), 153);
  // The column widths in ListViewsGetTheirColumnsInEqualParts count on this width of 1, so a wider
  // splitter means changing both places.
  EXPECT_EQ(window->slrKQ640Plus->Width(), 1);
}

TEST_F(DescriptionTest, StoredTreeNodesImagesAndRememberedNodes) {
  // Runs parallel to `keys`: entry i belongs to the i-th node of the walk below. The numbers have
  // gaps, and 14 serves both the upgrade and the password node, so an image cannot be worked out
  // from a position.
  const int images[] = {1, 2, 3, 4, 5, 8, 9, 10, 12, 13, 14, 14, 15};
  const char* keys[] = {
      "KQ640PLUS_TVW_INFORMATION", "KQ640PLUS_TVW_GENERAL",    "KQ640PLUS_TVW_CONFIGURATION",
      "KQ640PLUS_TVW_GENERAL",     "KQ640PLUS_TVW_ENCRYPTION", "KQ640PLUS_TVW_TCPIP",
      "KQ640PLUS_TVW_GENERAL",     "KQ640PLUS_TVW_STATISTICS", "KQ640PLUS_TVW_APBROWSER",
      "KQ640PLUS_TVW_ADVANCE",     "KQ640PLUS_TVW_UPGRADE",    "KQ640PLUS_TVW_PASSWORD",
      "KQ640PLUS_TVW_LOGOUT"};
  // The count is checked first, as the arrays hold exactly 13 entries and the loop runs by that
  // number.
  ASSERT_EQ(window->tvwKQ640Plus->Items()->Count(), 13);
  std::vector<vcl::TTreeNode*> nodes;
  vcl::TTreeNode* node = window->tvwKQ640Plus->Items()->GetFirstNode();
  // GetNext goes through the tree in depth-first order, children straight after their parent, so a
  // flat index covers nested nodes as well.
  for (int i = 0; i < 13; ++i) {
    ASSERT_NE(node, nullptr) << i;
    EXPECT_EQ(node->Text(), Text(keys[i])) << i;
    EXPECT_EQ(node->ImageIndex(), images[i]) << i;
    // The selected image index stays 0 for every node, whatever its normal image is. A state index
    // of -1 means that no state image is drawn.
    EXPECT_EQ(node->SelectedIndex(), 0) << i;
    EXPECT_EQ(node->StateIndex(), -1) << i;
    nodes.push_back(node);
    node = node->GetNext();
  }
  // These compare pointers, not texts. The general key stands at positions 1, 3 and 6, so only the
  // identity of the node tells that ConfigGeneralNode is the one at position 3.
  EXPECT_EQ(config::kq640::FirstNode, nodes[0]);
  EXPECT_EQ(config::kq640::ConfigGeneralNode, nodes[3]);
  EXPECT_EQ(config::kq640::PasswordNode, nodes[11]);
  EXPECT_EQ(config::kq640::LogoutNode, nodes[12]);
  // Sixteen images give the indices 0 to 15, just enough for the highest index used by the tree,
  // 15.
  EXPECT_EQ(window->kq640PlusImageList->Count(), 16);
  EXPECT_EQ(window->kq640PlusBtnImageList->Count(), 10);
  EXPECT_EQ(window->kq640PlusBtnImageList->Width(), 26);
}

TEST_F(DescriptionTest, LanguageTextsOnEveryPage) {
  EXPECT_EQ(window->lblConfGenCap1->Caption(), Text("KQ640PLUS_GENERAL"));
  // With AutoSize off the label keeps its stored width of 400, the width of pnlConfBGGen, however
  // long the translated caption is.
  EXPECT_FALSE(window->lblConfGenCap1->AutoSize());
  EXPECT_EQ(window->lblConfGenCap1->Width(), 400);
  EXPECT_EQ(window->cbxMacClone->Caption(), Text("KQ640PLUS_MACCLONE"));
  // The default-key group keeps its stored caption; only its items are translated.
  EXPECT_EQ(window->rgpWEPKEY->Caption(), "WEP Key :");
  // The whole list is compared, so the order of the keys counts as well as their texts.
  EXPECT_EQ(window->rgpWEPKEY->Items()->List(),
            (QStringList{Text("KQ640PLUS_KEY1"), Text("KQ640PLUS_KEY2"), Text("KQ640PLUS_KEY3"),
                         Text("KQ640PLUS_KEY4")}));
  EXPECT_EQ(window->rgpWDSMode->Caption(), Text("KQ640PLUS_WDSMODE"));
  EXPECT_EQ(window->rgpAccessControl->Items()->Count(), 3);
  EXPECT_EQ(window->cbxPreamble->Items()->List(),
            (QStringList{Text("KQ640_ADVANCED_PREAMBLE1"), Text("KQ640_ADVANCED_PREAMBLE2"),
                         Text("KQ640_ADVANCED_PREAMBLE3")}));
  EXPECT_EQ(window->labSNMP1->Caption(), Text("KQ640_SNMP_TITLE"));
  EXPECT_FALSE(window->ckbSNMP->Checked());
  // The password page takes its texts from the KQ642 window's keys.
  EXPECT_EQ(window->lblConfPassword->Caption(), Text("KQ642_ADMINISTRATION"));
  EXPECT_EQ(window->lblConfNewPassowrd->Caption(), Text("KQ642_NEWPASSWORD"));
  EXPECT_EQ(window->cblConfConfirmPassword->Caption(), Text("KQ642_CONFIRMCHANGE"));
  EXPECT_EQ(window->lblLogout->Caption(), Text("KQ640PLUS_LOGOUT_CONFIRM"));
  EXPECT_EQ(window->bbnStaRefresh->Caption(), Text("BTN_REFRESH"));
  EXPECT_EQ(window->bbnOpenFile->Caption(), Text("BTN_OPEN"));
  // These group boxes serve as frames without a title, so a caption appearing here would be a
  // change to the page.
  EXPECT_TRUE(window->gbxConfGen->Caption().isEmpty());
  EXPECT_TRUE(window->gbxLogout->Caption().isEmpty());
}

TEST_F(DescriptionTest, ListViewsGetTheirColumnsInEqualParts) {
  // The room right of the splitter: the client width less the splitter's left edge, its width of 1
  // and a further 2 pixels.
  const int width = window->ClientWidth() - (window->slrKQ640Plus->Left() + 1 + 2);
  // Both counts are asserted because the checks below index columns up to the last one, 5 in the
  // browser list.
  ASSERT_EQ(window->lvwStation->Columns()->Count(), 4);
  ASSERT_EQ(window->lvwApBrowser->Columns()->Count(), 6);
  EXPECT_EQ(window->lvwStation->Columns()->Items(1)->Caption(), Text("KQ640PLUS_STAS_MACADDRESS"));
  // The division drops the remainder: a room of 490 would give columns of 122 here and of 81 in
  // the six-column list.
  EXPECT_EQ(window->lvwStation->Columns()->Items(0)->Width(), width / 4);
  EXPECT_EQ(window->lvwApBrowser->Columns()->Items(5)->Caption(), Text("KQ640PLUS_CAPABILITY"));
  EXPECT_EQ(window->lvwApBrowser->Columns()->Items(0)->Width(), width / 6);
  EXPECT_EQ(window->lvwApBrowser->ViewStyle(), vcl::vsReport);
  EXPECT_EQ(window->lvwApBrowser->BorderStyle(), vcl::bsNone);
  EXPECT_TRUE(window->lvwApBrowser->FlatScrollBars());
  EXPECT_TRUE(window->lvwStation->FlatScrollBars());
}

TEST_F(DescriptionTest, ListsFilledFromTheComboTexts) {
  const shell::ComboTextTable& texts = shell::ComboTexts();
  // This list is compared text by text. For the longer lists below the count and one entry at a
  // known end are enough to show that filling started or finished in the right place.
  EXPECT_EQ(ItemsOf(window->cbxWirelessMode),
            (QStringList{Text("CBX_WM_AP"), Text("CBX_WM_STATION")}));
  EXPECT_EQ(window->cbxNetworkType->Items()->Count(), 2);
  EXPECT_EQ(window->cbxMode->Items()->Count(), 3);
  EXPECT_EQ(window->cbxRate->Items()->Count(), 13);
  EXPECT_EQ(window->cbxRate->Items()->Strings(0), Text("CBX_TXRATE_AUTO"));
  ASSERT_EQ(window->cbxChannel->Items()->Count(), 13);
  // The channel entries are compared with the combo text table itself instead of a language key.
  // Index 12 is the last of the 13, which is why the count before it is asserted.
  EXPECT_EQ(window->cbxChannel->Items()->Strings(12), QString::fromStdString(texts.channels[12]));
  EXPECT_EQ(window->cbxCountry->Items()->Count(), 12);
  EXPECT_EQ(window->cbxCountry->Items()->Strings(11), Text("CBX_COUNTRY_UNITED_STATES"));
  EXPECT_EQ(window->cbxWepMode->Items()->Count(), 4);
  EXPECT_EQ(window->cbxAuthType->Items()->Count(), 3);
}

}  // namespace
}  // namespace kq640test
