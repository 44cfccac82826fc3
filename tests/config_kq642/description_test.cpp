// The KQ642 window as the program makes it, before it is shown: the stored
// description's components (those it lacks beside the KQ640 window's
// included), the tree by walk position, the language texts and the lists
// filled from the combo texts.
#include <QPixmap>
#include <initializer_list>
#include <vector>

#include "config/kq642/kq642_state.h"
#include "tests/config_kq642/kq642_window_fixture.h"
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
#include "vcl/dialogs/file_dialog.h"
#include "vcl/misc/image_list.h"
#include "vcl/misc/timer.h"

namespace kq642test {
namespace {

// Adds nothing to the base fixture. No test here calls ShowDevice, so the values read are those of
// a freshly made window, before any device's settings or role have reshaped it.
class DescriptionTest : public Kq642WindowTest {};

TEST_F(DescriptionTest, FormSizeBorderAndStartState) {
  EXPECT_EQ(window->ClientWidth(), 641);
  EXPECT_EQ(window->BorderWidth(), 2);
  EXPECT_EQ(window->BorderStyle(), vcl::bsSizeable);
  EXPECT_EQ(window->Position(), vcl::poDesktopCenter);
  EXPECT_FALSE(window->Visible());
  EXPECT_EQ(window->DevicePattern, 0) << "no role until the main window stores one";
  EXPECT_EQ(window->Loading, 1) << "the lists filled at creation mark nothing";
  EXPECT_EQ(window->SessionOpen, 0);
  EXPECT_EQ(window->CurrentTopPage, 0);
  EXPECT_EQ(window->CurrentChildPage, 0);
  EXPECT_EQ(config::kq642::HoverDx, 5);
  EXPECT_EQ(config::kq642::HoverDy, 5);
  // The glyph goes with the enabled state: Apply starts disabled and so has no picture. The device
  // tests check the same pairing on btnRefresh.
  EXPECT_FALSE(window->bbnApply->Enabled());
  EXPECT_FALSE(window->bbnApply->HasGlyph());
  EXPECT_TRUE(window->bbnDefault->HasGlyph());
  EXPECT_TRUE(window->bbnGo->HasGlyph());
  EXPECT_FALSE(window->btnConnect->Enabled());
  // The heartbeat has its interval of 1000 ms from the start but does not run yet; the Logout
  // tests find it running once a device is shown.
  EXPECT_FALSE(window->HeartTimer->Enabled());
  EXPECT_EQ(window->HeartTimer->Interval(), 1000);
  EXPECT_FALSE(window->slrKQ642->Beveled());
  EXPECT_TRUE(window->sdgParameterLog->FileName().isEmpty()) << "no stored file name";
}

// The parts are looked up by name at run time because the window class has no such fields: an
// expression like window->ckbSNMP would not compile.
TEST_F(DescriptionTest, HasNoWdsSnmpOrWebVersionParts) {
  for (const char* name :
       {"lblWebVer", "lblWebVerText", "bbnStatusRefresh", "gbxWdsMode", "rgpWDSMode", "EdtWDSMac1",
        "pnlConfWM", "gbxConfSNMP", "ckbSNMP", "edtTrapServer", "pnlConfBGSNMP", "pnlConfBGLog"}) {
    EXPECT_EQ(window->FindComponent(QString::fromLatin1(name)), nullptr) << name;
  }
  // Every component of the description has its field.
  int bound = 0;
  // Only components with a name are counted, so an unnamed one does not disturb the total. Adding
  // or removing a named component changes the number expected below.
  for (int i = 0; i < window->ComponentCount(); ++i) {
    if (!window->Components(i)->Name().isEmpty()) ++bound;
  }
  EXPECT_EQ(bound, 185);
}

TEST_F(DescriptionTest, TheSettingsFileBlockIsRaisedForGoodAndHasNoHover) {
  EXPECT_EQ(window->pnlbackground3->BevelInner(), vcl::bvRaised);
  EXPECT_EQ(window->lblShadow11->Left(), window->pnlbackground3->Left());
  // An event without a handler tests as false. The check on gbxConfAdvanced at the end shows that
  // handlers are in place by now, so these two results do not merely come from looking too early.
  EXPECT_FALSE(window->pnlbackground3->OnMouseMove);
  EXPECT_FALSE(window->gbxConfLog->OnMouseMove);
  EXPECT_TRUE(window->gbxConfAdvanced->OnMouseMove) << "the other pages have theirs";
}

TEST_F(DescriptionTest, TreeTextsFollowTheWalkPositionNotTheStoredTexts) {
  // Entry i of keys, images and levels describes the node at walk position i, a parent coming
  // before its children. The General text stands at positions 1 and 3, so a text alone does not
  // identify a node.
  const char* keys[] = {"KQ642_TVW_INFORMATION", "KQ642_TVW_GENERAL",    "KQ642_TVW_CONFIGURATION",
                        "KQ642_TVW_GENERAL",     "KQ642_TVW_ENCRYPTION", "KQ642_TVW_ADVANCED",
                        "KQ642_TVW_STATISTICS",  "KQ642_TVW_APBROWSER",  "KQ642_TVW_ADVANCE",
                        "KQ642_TVW_UPGRADE",     "KQ642_TVW_PASSWORD",   "KQ642_TVW_LOGOUT"};
  // General and Encryption have each other's pictures beside the KQ640 window.
  const int images[] = {1, 2, 3, 5, 4, 6, 10, 12, 13, 14, 14, 15};
  // Level 0 marks the five top-level nodes, at positions 0, 2, 6, 8 and 11; each 1 is a child of
  // the nearest 0 before it. Position 5, for example, belongs to the node at 2.
  const int levels[] = {0, 1, 0, 1, 1, 1, 0, 1, 0, 1, 1, 0};
  ASSERT_EQ(window->tvwKQ642->Items()->Count(), 12);
  for (int i = 0; i < 12; ++i) {
    vcl::TTreeNode* node = Node(i);
    ASSERT_NE(node, nullptr) << i;
    EXPECT_EQ(node->Text(), Text(keys[i])) << i;
    EXPECT_EQ(node->ImageIndex(), images[i]) << i;
    EXPECT_EQ(node->Level(), levels[i]) << i;
    // The picture for the selected state is number 0 for all twelve nodes, whatever their own
    // picture is. A state index of -1 means that no state picture is drawn.
    EXPECT_EQ(node->SelectedIndex(), 0) << i;
    EXPECT_EQ(node->StateIndex(), -1) << i;
  }
  // Access Control is not among the children yet. Showing an access point adds it as a fourth
  // child, which moves Logout from position 11 to 12.
  EXPECT_EQ(ConfigurationChildren(),
            (QStringList{Text("KQ642_TVW_GENERAL"), Text("KQ642_TVW_ENCRYPTION"),
                         Text("KQ642_TVW_ADVANCED")}));
  // These compare the node pointers, not texts. The positions hold for the tree without Access
  // Control; once that node is inserted at 6, the remembered pointers stay the same while Password
  // and Logout move down by one.
  EXPECT_EQ(config::kq642::FirstNode, Node(0));
  EXPECT_EQ(config::kq642::EncryptionNode, Node(4));
  EXPECT_EQ(config::kq642::PasswordNode, Node(10));
  EXPECT_EQ(config::kq642::LogoutNode, Node(11));
  EXPECT_EQ(window->kq642ImageList->Count(), 16);
  EXPECT_EQ(window->kq642BtnImageList->Count(), 10);
  EXPECT_EQ(window->kq642BtnImageList->Width(), 26);
}

TEST_F(DescriptionTest, LanguageTextsTakeTheKq642Keys) {
  struct Caption {
    // The common base class lets labels, check boxes, radio groups and buttons share one table.
    vcl::TControl* control;
    const char* key;
  };
  const Caption captions[] = {
      {window->lblMacCap, "KQ642_MACADDRESS"},
      {window->lblUtilityVer, "KQ642_UTILITYVER"},
      {window->lblConfGenCap1, "KQ642_GENERAL"},
      {window->lblConfApName, "KQ642_NAME"},
      {window->cbxMacClone, "KQ642_MACCLONE"},
      {window->lblConfCountry, "KQ642_COUNTRY"},
      {window->lblConfStatusCaption, "KQ642_LINKSTATUS"},
      {window->lblConfWPAPSK, "KQ642_WPAPSK"},
      {window->rgpKeyFormat, "KQ642_KEYFORMAT"},
      {window->lblConfAC, "KQ642_ACCESSCONTROL"},
      {window->rgpAccessControl, "KQ642_ACCESSCONTROL"},
      {window->lblConfHint, "KQ642_ADDRESS_NOTE"},
      {window->lblConfSystemSttings, "KQ642_SYSTEMSETTINGS"},
      {window->labConfAdv1, "KQ642_ADVANCED_TITLE1"},
      {window->labBeaconUint, "KQ642_ADVANCED_BEACON_UNIT"},
      {window->ckbAnyIP, "KQ642_ADVANCED_ANYAP"},
      {window->lblUpgrade, "KQ642_UPGRADE"},
      {window->lblConfPassword, "KQ642_ADMINISTRATION"},
      {window->lblLogoutCap, "KQ642_LOGOUT"},
      {window->lblLogout, "KQ642_LOGOUT_CONFIRM"},
      // The station list's counters keep the KQ640 window's texts.
      {window->lblStatEthOutPkt, "KQ640PLUS_ETHTRANSMIT"},
      {window->lblStatEthInPkt, "KQ640PLUS_ETHRECEIVE"},
      {window->bbnStaRefresh, "BTN_REFRESH"},
      {window->bbnOpenFile, "BTN_OPEN"},
  };
  for (const Caption& c : captions) {
    EXPECT_EQ(c.control->Caption(), Text(c.key)) << c.key;
    // Equality alone would also pass if the key gave an empty text and the control had no caption,
    // so the caption must have content too.
    EXPECT_FALSE(c.control->Caption().isEmpty()) << c.key << " is in the language file";
  }
  // A label with AutoSize on would fit its width to its caption. With it off, the headlines keep
  // 400 pixels whatever the length of the language text.
  for (vcl::TLabel* headline : {window->lblInformation, window->lblConfGenCap1,
                                window->lblConfStatus, window->lblConfAC, window->lblLogoutCap}) {
    EXPECT_FALSE(headline->AutoSize()) << headline->Name().toStdString();
    EXPECT_EQ(headline->Width(), 400) << headline->Name().toStdString();
  }
  // The Logout question wraps inside its panel.
  EXPECT_LE(window->lblLogout->Left() + window->lblLogout->Width(), window->pnlLogout->Width());
  // The caption is compared with a literal, while the fourth item (index 3) has to come from the
  // language file.
  EXPECT_EQ(window->rgpWEPKEY->Caption(), "WEP Key :");
  EXPECT_EQ(window->rgpWEPKEY->Items()->Strings(3), Text("KQ642_KEY4"));
  // The order matters because the item index carries the meaning: the access point store's
  // accessControl of 1 is an allow list, and the access list test picks index 2 for deny.
  EXPECT_EQ(window->rgpAccessControl->Items()->List(),
            (QStringList{Text("KQ642_OPEN"), Text("KQ642_ALLOW"), Text("KQ642_DENY")}));
  EXPECT_EQ(window->cbxPreamble->Items()->List(),
            (QStringList{Text("KQ642_ADVANCED_PREAMBLE1"), Text("KQ642_ADVANCED_PREAMBLE2"),
                         Text("KQ642_ADVANCED_PREAMBLE3")}));
  for (vcl::TCheckBox* box : {window->ckbProtect, window->ckbHiddenAP, window->ckbAnyIP}) {
    EXPECT_FALSE(box->Checked()) << box->Name().toStdString();
  }
  // The box is given its language caption, as the table above checks, and is hidden all the same.
  EXPECT_FALSE(window->cbxMacClone->Visible());
  EXPECT_TRUE(window->gbxConfGen->Caption().isEmpty());
  EXPECT_TRUE(window->gbxTcpIpGen->Caption().isEmpty());
}

// The expected values are literals, not Text keys: this page's texts do not go through the
// language file.
TEST_F(DescriptionTest, TheTcpIpPageKeepsItsStoredTexts) {
  EXPECT_EQ(window->lblTCPIP->Caption(), "TCP/IP");
  EXPECT_EQ(window->rgpDHCP->Caption(), "DHCP Client");
  EXPECT_EQ(window->rgpDHCP->Items()->List(), (QStringList{"Enable", "Disable"}));
  EXPECT_EQ(window->lblTcpIpAddress->Caption(), "IP Address:");
  EXPECT_EQ(window->lblTcpIpGateway->Caption(), "Gateway:");
}

TEST_F(DescriptionTest, ListViewsGetTheKq642ColumnsInEqualParts) {
  // The lists get what lies right of the splitter, less 3 pixels counted from its left edge. The
  // division drops the remainder: a width of 500 would give four columns of 125, or six of 83 that
  // leave 2 pixels over.
  const int width = window->ClientWidth() - (window->slrKQ642->Left() + 1 + 2);
  // The counts are asserted first because Items(3) and Items(5) are dereferenced below.
  ASSERT_EQ(window->lvwStation->Columns()->Count(), 4);
  ASSERT_EQ(window->lvwApBrowser->Columns()->Count(), 6);
  EXPECT_EQ(window->lvwStation->Columns()->Items(3)->Caption(), Text("KQ642_STAS_TYPE"));
  EXPECT_EQ(window->lvwStation->Columns()->Items(0)->Width(), width / 4);
  EXPECT_EQ(window->lvwApBrowser->Columns()->Items(0)->Caption(), Text("KQ642_BSSID"));
  EXPECT_EQ(window->lvwApBrowser->Columns()->Items(4)->Caption(), Text("KQ642_SUPPORTRATE"));
  EXPECT_EQ(window->lvwApBrowser->Columns()->Items(5)->Width(), width / 6);
  EXPECT_EQ(window->lvwApBrowser->BorderStyle(), vcl::bsNone);
  EXPECT_TRUE(window->lvwApBrowser->FlatScrollBars());
  EXPECT_TRUE(window->lvwStation->FlatScrollBars());
}

TEST_F(DescriptionTest, ListsFilledFromTheComboTextsWithElevenCountries) {
  EXPECT_EQ(ItemsOf(window->cbxWirelessMode),
            (QStringList{Text("CBX_WM_AP"), Text("CBX_WM_STATION")}));
  EXPECT_EQ(window->cbxRate->Items()->Count(), 13);
  EXPECT_EQ(window->cbxChannel->Items()->Count(), 13);
  EXPECT_EQ(window->cbxWepMode->Items()->Count(), 4);
  // Three entries hold only until a device is shown; the layout test finds two after a showing
  // with role 7.
  EXPECT_EQ(window->cbxAuthType->Items()->Count(), 3);
  // The position in this list is not the code in the settings record: the station store's country
  // 376 is Israel, which is item 6 here.
  EXPECT_EQ(ItemsOf(window->cbxCountry),
            (QStringList{
                Text("CBX_COUNTRY_AFRICA"), Text("CBX_COUNTRY_ASIA"), Text("CBX_COUNTRY_AUSTRALIA"),
                Text("CBX_COUNTRY_CANADA"), Text("CBX_COUNTRY_EUROPE"), Text("CBX_COUNTRY_FRANCE"),
                Text("CBX_COUNTRY_ISRAEL"), Text("CBX_COUNTRY_JAPAN"), Text("CBX_COUNTRY_MEXICO"),
                Text("CBX_COUNTRY_S_AMERICA"), Text("CBX_COUNTRY_UNITED_STATES")}));
  EXPECT_FALSE(ItemsOf(window->cbxCountry).contains(Text("CBX_COUNTRY_CHINA")));
}

}  // namespace
}  // namespace kq642test
