// Which fields of an access point's pages mark the window modified when
// they change, and which stay quiet, in both windows.
#include <initializer_list>

#include "tests/config_windows/both_windows.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/check_box.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/radio_group.h"
#include "vcl/testing/user_input.h"

namespace configtest {
namespace {

// The macro is enough here because the tests use only what the two window fixtures already offer.
BOTH_WINDOWS_TEST_SUITE(DependentControlsTest);

// Tries the quiet fields first and the marking ones after them. Where the stored value could be
// either of two, the change is computed from the current state: the hidden AP and any IP boxes are
// inverted, and the key format takes 1 minus its index, so 0 becomes 1 and 1 becomes 0. The other
// entries use fixed values, which must differ from those the access point's settings show; a
// changed fixture value equal to one of them would leave nothing to mark.
TYPED_TEST(DependentControlsTest, WhichFieldsMarkTheWindow) {
  auto* const window = this->window;
  this->ShowAccessPoint();
  // The list names the common base class so that edits of different classes can stand in one loop.
  // It has to run while the window is still unmodified, since EXPECT_FALSE would say nothing about
  // these fields after another change had marked it.
  for (vcl::TCustomEdit* quiet : std::initializer_list<vcl::TCustomEdit*>{
           window->edtConfirm, window->edtPassphrase, window->metMac, window->edtLoadDir,
           window->edtFileDIR}) {
    quiet->SetText("typed");
    EXPECT_FALSE(this->Modified()) << quiet->Name().toStdString();
  }
  // Each change moves its control away from what the store showed.
  this->ExpectEachChangeMarks({
      {"AP name", [window] { window->edtApName->SetText("x"); }},
      {"ESSID", [window] { window->edtESSID->SetText("x"); }},
      {"new password", [window] { window->edtNewPassword->SetText("x"); }},
      {"WPA-PSK", [window] { window->edtWPAPSK->SetText("x"); }},
      {"WEP key", [window] { window->edtKey4->SetText("x"); }},
      {"RTS", [window] { window->edtRTS->SetText("1"); }},
      {"fragmentation", [window] { window->edtFrag->SetText("300"); }},
      {"DTIM", [window] { window->edtDTIM->SetText("9"); }},
      {"beacon", [window] { window->edtBeacon->SetText("90"); }},
      {"DNS", [window] { window->edtDNSAddress->SetText("1.1.1.1"); }},
      {"default key", [window] { window->rgpWEPKEY->SetItemIndex(0); }},
      {"preamble", [window] { vcl::testing::UserSelect(window->cbxPreamble, 0); }},
      {"channel", [window] { vcl::testing::UserSelect(window->cbxChannel, 2); }},
      {"authentication", [window] { vcl::testing::UserSelect(window->cbxAuthType, 1); }},
      {"protection", [window] { window->ckbProtect->SetChecked(false); }},
      {"hidden AP", [window] { window->ckbHiddenAP->SetChecked(!window->ckbHiddenAP->Checked()); }},
      {"any IP", [window] { window->ckbAnyIP->SetChecked(!window->ckbAnyIP->Checked()); }},
      {"B/G mode", [window] { vcl::testing::UserSelect(window->cbxMode, 1); }},
      {"key format",
       [window] { window->rgpKeyFormat->SetItemIndex(1 - window->rgpKeyFormat->ItemIndex()); }},
      {"access control", [window] { window->rgpAccessControl->SetItemIndex(2); }},
  });
}

}  // namespace
}  // namespace configtest
