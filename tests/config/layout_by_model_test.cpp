// The layout by model: the Configuration children of the tree and the rows
// of the General and Advanced pages, for one device after another.
#include <initializer_list>

#include "tests/config/kq640_window_fixture.h"
#include "tests/config/window_testing/general_page_layout.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/group_box.h"
#include "vcl/controls/label.h"

namespace kq640test {
namespace {

class LayoutByModelTest : public Kq640WindowTest {
 protected:
  // Expected texts in tree order; the lists are compared whole, so order and number count too. An
  // access point has seven children, the station four of these: WDS, access control and SNMP are
  // the three that come and go.
  QStringList AccessPointChildren() const {
    return {Text("KQ640PLUS_TVW_GENERAL"), Text("KQ640PLUS_TVW_ENCRYPTION"),
            Text("KQ640PLUS_TVW_WDS"),     Text("KQ640PLUS_TVW_ACCESSCONTROL"),
            Text("KQ640PLUS_TVW_SNMP"),    Text("KQ640PLUS_TVW_PARAMETER"),
            Text("KQ640PLUS_TVW_ADVANCED")};
  }
  QStringList StationChildren() const {
    return {Text("KQ640PLUS_TVW_GENERAL"), Text("KQ640PLUS_TVW_ENCRYPTION"),
            Text("KQ640PLUS_TVW_PARAMETER"), Text("KQ640PLUS_TVW_ADVANCED")};
  }
  // The labels differ in width, so their alignment is checked at the right edge and not at Left.
  static int Right(const vcl::TControl* control) { return control->Left() + control->Width(); }

  // On the General page the network type shares the ESSID row. On the Advanced page the rows are
  // 25 apart: RTS at 10, fragmentation at 35 and the preamble at 110, which leaves room for two
  // rows between. The positions are absolute, so a layout that moved rows relative to their last
  // place would drift and fail on a second run.
  void ExpectAccessPointRows() {
    EXPECT_TRUE(window->lblConfWirelessMode->Visible());
    EXPECT_TRUE(window->cbxWirelessMode->Visible());
    EXPECT_TRUE(window->cbxWirelessMode->Enabled());
    EXPECT_EQ(window->cbxNetworkType->Top(), window->edtESSID->Top());
    EXPECT_EQ(window->lblConfNetworkType->Top(), window->lblConfESSID->Top());
    EXPECT_EQ(window->edtESSID->Left(), window->cbxRate->Left());
    EXPECT_EQ(Right(window->lblConfESSID), Right(window->lblConfRate));
    for (vcl::TControl* row : std::initializer_list<vcl::TControl*>{
             window->labDTIM, window->edtDTIM, window->labBeaconUint}) {
      EXPECT_TRUE(row->Visible()) << row->Name().toStdString();
    }
    EXPECT_TRUE(window->edtBeacon->Enabled());
    EXPECT_EQ(window->edtRTS->Top(), 10);
    EXPECT_EQ(window->labRTSUnit->Top(), 10);
    EXPECT_EQ(window->edtFrag->Top(), 35);
    EXPECT_EQ(window->cbxPreamble->Top(), 110);
    EXPECT_EQ(window->labPreamble->Top(), 110);
  }

  // Without the beacon and DTIM rows the remaining ones close up at the same distance of 25: 35,
  // 60 and 85. The beacon and DTIM edits must also be disabled, not just out of sight.
  void ExpectStationRows() {
    configtest::ExpectWirelessModeRowHidden(*window);
    EXPECT_FALSE(window->edtDTIM->Visible());
    EXPECT_FALSE(window->edtDTIM->Enabled());
    EXPECT_FALSE(window->labBeacon->Visible());
    EXPECT_FALSE(window->edtBeacon->Enabled());
    EXPECT_EQ(window->edtRTS->Top(), 35);
    EXPECT_EQ(window->labFrag->Top(), 60);
    EXPECT_EQ(window->cbxPreamble->Top(), 85);
  }
};

TEST_F(LayoutByModelTest, EachModelGetsItsConfigurationChildren) {
  const struct {
    const char* model;
    bool accessPoint;
  } models[] = {{"KQ640+", true}, {"KQ640S+", true}, {"KQ640", false}, {"KQ640S", false}};
  for (const auto& m : models) {
    // A new window for each model, so the layout starts from the form as made and not from the
    // previous device. The framework has already run SetUp and will run TearDown at the end, so
    // the pairs stay balanced.
    TearDown();
    SetUp();
    ShowDevice(m.model, m.accessPoint ? AccessPointSettings() : StationSettings());
    EXPECT_EQ(ConfigurationChildren(), m.accessPoint ? AccessPointChildren() : StationChildren())
        << m.model;
    EXPECT_EQ(window->lblInformation->Caption(),
              Text(m.accessPoint ? "KQ640PLUS_INFORMATION1" : "KQ640PLUS_INFORMATION2"));
    EXPECT_EQ(window->lblConfApName->Caption(),
              Text(m.accessPoint ? "KQ640PLUS_NAME1" : "KQ640PLUS_NAME2"));
    if (m.accessPoint) {
      ExpectAccessPointRows();
    } else {
      ExpectStationRows();
    }
  }
}

TEST_F(LayoutByModelTest, OnlyConfigurationChildrenAreDeletedOrCountAsPresent) {
  // A language file that gives the station's children and the next top-level
  // node the texts of the access point's children must not cost the tree a
  // top-level node.
  ShowDevice("KQ640", StationSettings());
  const int count = window->tvwKQ640Plus->Items()->Count();
  // In a station's tree the walk has Parameter at 5, Advanced at 6 and the next top-level node at
  // 7. With these texts all three look like the children a station must lose, but only 5 and 6 may
  // be replaced.
  Node(5)->SetText(Text("KQ640PLUS_TVW_WDS"));
  Node(6)->SetText(Text("KQ640PLUS_TVW_ACCESSCONTROL"));
  vcl::TTreeNode* topLevel = Node(7);
  ASSERT_EQ(topLevel->Level(), 0);
  topLevel->SetText(Text("KQ640PLUS_TVW_SNMP"));
  ShowDevice("KQ640", StationSettings());
  EXPECT_EQ(ConfigurationChildren(), StationChildren());
  EXPECT_EQ(window->tvwKQ640Plus->Items()->Count(), count);
  // The same node must still be there, not a new one in its place.
  EXPECT_EQ(Node(7), topLevel);
  EXPECT_EQ(Node(7)->Level(), 0);
  // Now the top-level node bears the text of a child that the access point needs. A search of the
  // whole tree by text could take it for that child.
  topLevel->SetText(Text("KQ640PLUS_TVW_PARAMETER"));
  ShowDevice("KQ640+", AccessPointSettings());
  EXPECT_EQ(ConfigurationChildren(), AccessPointChildren());
  // Four children become seven.
  EXPECT_EQ(window->tvwKQ640Plus->Items()->Count(), count + 3);
}

TEST_F(LayoutByModelTest, OneDeviceAfterAnotherTurnsTheTreeAndRows) {
  // Has both turns, station to access point and back, and each kind twice in a row. The repeats
  // show that children are not added twice and rows not moved twice.
  const char* sequence[] = {"KQ640", "KQ640+", "KQ640+", "KQ640S", "KQ640S", "KQ640S+"};
  for (const char* model : sequence) {
    const bool accessPoint = std::string_view(model).back() == '+';
    ShowDevice(model, accessPoint ? AccessPointSettings() : StationSettings());
    EXPECT_EQ(ConfigurationChildren(), accessPoint ? AccessPointChildren() : StationChildren())
        << model;
    if (accessPoint) {
      ExpectAccessPointRows();
    } else {
      ExpectStationRows();
    }
  }
  // Added children carry the image of the other Configuration pages.
  vcl::TTreeNode* configuration = window->tvwKQ640Plus->Items()->GetFirstNode()->GetNextSibling();
  // The last device was an access point, so the tree has all seven children. Index 2 is WDS, the
  // first one that a station lacks.
  for (int i = 2; i < configuration->Count(); ++i) {
    EXPECT_EQ(configuration->Item(i)->ImageIndex(), 6) << i;
    EXPECT_EQ(configuration->Item(i)->SelectedIndex(), 0) << i;
    EXPECT_EQ(configuration->Item(i)->StateIndex(), -1) << i;
  }
}

TEST_F(LayoutByModelTest, AStationAfterAnAccessPointOnItsWdsPageShowsInformation) {
  ShowDevice("KQ640+", AccessPointSettings());
  // The selected node itself is deleted by the next layout, so the window has to fall back to the
  // first node and its page.
  SelectNode(5);  // WDS, removed for the next device
  ShowDevice("KQ640", StationSettings());
  EXPECT_TRUE(window->gbxInfGen->Visible());
  EXPECT_EQ(window->tvwKQ640Plus->Selected(), window->tvwKQ640Plus->Items()->GetFirstNode());
  EXPECT_EQ(window->CurrentTopPage, 0);
}

}  // namespace
}  // namespace kq640test
