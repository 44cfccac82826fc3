// The Parameter page of both configuration windows: the device file "ap.cfg"
// saved into a local file, and a local file loaded into it, taken over by the
// device and followed by its restart; after a successful load the window
// closes and the main window searches again. The program never looks inside
// the file. The window class W names its components alike in both windows.
#pragma once

#include <QString>

#include "browser/device_adapter.h"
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

namespace config::settings_file {

inline constexpr uint16_t kLoadReplyTimeoutMs = 1000;
inline constexpr uint16_t kTakeOverTimeoutMs = 12000;
inline constexpr uint16_t kRestartTimeoutMs = 200;
// The device takes the settings over and restarts meanwhile.
inline constexpr int kAfterLoadPauseMs = 6000;

inline QString SettingsFilter() {
  return QStringLiteral("Configure file (*.cfg)|*.cfg|All File (*.*)|*.*");
}

template <class W>
TransferProgress ParameterLogProgress(W& window) {
  return [&window](int percent) {
    window.pbrParameterLog->SetPosition(percent);
    window.pbrParameterLog->Repaint();
  };
}

// Save: the chosen file, then "ap.cfg" copied into it under the busy state.
template <class W>
void Save(W& window) {
  window.sdgParameterLog->SetFilter(SettingsFilter());
  window.sdgParameterLog->SetDefaultExt(QStringLiteral("cfg"));
  if (!window.sdgParameterLog->Execute()) return;
  const QString path = window.sdgParameterLog->FileName();
  LocalFileWriter copy;
  if (!PathHasDirectory(path) || !copy.Open(path)) {
    ShowNumberedMessage(kMessageOpenFail);
    return;
  }
  const vcl::TCursor cursor = vcl::Screen->Cursor();
  vcl::Screen->SetCursor(vcl::crHourGlass);
  window.btnSaveSettings->SetEnabled(false);
  window.StopHeartbeat();
  window.StartOperation();
  OpenSelectedDeviceAdapter();
  if (window.DownloadSettingsFile(copy)) {
    vcl::Screen->SetCursor(cursor);
    ShowNumberedMessage(kMessageCompleted);
  }
  browser::CloseDeviceAdapter();
  window.FinishOperation();
  window.pbrParameterLog->SetPosition(0);
  vcl::Screen->SetCursor(cursor);
  window.btnSaveSettings->SetEnabled(true);
  window.StartHeartbeat();
}

// True when the whole of "ap.cfg" is in the file under its chosen name. An
// empty "ap.cfg" is a whole copy too: the chosen file is left empty, and
// false says that there is nothing to report as saved.
template <class W>
bool Download(W& window, LocalFileWriter& file) {
  const SettingsCopy copied = ReadSettingsFile(file, ParameterLogProgress(window));
  if (copied == SettingsCopy::kFailed) {
    file.Discard();
    return false;
  }
  if (!file.Commit()) {
    ShowNumberedMessage(kMessageOpenFail);
    return false;
  }
  return copied == SettingsCopy::kCopied;
}

template <class W>
void ChooseFileToLoad(W& window, const QString& filter) {
  window.odgParameterLog->SetFilter(filter);
  if (window.odgParameterLog->Execute()) {
    window.edtLoadDir->SetText(window.odgParameterLog->FileName());
  }
}

// Load: the named file into "ap.cfg" under the busy state, the take-over and
// the restart.
template <class W>
void Load(W& window) {
  const QString path = window.edtLoadDir->Text();
  if (path.isEmpty()) return;
  window.btnLoadSettings->SetEnabled(false);
  LocalFileReader settings;
  if (!settings.Open(path)) {
    ShowNumberedMessage(kMessageOpenFail);
    window.btnLoadSettings->SetEnabled(true);
    return;
  }
  const vcl::TCursor cursor = vcl::Screen->Cursor();
  vcl::Screen->SetCursor(vcl::crHourGlass);
  bool closing = false;
  {
    const devlink::ReplyTimeoutScope timeout(kLoadReplyTimeoutMs);
    window.StopHeartbeat();
    window.StartOperation();
    OpenSelectedDeviceAdapter();
    if (window.UploadSettingsFile(settings)) {
      if (devlink::SendCommandWithParam(devlink::kCommandSettingsFileTakeOver,
                                        kTakeOverTimeoutMs)) {
        devlink::RestartDevice(kRestartTimeoutMs);
        ShowNumberedMessage(kNoticeRestarting);
        vcl::Sleep(kAfterLoadPauseMs);
        StartNewSearch();
        window.SessionOpen = 0;
        // The window closes once this handler is back in its modal loop.
        window.Close();
        closing = true;
      } else {
        ShowNumberedMessage(kMessageNotTakenOver);
      }
    }
    settings.Close();
    window.FinishOperation();
    vcl::Screen->SetCursor(cursor);
    window.pbrParameterLog->SetPosition(0);
  }
  window.btnLoadSettings->SetEnabled(true);
  browser::CloseDeviceAdapter();
  // Also after a failed transfer: the window stays open and keeps its
  // session alive.
  if (!closing) window.StartHeartbeat();
}

// True when every block was written; "ap.cfg" then stays open for the
// take-over.
template <class W>
bool Upload(W& window, LocalFileReader& file) {
  return WriteSettingsFile(file, ParameterLogProgress(window));
}

}  // namespace config::settings_file
