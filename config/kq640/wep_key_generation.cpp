// The four WEP keys made from the pass phrase of the Encryption page by the
// window's key generator; they are put in as hexadecimal keys.
#include <string>

#include "config/kq640/fm_kq640plus.h"
#include "config/kq640/kq640_state.h"
#include "shell/display_text.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/radio_group.h"

namespace config {
namespace {

constexpr int kWep40Item = 1;
constexpr int kWep128Item = 2;
constexpr int kHexKeys = 1;

}  // namespace

void TfmKQ640Plus::btnGenerateClick(vcl::TObject*) {
  const std::string passphrase = shell::TypedBytes(edtPassphrase->Text());
  if (passphrase.empty()) return;
  const int security = cbxWepMode->ItemIndex();
  if (security != kWep40Item && security != kWep128Item) return;
  const int keyBytes = security == kWep40Item ? 5 : 13;
  shell::CW32Y_System& generator = kq640::WindowSystem;
  if (generator.ParseHexText(passphrase) < 0) return;
  // No keys made (a "0x" without digits, say): nothing changes, so keys of
  // an earlier pass phrase never come back.
  if (!generator.GenerateWepKeys(keyBytes)) return;
  rgpKeyFormat->SetItemIndex(kHexKeys);
  edtPassphrase->SetText(QString());
  vcl::TEdit* const keys[] = {edtKey1, edtKey2, edtKey3, edtKey4};
  for (int n = 1; n <= 4; ++n) {
    keys[n - 1]->SetText(QString::fromStdString(generator.WepKeyText(n).value_or(std::string())));
  }
}

}  // namespace config
