// The busy state of a configuration window around a device operation:
// Apply, Undo, Default, Save, Load, the page tree and the main window's Exit
// item are disabled, the hourglass shows, the window's page handlers change
// nothing and the window refuses to close. The modified state from before
// the operation comes back when it ends. Both windows name these controls
// alike; the tree, the button images and the window unit's change gate are
// the window's own.
#pragma once

#include <cstdint>

#include "browser/browse_state.h"
#include "config/shared/control_looks.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/forms/screen.h"

namespace config {

// The main window's Exit item would end the program in the middle of an
// operation.
void EnableMainExit(bool enabled);

inline constexpr int kDefaultGlyph = 2;
inline constexpr int kSaveGlyph = 8;
inline constexpr int kLoadGlyph = 9;

template <class Window>
void EnterBusyState(Window& w, uint8_t& suppressChanges) {
  if (w.bbnApply->Enabled()) w.ApplyWasEnabled = 1;
  w.ClearModified();
  GreyButton(w.bbnDefault);
  GreyButton(w.btnSaveSettings);
  GreyButton(w.btnLoadSettings);
  EnableMainExit(false);
  w.PageTree()->SetEnabled(false);
  w.SavedCursor = vcl::Screen->Cursor();
  vcl::Screen->SetCursor(vcl::crHourGlass);
  suppressChanges = 1;
  browser::OperationInProgress = 1;
}

template <class Window>
void LeaveBusyState(Window& w, uint8_t& suppressChanges) {
  if (w.ApplyWasEnabled) {
    w.MarkModified();
    w.ApplyWasEnabled = 0;
  } else {
    w.ClearModified();
  }
  OpenButton(w.bbnDefault, w.ButtonImages(), kDefaultGlyph);
  OpenButton(w.btnSaveSettings, w.ButtonImages(), kSaveGlyph);
  OpenButton(w.btnLoadSettings, w.ButtonImages(), kLoadGlyph);
  EnableMainExit(true);
  w.PageTree()->SetEnabled(true);
  vcl::Screen->SetCursor(w.SavedCursor);
  suppressChanges = 0;
  browser::OperationInProgress = 0;
}

}  // namespace config
