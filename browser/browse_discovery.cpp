// The main window's search for devices and its device list with four views.
#include <QApplication>

#include "browser/browse.h"
#include "browser/random15.h"
#include "browser/raw_access_notice.h"
#include "browser/status_text.h"
#include "link/state/link_state.h"
#include "shell/display_text.h"
#include "shell/language.h"
#include "shell/mac_text.h"
#include "shell/text_format.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/controls/animate.h"
#include "vcl/controls/status_bar.h"
#include "vcl/forms/application.h"
#include "vcl/forms/screen.h"
#include "vcl/menus/menu.h"
#include "vcl/misc/timer.h"

namespace browser {

// Runs the search and fills the device list. The timer, the menu and a failed liveness probe all
// lead to bbrowClick, which clears the earlier results, lets FindDevices report progress through
// the DiscoveryView methods, and hands the records to ShowDeviceList. There they are sorted and
// filtered into devlink::DeviceList, and rows are added in the same order, so a row's index is
// also its index in DeviceList; opening a device relies on this. The timer switches itself off
// first, so one start gives one search.
void TfmBrowse::LIAPP_TimerTimer(vcl::TObject* Sender) {
  LIAPP_Timer->SetEnabled(false);
  bbrowClick(Sender);
}

void TfmBrowse::bbrowClick(vcl::TObject*) {
  DeviceStatusTimer->SetEnabled(false);
  // Messages are processed during the search, so both commands are disabled to keep them from
  // being started in the middle of it.
  bbrow->SetEnabled(false);
  open->SetEnabled(false);
  devlink::SelectedDeviceIndex = -1;
  // With a count of 0 SelectedEntry rejects every row, so a double click during the search opens
  // nothing.
  devlink::ListedCount = 0;
  FoundCount_ = 0;
  ListedCount_ = 0;
  for (int g = 0; g < 3; ++g) GroupCount_[g] = GroupListed_[g] = 0;
  ApCount_ = 0;
  StationCount_ = 0;

  Animate1->SetActive(true);
  Animate1->SetVisible(true);
  StatusBar1->SetSimpleText(QString());
  // The rows added after a search carry only a name and an image, without the texts of the detail
  // columns, so the list goes back to icons.
  ServerList->SetViewStyle(vcl::vsIcon);
  ServerList->Items()->Clear();
  vcl::Application->ProcessMessages();

  devlink::SourceId = NextSourceId();
  FindDevices(*found_, *this);
  FoundCount_ = found_->count;
  if (FoundCount_ > 0) ShowDeviceList(*found_);
  Animate1->SetActive(false);
  Animate1->SetVisible(false);

  StatusBar1->SetSimplePanel(true);
  StatusBar1->SetSimpleText(shell::DisplayText(
      DiscoveryStatusText(FoundCount_, ApCount_, StationCount_, shell::LanguageTexts())));
  // With nothing listed there is nothing to probe, and the timer stays off.
  if (FoundCount_ > 0) DeviceStatusTimer->SetEnabled(true);
  bbrow->SetEnabled(true);
  open->SetEnabled(true);
  // Shown last, when the list is filled and the commands work again.
  if (found_->rawAccessDenied) ShowRawAccessNotice();
}

void TfmBrowse::ShowDeviceList(const FoundDevices& found) {
  // The switches decide which of the found records are listed, so the listed count can be lower
  // than the found count.
  const ListingCounts counts =
      SortBrowseShow(std::span(found.records.data(), static_cast<size_t>(found.count)), switches_,
                     devlink::DeviceList);
  for (int g = 0; g < 3; ++g) {
    GroupCount_[g] = counts.groupCount[g];
    GroupListed_[g] = counts.groupListed[g];
  }
  ApCount_ = counts.apCount;
  StationCount_ = counts.stationCount;
  ListedCount_ = counts.listed;
  devlink::ListedCount = counts.listed;
  vcl::TListItem* last = nullptr;
  for (int i = 0; i < counts.listed; ++i) {
    const devlink::ProbeRecord& probe = devlink::DeviceList[i].probe;
    last = ServerList->Items()->Add();
    last->SetCaption(shell::DisplayText(probe.deviceName));
    last->SetImageIndex(DeviceImageIndex(probe));
  }
  // Selecting the last row lets the open command work at once; last is null when the switches
  // filtered everything out.
  if (last != nullptr) ServerList->SetSelected(last);
  // From here on the found count means the listed devices. With 5 found and 3 listed, the status
  // text and the liveness probe both work with 3; with none listed, the probe timer is not
  // restarted.
  FoundCount_ = ListedCount_;
}

void TfmBrowse::AdapterNotOpened() {
  Animate1->SetActive(false);
  Animate1->SetVisible(false);
}

// Must be followed by AdapterDone before the next call; otherwise the hourglass itself would be
// saved as the cursor to restore.
void TfmBrowse::AdapterSearching(std::string_view adapterName) {
  savedCursor_ = vcl::Screen->Cursor();
  vcl::Screen->SetCursor(vcl::crHourGlass);
  StatusBar1->SetSimpleText(
      shell::DisplayText(FitStatusText(shell::ProbingStatusText(adapterName))));
}

void TfmBrowse::AdapterDone() {
  vcl::Screen->SetCursor(savedCursor_);
}

void TfmBrowse::ProcessMessages() {
  vcl::Application->ProcessMessages();
}

void TfmBrowse::larClick(vcl::TObject*) {
  ServerList->SetViewStyle(vcl::vsIcon);
}

void TfmBrowse::smClick(vcl::TObject*) {
  ServerList->SetViewStyle(vcl::vsSmallIcon);
}

void TfmBrowse::listClick(vcl::TObject*) {
  ServerList->SetViewStyle(vcl::vsList);
}

// Rebuilds columns and rows from DeviceList, because only this view needs the extra texts. Unlike
// ShowDeviceList it selects no row.
void TfmBrowse::detailClick(vcl::TObject*) {
  ServerList->SetViewStyle(vcl::vsReport);
  ServerList->SetShowColumnHeaders(true);
  ServerList->Columns()->Clear();
  ServerList->Items()->Clear();
  for (const char* key : {"APL_DEVNAME", "APL_MAD", "APL_MANUFACTORER", "APL_MODEL"}) {
    vcl::TListColumn* column = ServerList->Columns()->Add();
    // A quarter of the client width, as a resize gives them: a quarter of
    // the outer width would add a horizontal scroll bar for a few pixels.
    column->SetWidth(ServerList->ClientWidth() / 4);
    column->SetCaption(shell::LangDisplayText(key));
  }
  if (FoundCount_ < 1) return;
  for (int i = 0; i < ListedCount_; ++i) {
    const devlink::ProbeRecord& probe = devlink::DeviceList[i].probe;
    vcl::TListItem* item = ServerList->Items()->Add();
    item->SetCaption(shell::DisplayText(probe.deviceName));
    // Sub-items fill the columns after the first, so they must be added in the order of the keys
    // above: address, maker, model.
    item->SubItems()->Add(shell::DisplayText(shell::MacToText(probe.address.mac)));
    const std::string_view maker = probe.maker;
    item->SubItems()->Add(maker == kOwnMaker ? shell::LangDisplayText("MAIN_MANU")
                                             : shell::DisplayText(probe.maker));
    item->SubItems()->Add(shell::DisplayText(probe.model));
    item->SetImageIndex(DeviceImageIndex(probe));
  }
}

}  // namespace browser
