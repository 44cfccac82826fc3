// The Upgrade page: a local image file copied into the device file "ap.img",
// taken over by the device and followed by its restart; after a successful
// upgrade the window closes and the main window searches again.
#include "browser/browse_state.h"
#include "browser/device_adapter.h"
#include "config/kq640/fm_kq640plus.h"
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

namespace config {
namespace {

constexpr int kGoGlyph = 5;
constexpr int kFirmwareMarker = 5;  // the heartbeat skips its next tick
constexpr uint16_t kTakeOverTimeoutMs = 20000;
constexpr uint16_t kRestartTimeoutMs = 200;
constexpr int kNoticeCloseMs = 20000;
// The device stores the image and restarts meanwhile.
constexpr int kAfterUpgradePauseMs = 4000;

// The notice closes by itself after 20 s; the message window's interval is
// as before afterwards.
void ShowUpgradedNotice() {
  const int interval = shell::MessageForm != nullptr ? shell::MessageForm->Timer1->Interval() : 0;
  shell::ShowTimedNotice(kNoticeUpgraded, kNoticeCloseMs);
  if (shell::MessageForm != nullptr) shell::MessageForm->Timer1->SetInterval(interval);
}

}  // namespace

void TfmKQ640Plus::bbnOpenFileClick(vcl::TObject*) {
  odgFirewareFile->SetFilter(QStringLiteral("Image File (*.img)|*.img|All File (*.*)|*.*"));
  if (odgFirewareFile->Execute()) edtFileDIR->SetText(odgFirewareFile->FileName());
}

void TfmKQ640Plus::bbnGoClick(vcl::TObject*) {
  const QString path = edtFileDIR->Text();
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
  StopHeartbeat();
  OpenSelectedDeviceAdapter();
  GreyButton(bbnGo);
  UploadFirmware(image);
  OpenButton(bbnGo, kq640PlusBtnImageList, kGoGlyph);
  browser::CloseDeviceAdapter();
  StartHeartbeat(kFirmwareMarker);
}

bool TfmKQ640Plus::UploadFirmware(LocalFileReader& file) {
  StartOperation();
  vcl::Application->ProcessMessages();
  const bool written =
      WriteFirmwareImage(file, [this](int percent) { ShowFirmwareProgress(percent); });
  file.Close();
  if (!written) {
    FailOperation();
    ResetFirmwareProgress();
    return false;
  }
  if (devlink::SendCommandWithParam(devlink::kCommandFirmwareTakeOver, kTakeOverTimeoutMs)) {
    devlink::RestartDevice(kRestartTimeoutMs);
    vcl::Application->ProcessMessages();
    ShowUpgradedNotice();
    vcl::Sleep(kAfterUpgradePauseMs);
    StartNewSearch();
    ResetHoverEffects();
    SessionOpen = 0;
    FinishOperation();
    ResetFirmwareProgress();
    edtFileDIR->SetText(QString());
    // The window closes once this handler is back in its modal loop.
    Close();
    return true;
  }
  // A refused image has had its store result shown already.
  ShowNumberedMessage(kMessageNotUpgraded);
  ResetFirmwareProgress();
  FinishOperation();
  return true;
}

void TfmKQ640Plus::ShowFirmwareProgress(int percent) {
  pbrUpgrade->SetPosition(percent);
  pbrUpgrade->Repaint();
  bbnGo->SetCaption(QString::number(percent) + QChar('%'));
}

void TfmKQ640Plus::ResetFirmwareProgress() {
  pbrUpgrade->SetPosition(0);
  bbnGo->SetCaption(shell::LangDisplayText("BTN_GO"));
}

}  // namespace config
