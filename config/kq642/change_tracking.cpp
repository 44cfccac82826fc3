// Change tracking of the KQ642 window: it counts as modified exactly while
// Apply is enabled. A change that the program makes while it fills the
// controls (Loading) or while a device operation runs (SuppressChanges)
// marks nothing; only the user's changes do. The fields' handlers are in
// ConfigWindowHandlers.
#include "config/kq642/fm_kq642.h"
#include "config/shared/control_looks.h"
#include "vcl/controls/buttons.h"

namespace config {
namespace {

constexpr int kApplyGlyph = 0;
constexpr int kUndoGlyph = 1;

}  // namespace

void TfmKQ642::MarkModified() {
  OpenButton(bbnApply, kq642BtnImageList, kApplyGlyph);
  OpenButton(bbnUndo, kq642BtnImageList, kUndoGlyph);
}

void TfmKQ642::ClearModified() {
  GreyButton(bbnApply);
  GreyButton(bbnUndo);
}

}  // namespace config
