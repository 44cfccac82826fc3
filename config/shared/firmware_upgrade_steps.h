// The Upgrade page of both configuration windows: a local image file copied
// into the device file "ap.img", taken over by the device and followed by its
// restart; after a successful upgrade the window closes and the main window
// searches again. The window class W names its components alike in both
// windows and gives its button images with ButtonImages().
#pragma once

#include <QChar>
#include <QString>

#include "browser/browse_state.h"
#include "browser/device_adapter.h"
#include "config/shared/control_looks.h"
#include "config/shared/device_file_transfer.h"
#include "config/shared/device_link.h"
#include "config/shared/local_file.h"
#include "config/shared/new_search.h"
#include "config/shared/operation_messages.h"
#include "link/device/device_commands.h"
#include "shell/display_text.h"
#include "shell/message_form.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/progress_bar.h"
#include "vcl/dialogs/file_dialog.h"
#include "vcl/forms/application.h"
#include "vcl/misc/sleep.h"
#include "vcl/misc/timer.h"

namespace config::firmware {

inline constexpr int kGoGlyph = 5;
inline constexpr int kFirmwareMarker = 5;  // the heartbeat skips its next tick
inline constexpr uint16_t kTakeOverTimeoutMs = 20000;
inline constexpr uint16_t kRestartTimeoutMs = 200;
inline constexpr int kNoticeCloseMs = 20000;
// The device stores the image and restarts meanwhile.
inline constexpr int kAfterUpgradePauseMs = 4000;

// The notice closes by itself after 20 s; the message window's interval is
// as before afterwards.
inline void ShowUpgradedNotice() {
  const int interval = shell::MessageForm != nullptr ? shell::MessageForm->Timer1->Interval() : 0;
  shell::ShowTimedNotice(kNoticeUpgraded, kNoticeCloseMs);
  if (shell::MessageForm != nullptr) shell::MessageForm->Timer1->SetInterval(interval);
}

// The percentage on Go and on the bar.
template <class W>
void ShowProgress(W& window, int percent) {
  window.pbrUpgrade->SetPosition(percent);
  window.pbrUpgrade->Repaint();
  window.bbnGo->SetCaption(QString::number(percent) + QChar('%'));
}

template <class W>
void ResetProgress(W& window) {
  window.pbrUpgrade->SetPosition(0);
  window.bbnGo->SetCaption(shell::LangDisplayText("BTN_GO"));
}

template <class W>
void ChooseImageFile(W& window) {
  window.odgFirewareFile->SetFilter(QStringLiteral("Image File (*.img)|*.img|All File (*.*)|*.*"));
  if (window.odgFirewareFile->Execute()) {
    window.edtFileDIR->SetText(window.odgFirewareFile->FileName());
  }
}

// Go: the checks of the path, the question, then the upgrade with the
// heartbeat stopped and the device's adapter open.
template <class W>
void Go(W& window) {
  const QString path = window.edtFileDIR->Text();
  if (path.isEmpty()) {
    ShowNumberedMessage(kMessageNoFileName);
    return;
  }
  while (browser::ConfigJustFetched != 0) vcl::Application->ProcessMessages();
  LocalFileReader image;
  if (!image.Open(path)) {
    ShowNumberedMessage(kMessageOpenFail);
    return;
  }
  if (image.Size() == 0) {
    ShowNumberedMessage(kMessageFileEmpty);
    return;
  }
  // The file as the dialog names it, not one looked up in the current folder.
  if (!PathHasDirectory(path)) {
    ShowNumberedMessage(kMessageOpenFail);
    return;
  }
  if (shell::AskQuestion(shell::TwoLineText("MSG_DEFAULT", "MSG_ASURE")) != shell::kMessageOk) {
    return;
  }
  window.StopHeartbeat();
  OpenSelectedDeviceAdapter();
  GreyButton(window.bbnGo);
  window.UploadFirmware(image);
  OpenButton(window.bbnGo, window.ButtonImages(), kGoGlyph);
  browser::CloseDeviceAdapter();
  window.StartHeartbeat(kFirmwareMarker);
}

// The transfer under the busy state, the take-over and the ending. True when
// every block was written, whatever the device then answered to the
// take-over. Closes the file.
template <class W>
bool Upload(W& window, LocalFileReader& file) {
  window.StartOperation();
  vcl::Application->ProcessMessages();
  const bool written =
      WriteFirmwareImage(file, [&window](int percent) { ShowProgress(window, percent); });
  file.Close();
  if (!written) {
    window.FailOperation();
    ResetProgress(window);
    return false;
  }
  if (devlink::SendCommandWithParam(devlink::kCommandFirmwareTakeOver, kTakeOverTimeoutMs)) {
    devlink::RestartDevice(kRestartTimeoutMs);
    vcl::Application->ProcessMessages();
    ShowUpgradedNotice();
    vcl::Sleep(kAfterUpgradePauseMs);
    StartNewSearch();
    window.ResetHoverEffects();
    window.SessionOpen = 0;
    window.FinishOperation();
    ResetProgress(window);
    window.edtFileDIR->SetText(QString());
    // The window closes once this handler is back in its modal loop.
    window.Close();
    return true;
  }
  // A refused image has had its store result shown already.
  ShowNumberedMessage(kMessageNotUpgraded);
  ResetProgress(window);
  window.FinishOperation();
  return true;
}

}  // namespace config::firmware
