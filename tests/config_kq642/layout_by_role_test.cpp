// The layout by role, for one device after another: the Access Control node
// of an access point, the hidden wireless-mode row, the rows of the
// Advanced page, the texts that name the role, and a role that is neither
// access point nor station.
#include <initializer_list>

#include "config/kq642/kq642_state.h"
#include "tests/config/window_testing/general_page_layout.h"
#include "tests/config_kq642/kq642_window_fixture.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/label.h"

namespace kq642test {
namespace {

class LayoutByRoleTest : public Kq642WindowTest {
 protected:
  QStringList AccessPointChildren() const {
    return {Text("KQ642_TVW_GENERAL"), Text("KQ642_TVW_ENCRYPTION"), Text("KQ642_TVW_ADVANCED"),
            Text("KQ642_TVW_ACCESSCONTROL")};
  }
  QStringList StationChildren() const {
    return {Text("KQ642_TVW_GENERAL"), Text("KQ642_TVW_ENCRYPTION"), Text("KQ642_TVW_ADVANCED")};
  }
  static int Right(const vcl::TControl* control) { return control->Left() + control->Width(); }
};

TEST_F(LayoutByRoleTest, AnAccessPointHasAccessControlAfterAdvanced) {
  ShowDevice(1, AccessPointSettings());
  EXPECT_EQ(ConfigurationChildren(), AccessPointChildren());
  vcl::TTreeNode* accessControl = Node(6);
  EXPECT_EQ(accessControl->ImageIndex(), 6);
  EXPECT_EQ(accessControl->SelectedIndex(), 0);
  EXPECT_EQ(accessControl->StateIndex(), -1);
  EXPECT_EQ(Node(7)->Text(), Text("KQ642_TVW_STATISTICS"));
  // The same role again adds nothing.
  ShowDevice(1, AccessPointSettings());
  EXPECT_EQ(ConfigurationChildren(), AccessPointChildren());
}

TEST_F(LayoutByRoleTest, OneRoleAfterTheOther) {
  ShowDevice(2, StationSettings());
  EXPECT_EQ(ConfigurationChildren(), StationChildren());
  ShowDevice(1, AccessPointSettings());
  EXPECT_EQ(ConfigurationChildren(), AccessPointChildren());
  ShowDevice(2, StationSettings());
  EXPECT_EQ(ConfigurationChildren(), StationChildren());
  EXPECT_EQ(window->tvwKQ642->Items()->Count(), 12);
  // The remembered nodes survive every change of the tree.
  EXPECT_EQ(config::kq642::EncryptionNode, Node(4));
  EXPECT_EQ(config::kq642::PasswordNode, Node(10));
  EXPECT_EQ(config::kq642::LogoutNode, Node(11));
}

TEST_F(LayoutByRoleTest, OnlyAConfigurationChildCountsAsTheAccessControlNode) {
  // A language file that gave Statistics the Access Control text (or left
  // both empty) must not cost the tree its Statistics node.
  ShowDevice(2, StationSettings());
  Node(6)->SetText(Text("KQ642_TVW_ACCESSCONTROL"));
  ShowDevice(2, StationSettings());
  EXPECT_EQ(window->tvwKQ642->Items()->Count(), 12);
  EXPECT_EQ(Node(6)->Level(), 0);
  ShowDevice(1, AccessPointSettings());
  EXPECT_EQ(ConfigurationChildren(), AccessPointChildren());
  EXPECT_EQ(window->tvwKQ642->Items()->Count(), 13);
}

TEST_F(LayoutByRoleTest, TheWirelessModeRowIsHiddenAfterEveryShowing) {
  for (int32_t pattern : {1, 2, 1}) {
    ShowDevice(pattern, pattern == 1 ? AccessPointSettings() : StationSettings());
    configtest::ExpectWirelessModeRowHidden(*window);
  }
  // While the window is filled the row is shown, the network type takes the
  // ESSID's row and the ESSID goes to the right column.
  window->AdjustLayoutForModel(0);
  EXPECT_TRUE(window->lblConfWirelessMode->Visible());
  EXPECT_TRUE(window->cbxWirelessMode->Visible());
  EXPECT_TRUE(window->cbxWirelessMode->Enabled());
  EXPECT_EQ(window->cbxNetworkType->Top(), window->edtESSID->Top());
  EXPECT_EQ(window->lblConfNetworkType->Top(), window->lblConfESSID->Top());
  EXPECT_EQ(window->edtESSID->Left(), window->cbxRate->Left());
  EXPECT_EQ(Right(window->lblConfESSID), Right(window->lblConfRate));
  window->AdjustLayoutForModel(1);
  configtest::ExpectWirelessModeRowHidden(*window);
}

TEST_F(LayoutByRoleTest, TheAdvancedRowsAreTheSameForBothRoles) {
  for (int32_t pattern : {2, 1}) {
    ShowDevice(pattern, pattern == 1 ? AccessPointSettings() : StationSettings());
    const int tops[] = {10, 35, 60, 85, 110};
    vcl::TControl* const rows[][2] = {{window->labRTS, window->edtRTS},
                                      {window->labFrag, window->edtFrag},
                                      {window->labDTIM, window->edtDTIM},
                                      {window->labBeacon, window->edtBeacon},
                                      {window->labPreamble, window->cbxPreamble}};
    for (int i = 0; i < 5; ++i) {
      for (vcl::TControl* part : rows[i]) {
        EXPECT_EQ(part->Top(), tops[i]) << pattern << " " << part->Name().toStdString();
        EXPECT_TRUE(part->Visible()) << pattern << " " << part->Name().toStdString();
      }
    }
    EXPECT_TRUE(window->edtDTIM->Enabled()) << pattern;
    EXPECT_TRUE(window->edtBeacon->Enabled()) << pattern;
  }
}

TEST_F(LayoutByRoleTest, TheTextsNameTheRole) {
  ShowDevice(1, AccessPointSettings());
  EXPECT_EQ(window->lblInformation->Caption(), "KQ642 Access Point Information");
  EXPECT_EQ(window->lblConfApName->Caption(), "Access Point Name:");
  ShowDevice(2, StationSettings());
  EXPECT_EQ(window->lblInformation->Caption(),
            Text("KQ642_INFORMATION") + Text("MAIN_TYPE_STATION") + Text("KQ642_INFORMATION_GI"));
  EXPECT_EQ(window->lblConfApName->Caption(), "Station Name:");
}

TEST_F(LayoutByRoleTest, AnotherRoleIsShownAsAStationWithItsOwnSettings) {
  ShowDevice(1, AccessPointSettings());
  devlink::DeviceSettingsRecord other = StationSettings();
  PutText(other.apName, "Unknown-Role");
  other.rtsThreshold = 1234;
  other.accessListCount = 0;
  ShowDevice(7, other);
  EXPECT_EQ(ConfigurationChildren(), StationChildren());
  EXPECT_EQ(window->lblConfApName->Caption(), "Station Name:");
  EXPECT_EQ(window->cbxWirelessMode->ItemIndex(), 1);
  EXPECT_EQ(window->cbxAuthType->Items()->Count(), 2);
  // Nothing of the access point shown before stays in the controls.
  EXPECT_EQ(window->edtApName->Text(), "Unknown-Role");
  EXPECT_EQ(window->edtRTS->Text(), "1234");
  EXPECT_EQ(window->edtESSID->Text(), "yard");
  EXPECT_EQ(window->cbxCountry->ItemIndex(), 6);
}

}  // namespace
}  // namespace kq642test
