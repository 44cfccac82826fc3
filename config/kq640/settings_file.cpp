// The Parameter page: the device file "ap.cfg" saved into a local file, and
// a local file loaded into it, taken over by the device and followed by its
// restart; after a successful load the window closes and the main window
// searches again. The program never looks inside the file.
#include "browser/device_adapter.h"
#include "config/kq640/fm_kq640plus.h"
#include "config/shared/device_file_transfer.h"
#include "config/shared/device_link.h"
#include "config/shared/local_file.h"
#include "config/shared/new_search.h"
#include "config/shared/operation_messages.h"
#include "link/device/device_commands.h"
#include "link/device/reply_timeout_scope.h"
#include "shell/message_form.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/progress_bar.h"
#include "vcl/dialogs/file_dialog.h"
#include "vcl/forms/screen.h"
#include "vcl/misc/sleep.h"

namespace config {
namespace {

constexpr uint16_t kLoadReplyTimeoutMs = 1000;
constexpr uint16_t kTakeOverTimeoutMs = 12000;
constexpr uint16_t kRestartTimeoutMs = 200;
// The device takes the settings over and restarts meanwhile.
constexpr int kAfterLoadPauseMs = 6000;

QString SettingsFilter() {
  return QStringLiteral("Configure file (*.cfg)|*.cfg|All File (*.*)|*.*");
}

}  // namespace

void TfmKQ640Plus::btnSaveSettingsClick(vcl::TObject*) {
  sdgParameterLog->SetFilter(SettingsFilter());
  sdgParameterLog->SetDefaultExt(QStringLiteral("cfg"));
  if (!sdgParameterLog->Execute()) return;
  const QString path = sdgParameterLog->FileName();
  LocalFileWriter copy;
  if (!PathHasDirectory(path) || !copy.Open(path)) {
    ShowNumberedMessage(kMessageOpenFail);
    return;
  }
  const vcl::TCursor cursor = vcl::Screen->Cursor();
  vcl::Screen->SetCursor(vcl::crHourGlass);
  btnSaveSettings->SetEnabled(false);
  StopHeartbeat();
  StartOperation();
  OpenSelectedDeviceAdapter();
  if (DownloadSettingsFile(copy)) {
    vcl::Screen->SetCursor(cursor);
    ShowNumberedMessage(kMessageCompleted);
  }
  browser::CloseDeviceAdapter();
  FinishOperation();
  pbrParameterLog->SetPosition(0);
  vcl::Screen->SetCursor(cursor);
  btnSaveSettings->SetEnabled(true);
  StartHeartbeat();
}

bool TfmKQ640Plus::DownloadSettingsFile(LocalFileWriter& file) {
  const SettingsCopy copied = ReadSettingsFile(file, [this](int percent) {
    pbrParameterLog->SetPosition(percent);
    pbrParameterLog->Repaint();
  });
  if (copied != SettingsCopy::kCopied) {
    file.Discard();
    return false;
  }
  if (!file.Commit()) {
    ShowNumberedMessage(kMessageOpenFail);
    return false;
  }
  return true;
}

void TfmKQ640Plus::btnBrowseFileClick(vcl::TObject*) {
  odgParameterLog->SetFilter(SettingsFilter());
  if (odgParameterLog->Execute()) edtLoadDir->SetText(odgParameterLog->FileName());
}

void TfmKQ640Plus::btnLoadSettingsClick(vcl::TObject*) {
  const QString path = edtLoadDir->Text();
  if (path.isEmpty()) return;
  btnLoadSettings->SetEnabled(false);
  LocalFileReader settings;
  if (!settings.Open(path)) {
    ShowNumberedMessage(kMessageOpenFail);
    btnLoadSettings->SetEnabled(true);
    return;
  }
  const vcl::TCursor cursor = vcl::Screen->Cursor();
  vcl::Screen->SetCursor(vcl::crHourGlass);
  bool closing = false;
  {
    const devlink::ReplyTimeoutScope timeout(kLoadReplyTimeoutMs);
    StopHeartbeat();
    StartOperation();
    OpenSelectedDeviceAdapter();
    if (UploadSettingsFile(settings)) {
      if (devlink::SendCommandWithParam(devlink::kCommandSettingsFileTakeOver,
                                        kTakeOverTimeoutMs)) {
        devlink::RestartDevice(kRestartTimeoutMs);
        ShowNumberedMessage(kNoticeRestarting);
        vcl::Sleep(kAfterLoadPauseMs);
        StartNewSearch();
        SessionOpen = 0;
        // The window closes once this handler is back in its modal loop.
        Close();
        closing = true;
      } else {
        ShowNumberedMessage(kMessageNotTakenOver);
      }
    }
    settings.Close();
    FinishOperation();
    vcl::Screen->SetCursor(cursor);
    pbrParameterLog->SetPosition(0);
  }
  btnLoadSettings->SetEnabled(true);
  browser::CloseDeviceAdapter();
  // Also after a failed transfer: the window stays open and keeps its
  // session alive.
  if (!closing) StartHeartbeat();
}

bool TfmKQ640Plus::UploadSettingsFile(LocalFileReader& file) {
  return WriteSettingsFile(file, [this](int percent) {
    pbrParameterLog->SetPosition(percent);
    pbrParameterLog->Repaint();
  });
}

}  // namespace config
