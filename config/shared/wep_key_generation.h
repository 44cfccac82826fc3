// The four WEP keys made from the pass phrase of the Encryption page by the
// window's key generator; they are put in as hexadecimal keys. A pass
// phrase that gives no keys changes nothing.
#pragma once

#include <string>

#include "shell/cw32y_system.h"
#include "shell/display_text.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/radio_group.h"

namespace config {

template <class Window>
void GenerateWindowWepKeys(Window& w, shell::CW32Y_System& generator) {
  constexpr int kWep40Item = 1;
  constexpr int kWep128Item = 2;
  constexpr int kHexKeys = 1;
  const std::string passphrase = shell::TypedBytes(w.edtPassphrase->Text());
  if (passphrase.empty()) return;
  const int security = w.cbxWepMode->ItemIndex();
  if (security != kWep40Item && security != kWep128Item) return;
  const int keyBytes = security == kWep40Item ? 5 : 13;
  if (generator.ParseHexText(passphrase) < 0) return;
  // No keys made (a "0x" without digits, say): nothing changes, so keys of
  // an earlier pass phrase never come back.
  if (!generator.GenerateWepKeys(keyBytes)) return;
  w.rgpKeyFormat->SetItemIndex(kHexKeys);
  w.edtPassphrase->SetText(QString());
  vcl::TEdit* const keys[] = {w.edtKey1, w.edtKey2, w.edtKey3, w.edtKey4};
  for (int n = 1; n <= 4; ++n) {
    keys[n - 1]->SetText(QString::fromStdString(generator.WepKeyText(n).value_or(std::string())));
  }
}

}  // namespace config
