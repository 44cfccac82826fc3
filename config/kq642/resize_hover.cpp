// Resizing of the KQ642 window and the hover effect of its page blocks, in
// the shared forms. The settings-file page keeps its stored place and its
// raised block, and has no hover effect.
#include "config/kq642/fm_kq642.h"
#include "config/shared/page_hover.h"
#include "config/shared/window_resize.h"

namespace config {

void TfmKQ642::FormResize(vcl::TObject*) {
  ResizePages<TfmKQ642>(*this, {});
}

void TfmKQ642::slrKQ642CanResize(vcl::TObject* Sender, int& NewSize, bool&) {
  KeepPaneSizes(*this, Sender, NewSize);
}

void TfmKQ642::slrKQ642Moved(vcl::TObject* Sender) {
  FormResize(Sender);
}

void TfmKQ642::pnlKQ642MouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ642>::OffGeneral(*this);
}

void TfmKQ642::ResetHoverEffects() {
  PageHover<TfmKQ642>::ResetAll(*this, {});
}

}  // namespace config
