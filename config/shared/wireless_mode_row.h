// The wireless-mode row of the configuration windows' General page: shown,
// the network type sits in the ESSID's place and the ESSID moves under the
// rates; hidden, the network type takes the row and the ESSID sits beside
// it. A template over the window class, whose components both windows name
// alike.
#pragma once

#include "vcl/controls/combo_box.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/label.h"

namespace config {

template <class W>
void ShowWirelessModeRow(W& w, bool shown) {
  if (shown) {
    w.lblConfWirelessMode->Show();
    w.cbxWirelessMode->SetEnabled(true);
    w.cbxWirelessMode->Show();
    w.lblConfNetworkType->SetTop(w.lblConfESSID->Top());
    w.cbxNetworkType->SetTop(w.edtESSID->Top());
    w.lblConfESSID->SetLeft(w.lblConfRate->Left() + w.lblConfRate->Width() -
                            w.lblConfESSID->Width());
    w.edtESSID->SetLeft(w.cbxRate->Left());
  } else {
    w.lblConfWirelessMode->Hide();
    w.cbxWirelessMode->SetEnabled(false);
    w.cbxWirelessMode->Hide();
    w.lblConfESSID->SetLeft(w.lblConfNetworkType->Left() + w.lblConfNetworkType->Width() -
                            w.lblConfESSID->Width());
    w.edtESSID->SetLeft(w.cbxWirelessMode->Left());
    w.lblConfNetworkType->SetTop(w.lblConfWirelessMode->Top());
    w.cbxNetworkType->SetTop(w.cbxWirelessMode->Top());
  }
}

}  // namespace config
