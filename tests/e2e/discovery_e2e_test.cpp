// The search as a user sees it: the first search after the start, the
// groups and their order, devices on two adapters, the hidden switches and
// the cap of 250 devices.
#include <QFile>

#include "browser/browse.h"
#include "link/state/link_state.h"
#include "tests/e2e/program_lab.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/menus/menu.h"
#include "vcl/misc/timer.h"
#include "vcl/testing/modal.h"
#include "vcl/testing/user_input.h"

namespace e2e {
namespace {

using browser::fmBrowse;

// Two adapters; the device ...:09 answers on both, the 4VANE one on the first.
std::string TwoAdapterLab() {
  return DeviceLine("02:4b:51:00:00:30", "model=KQ642 role=1 name=ap-642 iface=@0") +
         DeviceLine("02:4b:51:00:00:21", "model=KQ640+ name=ap-plus iface=@1") +
         DeviceLine("02:4b:51:00:00:12", "model=KQ640 name=st-b iface=@0") +
         DeviceLine("02:4b:51:00:00:05", "model=KQ642 role=2 name=st-642 iface=@1") +
         DeviceLine("02:4b:51:00:00:11", "model=KQ640S name=st-a iface=@1") +
         DeviceLine("02:4b:51:00:00:09", "model=KQ640 name=both iface=@0,@1") +
         DeviceLine("02:4b:51:00:00:40", "model=KQ640S+ maker=4VANE name=oem iface=@0") +
         DeviceLine("02:4b:51:00:00:41", "model=kq640 name=lower-case iface=@0");
}

class DiscoveryE2E : public ProgramLabTest {
 protected:
  // Presses the shortcut on the main window and answers its notice.
  QString ToggleSwitch(Qt::Key key) {
    vcl::testing::ModalScript script;
    QString notice;
    script.Then([&](vcl::TForm& box) {
      notice = vcl::testing::MessageBoxText(box);
      box.SetModalResult(1);
    });
    // The user brings the main window to the front first.
    fmBrowse->Widget()->activateWindow();
    PumpUntil([] { return fmBrowse->Widget()->isActiveWindow(); }, 2000);
    vcl::testing::UserKey(fmBrowse->ServerList, key, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(script.Seen().size(), 1) << "one notice per switch";
    return notice;
  }
};

TEST_F(DiscoveryE2E, FirstSearchListsGroupsInOrderEachDeviceOnce) {
  StartLab(2, TwoAdapterLab());
  StartProgram(10, 500);  // the real timings: 10 sends, 500 ms after each
  EXPECT_TRUE(fmBrowse->LIAPP_Timer->Enabled()) << "the first search is armed at the start";
  ASSERT_TRUE(WaitForSearch(30000));
  for (int link = 0; link < 2; ++link) {
    EXPECT_EQ(Emulator().Log("dir=rx type=0 if=" + Lab().DeviceInterface(link)).size(), 10u);
  }

  // KQ640-family stations, then its access points, then the KQ642, each by MAC.
  EXPECT_EQ(ListedNames(), (QStringList{"both", "st-a", "st-b", "ap-plus", "st-642", "ap-642"}));
  ASSERT_EQ(devlink::ListedCount, 6);
  EXPECT_EQ(devlink::DeviceList[0].adapterIndex, 0) << "found first on the first adapter";
  EXPECT_EQ(devlink::DeviceList[1].adapterIndex, 1);
  EXPECT_EQ(fmBrowse->ApCount(), 2);
  EXPECT_EQ(fmBrowse->StationCount(), 4);
  EXPECT_EQ(StatusText(), "  2  Access Point(s) and  4  Station(s) found");
  // The last device listed is selected; the probe runs from now on.
  EXPECT_EQ(fmBrowse->ServerList->ItemIndex(), 5);
  EXPECT_TRUE(fmBrowse->DeviceStatusTimer->Enabled());
  EXPECT_EQ(devlink::SelectedDeviceIndex, -1);
  EXPECT_EQ(devlink::CurrentAdapterIndex, -1);
}

TEST_F(DiscoveryE2E, HiddenSwitchesChangeWhatTheNextSearchLists) {
  StartLab(2, TwoAdapterLab());
  StartProgram();
  ASSERT_TRUE(WaitForSearch());
  EXPECT_FALSE(ListedNames().contains("oem"));

  EXPECT_EQ(ToggleSwitch(Qt::Key_O), "Utility browse all OEM");
  EXPECT_FALSE(ListedNames().contains("oem")) << "the switch waits for the next search";
  fmBrowse->bbrow->Click();
  EXPECT_EQ(ListedNames(),
            (QStringList{"both", "st-a", "st-b", "ap-plus", "oem", "st-642", "ap-642"}));

  EXPECT_EQ(ToggleSwitch(Qt::Key_M), "Browse not all mode");
  fmBrowse->bbrow->Click();
  EXPECT_EQ(ListedNames(), (QStringList{"st-642", "ap-642"}));
  EXPECT_EQ(StatusText(), "  1  Access Point(s) and  1  Station(s) found");

  EXPECT_EQ(ToggleSwitch(Qt::Key_M), "Utility browse all mode");
  EXPECT_EQ(ToggleSwitch(Qt::Key_O), "Browse not all OEM");
  fmBrowse->bbrow->Click();
  EXPECT_EQ(ListedNames().size(), 6);
}

TEST_F(DiscoveryE2E, NoDeviceListsNothingAndLeavesTheProbeOff) {
  StartLab(1, DeviceLine("02:4b:51:00:00:01", "model=KQ640 maker=ACME iface=@0"));
  StartProgram();
  ASSERT_TRUE(WaitForSearch());
  EXPECT_TRUE(ListedNames().isEmpty());
  EXPECT_EQ(StatusText(), "  0  Device(s) found");
  EXPECT_EQ(fmBrowse->ServerList->SelCount(), 0);
  EXPECT_FALSE(fmBrowse->DeviceStatusTimer->Enabled());
}

TEST_F(DiscoveryE2E, AtMostTwoHundredFiftyDevicesAreListed) {
  QFile lab(QStringLiteral(KQEMU_LABS_DIR "/e2e-260.devices"));
  ASSERT_TRUE(lab.open(QIODevice::ReadOnly));
  StartLab(2, lab.readAll().toStdString());
  StartProgram(3, 600);
  ASSERT_TRUE(WaitForSearch(30000));
  // 240 on the first adapter, then only 10 of the 20 on the second.
  EXPECT_EQ(devlink::ListedCount, 250);
  EXPECT_EQ(ListedNames().size(), 250);
  int onSecond = 0;
  for (int i = 0; i < 250; ++i) onSecond += devlink::DeviceList[i].adapterIndex == 1;
  EXPECT_EQ(onSecond, 10);
  EXPECT_EQ(fmBrowse->StationCount() + fmBrowse->ApCount(), 250);
}

TEST_F(DiscoveryE2E, ViewsShowTheListedDevicesAndTheReportHasFourColumns) {
  StartLab(1, DeviceLine("02:4b:51:00:00:01", "model=KQ640 name=one iface=@0") +
                  DeviceLine("02:4b:51:00:00:02", "model=KQ642 role=1 name=two iface=@0") +
                  DeviceLine("02:4b:51:00:00:03", "model=KQ640S+ maker=4VANE name=three iface=@0"));
  StartProgram();
  ASSERT_TRUE(WaitForSearch());
  ToggleSwitch(Qt::Key_O);
  fmBrowse->bbrow->Click();
  vcl::TListView* list = fmBrowse->ServerList;
  fmBrowse->sm->Click();
  EXPECT_EQ(list->ViewStyle(), vcl::vsSmallIcon);
  fmBrowse->list->Click();
  EXPECT_EQ(list->ViewStyle(), vcl::vsList);
  fmBrowse->detail->Click();
  ASSERT_EQ(list->ViewStyle(), vcl::vsReport);
  ASSERT_EQ(list->Columns()->Count(), 4);
  EXPECT_EQ(list->Columns()->Items(1)->Caption(), "MAC Address");
  ASSERT_EQ(list->Items()->Count(), 3);
  vcl::TListItem* two = list->Items()->Item(2);
  EXPECT_EQ(two->Caption(), "two");
  EXPECT_EQ(two->SubItems()->List(), (QStringList{"02:4B:51:00:00:02", "Velmora", "KQ642"}));
  EXPECT_EQ(two->ImageIndex(), 4);
  EXPECT_EQ(list->Items()->Item(1)->SubItems()->List().at(1), "4VANE");
  EXPECT_EQ(list->SelCount(), 0);
  fmBrowse->lar->Click();
  EXPECT_EQ(list->ViewStyle(), vcl::vsIcon);
  // A search always comes back to large icons.
  fmBrowse->detail->Click();
  fmBrowse->bbrow->Click();
  EXPECT_EQ(list->ViewStyle(), vcl::vsIcon);
}

}  // namespace
}  // namespace e2e
