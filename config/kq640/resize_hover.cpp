// Resizing of the KQ640 window and the hover effect of its page blocks:
// the shared forms with this window's WDS, SNMP and settings-file blocks.
#include "config/kq640/fm_kq640plus.h"
#include "config/shared/page_hover.h"
#include "config/shared/window_resize.h"

namespace config {
namespace {

using W = TfmKQ640Plus;

// The blocks that only this window has.
constexpr PageBlock<W> kOwnBlocks[] = {
    {&W::lblConfWM, &W::pnlConfWM, &W::lblwdsd},
    {&W::labSNMP1, &W::pnlConfBGSNMP, &W::lblConfSDSNMP},
    {&W::lblConfSystemSttings, &W::pnlConfBGLog, &W::lblConfBGLog},
};

}  // namespace

// The window's own blocks go along as a table of member pointers, which the shared resizing can
// apply to the window passed beside them.
void TfmKQ640Plus::FormResize(vcl::TObject*) {
  ResizePages<TfmKQ640Plus>(*this, kOwnBlocks);
}

// The unnamed bool is left as it came in, so this handler itself never forbids a move; it can only
// act through NewSize.
void TfmKQ640Plus::slrKQ640PlusCanResize(vcl::TObject* Sender, int& NewSize, bool&) {
  KeepPaneSizes(*this, Sender, NewSize);
}

// A pane move changes the room for the pages, so the form's resize handler is run by hand. That
// handler ignores its sender.
void TfmKQ640Plus::slrKQ640PlusMoved(vcl::TObject* Sender) {
  FormResize(Sender);
}

void TfmKQ640Plus::pnlKQ640PlusMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ640Plus>::OffGeneral(*this);
}

// The panel's handler turns the hover look on and the handler of the group box, below, turns it
// off, so both must name the same panel and label.
void TfmKQ640Plus::pnlConfWMMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  HoverOnBlock<TfmKQ640Plus>(pnlConfWM, lblwdsd);
}

void TfmKQ640Plus::gbxWdsModeMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  HoverOffBlocks({{pnlConfWM, lblwdsd}});
}

void TfmKQ640Plus::pnlConfBGSNMPMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  HoverOnBlock<TfmKQ640Plus>(pnlConfBGSNMP, lblConfSDSNMP);
}

void TfmKQ640Plus::gbxConfSNMPMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  HoverOffBlocks({{pnlConfBGSNMP, lblConfSDSNMP}});
}

void TfmKQ640Plus::pnlConfBGLogMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  HoverOnBlock<TfmKQ640Plus>(pnlConfBGLog, lblConfBGLog);
}

void TfmKQ640Plus::gbxConfLogMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  HoverOffBlocks({{pnlConfBGLog, lblConfBGLog}});
}

// The pairs here are those of the HoverOnBlock handlers above; a block that gains such a handler
// has to be added here too, or this reset is not told of it.
void TfmKQ640Plus::ResetHoverEffects() {
  PageHover<TfmKQ640Plus>::ResetAll(
      *this, {{pnlConfWM, lblwdsd}, {pnlConfBGSNMP, lblConfSDSNMP}, {pnlConfBGLog, lblConfBGLog}});
}

}  // namespace config
