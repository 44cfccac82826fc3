// Change tracking of the KQ640 window: it counts as modified exactly while
// Apply is enabled. A change that the program makes while it fills the
// controls (Loading) or while a device operation runs (SuppressChanges)
// marks nothing; only the user's changes do. The fields that both windows
// have are handled in ConfigWindowHandlers; the WDS peers are this window's.
#include "config/kq640/fm_kq640plus.h"
#include "config/shared/control_looks.h"
#include "vcl/controls/buttons.h"

namespace config {
namespace {

constexpr int kApplyGlyph = 0;
constexpr int kUndoGlyph = 1;

}  // namespace

void TfmKQ640Plus::MarkModified() {
  OpenButton(bbnApply, kq640PlusBtnImageList, kApplyGlyph);
  OpenButton(bbnUndo, kq640PlusBtnImageList, kUndoGlyph);
}

void TfmKQ640Plus::ClearModified() {
  GreyButton(bbnApply);
  GreyButton(bbnUndo);
}

// The WDS peers' change only marks the window.
void TfmKQ640Plus::EdtWDSMac1Change(vcl::TObject*) {
  MarkWhenUserChange();
}

void TfmKQ640Plus::EdtWDSMac2Change(vcl::TObject*) {
  MarkWhenUserChange();
}

void TfmKQ640Plus::EdtWDSMac3Change(vcl::TObject*) {
  MarkWhenUserChange();
}

void TfmKQ640Plus::EdtWDSMac4Change(vcl::TObject*) {
  MarkWhenUserChange();
}

}  // namespace config
