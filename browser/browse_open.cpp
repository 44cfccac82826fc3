// Opening a listed device: password, login, reading its configuration, and
// the configuration window of its model; the login service of the program.
#include "browser/browse.h"
#include "browser/browse_state.h"
#include "browser/device_adapter.h"
#include "browser/device_login.h"
#include "browser/shell_windows.h"
#include "config/kq640/fm_kq640plus.h"
#include "config/kq642/fm_kq642.h"
#include "link/device/device_login.h"
#include "link/requests/mgmt_requests.h"
#include "link/settings/config_unpack.h"
#include "link/settings/element_tags.h"
#include "link/state/link_state.h"
#include "shell/display_text.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/core/exception.h"
#include "vcl/forms/application.h"
#include "vcl/forms/screen.h"
#include "vcl/menus/menu.h"
#include "vcl/misc/timer.h"

namespace browser {
namespace {

// Takes a listed device from selection to its configuration window and back. Opening asks for the
// password, logs in, reads the configuration and shows the window of the model modally while the
// main window is hidden. The steps share program-wide state: the selected index, the model, the
// adapter and the session. The liveness probe uses the same adapter and session, so its timer is
// stopped for the whole time. The login service uses the remaining methods to ask for a new
// search, start it and report a login result.
constexpr int kOperationGet = 2;
constexpr int kOperationLogin = 4;
constexpr int kKindNotConfigurable = 39;  // "MSG_XCRSTATUS"
constexpr int kConfigReplyCapacity = 1514;

bool IsKq640Family(std::string_view model) {
  return model == "KQ640" || model == "KQ640+" || model == "KQ640S" || model == "KQ640S+";
}

// The list entry of the one selected item, or -1.
int SelectedEntry(vcl::TListView* list) {
  if (list->SelCount() != 1) return -1;
  const int index = list->ItemIndex();
  // The row is also checked against the program-wide count, which is 0 while a search is filling
  // the list.
  return index >= 0 && index < devlink::ListedCount ? index : -1;
}

// Closes a configuration window that is open, as the re-scan answer does.
template <class Window>
void CloseForRescan(Window* window) {
  // Does nothing for a window that was not made or is not shown. The operation and the session are
  // ended before Close is called.
  if (window == nullptr || !window->Visible()) return;
  window->FinishOperation();
  window->SessionOpen = 0;
  window->ResetHoverEffects();
  window->Close();
}

}  // namespace

void TfmBrowse::openClick(vcl::TObject*) {
  DeviceStatusTimer->SetEnabled(false);
  OpenSelectedDevice();
  // Restarted whatever the outcome, also when nothing was selected or the login failed.
  DeviceStatusTimer->SetEnabled(true);
}

void TfmBrowse::ServerListDblClick(vcl::TObject* Sender) {
  openClick(Sender);
}

void TfmBrowse::ServerListKeyPress(vcl::TObject* Sender, vcl::Char& Key) {
  // 13 is the Enter key, which opens the device just as a double click does.
  if (Key == 13) ListView1DblClick(Sender);
}

void TfmBrowse::ListView1DblClick(vcl::TObject* Sender) {
  openClick(Sender);
}

void TfmBrowse::OpenSelectedDevice() {
  const int entry = SelectedEntry(ServerList);
  if (entry < 0) return;
  devlink::SelectedDeviceIndex = entry;
  // A copy: a search that runs while the dialog is open rebuilds the list.
  const devlink::DeviceRecord chosen = devlink::DeviceList[entry];
  // Set before the password is asked and not reset on failure; ShowConfigWindow and the
  // notification icon's click choose the window by it.
  devlink::CurrentModel = chosen.probe.model;
  if (devlink::CurrentModel == "KQ642" && chosen.probe.devicePattern == 3) {
    ShowResult(0, 0, kKindNotConfigurable);
    return;
  }
  try {
    // Neither the adapter nor the cursor has been touched yet, so a refusal or an exception can
    // simply return.
    if (!AskDevicePassword(chosen.probe)) return;
  } catch (const vcl::Exception&) {
    return;
  }

  // Each way out from here on must put this cursor back.
  const vcl::TCursor cursor = vcl::Screen->Cursor();
  vcl::Screen->SetCursor(vcl::crHourGlass);
  // The same device must still be selected; otherwise none is, and the
  // login ends as one without reply.
  const int again = SelectedEntry(ServerList);
  const bool same =
      again >= 0 && devlink::DeviceList[again].probe.address.mac == chosen.probe.address.mac;
  // If a search moved the device from entry 2 to entry 0 and it is selected there, the index
  // becomes 0. If another address is selected, it becomes -1 and no adapter is opened.
  devlink::SelectedDeviceIndex = same ? again : -1;
  if (same) {
    devlink::CurrentAdapterIndex = devlink::DeviceList[again].adapterIndex;
    OpenDeviceAdapter(devlink::CurrentAdapterIndex);
  }
  // Ends any earlier session before the new login.
  devlink::MgmtLogout(devlink::CurrentSession);
  if (!LoginDevice()) {
    CloseDeviceAdapter();
    vcl::Screen->SetCursor(cursor);
    return;
  }

  std::array<uint8_t, kConfigReplyCapacity> reply{};
  devlink::MgmtResult result = devlink::MgmtGetElements(
      devlink::CurrentSession, devlink::kConfigurationTagList, reply.data(), kConfigReplyCapacity);
  // This one result is given a second try after pending messages are handled; the second result
  // counts, whatever it is.
  if (result == devlink::kMgmtListAllTheSame) {
    vcl::Application->ProcessMessages();
    result = devlink::MgmtGetElements(devlink::CurrentSession, devlink::kConfigurationTagList,
                                      reply.data(), kConfigReplyCapacity);
  }
  if (!ShowResult(result, kOperationGet, 0)) {
    devlink::MgmtLogout(devlink::CurrentSession);
    devlink::GlobalAdapter.CloseAdapter();
    devlink::CurrentAdapterIndex = -1;
    vcl::Screen->SetCursor(cursor);
    return;
  }
  devlink::UnpackConfigReply(reply, reply.size());
  // Must be set before the configuration window shows, since that is when it is read and cleared.
  ConfigJustFetched = 1;
  vcl::Screen->SetCursor(cursor);

  // The adapter is closed before the window opens, but CurrentAdapterIndex and the session are
  // kept until the window has closed.
  CloseDeviceAdapter();
  HideMainForConfig();
  ShowConfigWindow();
  ShowMainAfterConfig();
  devlink::MgmtLogout(devlink::CurrentSession);
  CloseDeviceAdapter();
  devlink::CurrentAdapterIndex = -1;
}

// Both flags together make the first click on the notification icon bring up the configuration
// window. ShowMainAfterConfig takes these steps back.
void TfmBrowse::HideMainForConfig() {
  Hide();
  MainHidden_ = 1;
  SetTrayIconState(1);
  ppmOpen->SetEnabled(true);
  SetEnabled(false);
  ConfigWindowOpen_ = 1;
}

void TfmBrowse::ShowMainAfterConfig() {
  ConfigWindowOpen_ = 0;
  // Enabled before it is shown, because a disabled window cannot take the focus.
  SetEnabled(true);
  ppmOpen->SetEnabled(false);
  MainHidden_ = 0;
  SetTrayIconState(0);
  Show();
}

// Blocks until the configuration window closes. For another model, or a window that was not made,
// it returns at once and the main window comes back.
void TfmBrowse::ShowConfigWindow() {
  if (IsKq640Family(devlink::CurrentModel) && config::fmKQ640Plus != nullptr) {
    config::fmKQ640Plus->ShowModal();
  }
  if (devlink::CurrentModel == "KQ642" && config::fmKQ642 != nullptr) {
    const devlink::DeviceRecord* device = devlink::SelectedDeviceRecord();
    // The pattern is passed before the window shows; without a selected record it is 0.
    config::fmKQ642->SetDevicePattern(device != nullptr ? device->probe.devicePattern : 0);
    config::fmKQ642->ShowModal();
  }
}

bool TfmBrowse::AskRescanQuestion() {
  return AskQuestion(shell::LangDisplayText("MSG_XCONNECT") + QChar('\n') +
                     shell::LangDisplayText("MSG_SURERESCAN"));
}

void TfmBrowse::ShowRescanAnswer() {
  // Cleared before the windows are closed, because they refuse to close while it is set.
  OperationInProgress = 0;
  LIAPP_Timer->SetEnabled(true);
  CloseForRescan(config::fmKQ640Plus);
  CloseForRescan(config::fmKQ642);
}

void TfmBrowse::ShowLoginResult(int result) {
  ShowResult(result, kOperationLogin, 0);
}

void TfmBrowse::aboutClick(vcl::TObject*) {
  // Keeps the popup menu from starting a second About box while one is open; the catch makes sure
  // that the entry is enabled again.
  ppmAbout->SetEnabled(false);
  try {
    ShowAboutBox(shell::LangDisplayText("ABOUT_CAPTION") + QChar(' ') +
                 shell::LangDisplayText("MAIN_CAPTION"));
  } catch (const vcl::Exception&) {
  }
  ppmAbout->SetEnabled(true);
}

}  // namespace browser
