// The busy state of the KQ640 window around a device operation, and the
// stop and start of its heartbeat around the operation's use of the adapter.
#include "browser/browse.h"
#include "browser/browse_state.h"
#include "config/kq640/fm_kq640plus.h"
#include "config/kq640/kq640_state.h"
#include "config/shared/control_looks.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/forms/screen.h"
#include "vcl/menus/menu.h"
#include "vcl/misc/timer.h"

namespace config {
namespace {

constexpr int kDefaultGlyph = 2;
constexpr int kSaveGlyph = 8;
constexpr int kLoadGlyph = 9;

// The main window's Exit item would end the program in the middle of the
// operation.
void EnableMainExit(bool enabled) {
  if (browser::fmBrowse != nullptr) browser::fmBrowse->ppmExit->SetEnabled(enabled);
}

}  // namespace

void TfmKQ640Plus::EnterBusy() {
  if (bbnApply->Enabled()) ApplyWasEnabled = 1;
  ClearModified();
  GreyButton(bbnDefault);
  GreyButton(btnSaveSettings);
  GreyButton(btnLoadSettings);
  EnableMainExit(false);
  tvwKQ640Plus->SetEnabled(false);
  SavedCursor = vcl::Screen->Cursor();
  vcl::Screen->SetCursor(vcl::crHourGlass);
  kq640::SuppressChanges = 1;
  browser::OperationInProgress = 1;
}

void TfmKQ640Plus::LeaveBusy() {
  if (ApplyWasEnabled) {
    MarkModified();
    ApplyWasEnabled = 0;
  } else {
    ClearModified();
  }
  OpenButton(bbnDefault, kq640PlusBtnImageList, kDefaultGlyph);
  OpenButton(btnSaveSettings, kq640PlusBtnImageList, kSaveGlyph);
  OpenButton(btnLoadSettings, kq640PlusBtnImageList, kLoadGlyph);
  EnableMainExit(true);
  tvwKQ640Plus->SetEnabled(true);
  vcl::Screen->SetCursor(SavedCursor);
  kq640::SuppressChanges = 0;
  browser::OperationInProgress = 0;
}

void TfmKQ640Plus::StartOperation() {
  EnterBusy();
}

void TfmKQ640Plus::FinishOperation() {
  LeaveBusy();
}

void TfmKQ640Plus::FailOperation() {
  LeaveBusy();
}

void TfmKQ640Plus::StopHeartbeat() {
  HeartTimer->SetEnabled(false);
}

void TfmKQ640Plus::StartHeartbeat() {
  HeartTimer->SetEnabled(true);
}

void TfmKQ640Plus::StartHeartbeat(int skipMarker) {
  HeartTimer->SetTag(skipMarker);
  StartHeartbeat();
}

}  // namespace config
