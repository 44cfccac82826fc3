// The dependent controls that both configuration windows handle alike: the
// security mode decides the key and pass-phrase fields, the key format their
// length and the characters typed, the B/G mode the rates, the country the
// channels, the access-control mode the list editor and Any IP the DNS
// address. Templates over the window class, whose components both windows
// name alike; the unit state comes through UnitState(). While the program
// fills the controls (Loading) the handlers only rebuild; a change by the
// user also marks the window. While a device operation runs
// (SuppressChanges) the list handlers change nothing.
#pragma once

#include <QString>
#include <optional>
#include <span>
#include <string>

#include "config/shared/combo_fill.h"
#include "config/shared/combo_text.h"
#include "config/shared/control_looks.h"
#include "config/shared/look_by_flag.h"
#include "config/shared/wep_key_mask.h"
#include "config/shared/window_unit_state.h"
#include "shell/combo_texts.h"
#include "shell/key_text.h"
#include "shell/message_form.h"
#include "shell/message_table.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/check_box.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/radio_group.h"

namespace config {

namespace dependent {
inline constexpr int kDisabledSecurity = 0;
inline constexpr int kAsciiKeys = 0;
inline constexpr int kBOnlyItem = 1;
inline constexpr int kAdHocItem = 1;
inline constexpr int kOpenAccess = 0;
inline constexpr int kAdHocChannel = 6;
inline constexpr int kAddGlyph = 3;
inline constexpr int kDeleteGlyph = 4;
}  // namespace dependent

// The display text of channel 1 to 14.
QString ChannelText(int channel);

// The key fields show a mask as long as a key of the chosen kind.
template <class W>
void UpdateWepKeyFields(W& w) {
  const int security = w.cbxWepMode->ItemIndex();
  if (security < 0) return;
  const int length =
      WepKeyMaskLength(security, w.rgpKeyFormat->ItemIndex() != dependent::kAsciiKeys);
  for (vcl::TEdit* key : {w.edtKey1, w.edtKey2, w.edtKey3, w.edtKey4}) {
    key->SetText(QString(length, QChar('*')));
    if (length > 0) key->SetMaxLength(length);
  }
}

// A new security mode chosen by the user puts in the first authentication
// type and ASCII keys.
template <class W>
void SecurityModeChanged(W& w, vcl::TObject* sender) {
  if (W::UnitState().SuppressChanges) return;
  if (!w.Loading) {
    w.MarkModified();
    w.cbxAuthType->SetItemIndex(0);
    w.cbxAuthTypeChange(sender);
    w.rgpKeyFormat->SetItemIndex(dependent::kAsciiKeys);
  }
  const int security = w.cbxWepMode->ItemIndex();
  const bool wep = WepKeyMaskLength(security, false) > 0;
  const bool psk = !wep && security != dependent::kDisabledSecurity;
  SetLook(w.cbxAuthType, wep);
  SetLook(w.edtWPAPSK, psk);
  w.rgpKeyFormat->SetEnabled(wep);
  SetLook(w.edtPassphrase, wep);
  w.btnGenerate->SetEnabled(wep);
  w.rgpWEPKEY->SetEnabled(wep);
  for (vcl::TEdit* key : {w.edtKey1, w.edtKey2, w.edtKey3, w.edtKey4}) SetLook(key, wep);
  w.UpdateKeyFields();
}

template <class W>
void KeyFormatChanged(W& w) {
  if (W::UnitState().SuppressChanges) return;
  if (!w.Loading) w.MarkModified();
  w.UpdateKeyFields();
}

// With hexadecimal keys only hexadecimal digits and Backspace are typed.
template <class W>
void FilterKeyCharacter(const W& w, vcl::Char& key) {
  if (w.rgpKeyFormat->ItemIndex() != dependent::kAsciiKeys && key != 8 &&
      !shell::IsHexKeyChar(key)) {
    key = 0;
  }
}

// The rates of the B/G mode; the first `bOnlyRateCount` rates for B only
// (also when no mode is selected). Protection applies to G only.
template <class W>
void BgModeChanged(W& w, size_t bOnlyRateCount) {
  if (W::UnitState().SuppressChanges) return;
  if (!w.Loading) w.MarkModified();
  const int rate = w.cbxRate->ItemIndex();
  const bool bOnly = w.cbxMode->ItemIndex() == dependent::kBOnlyItem || w.cbxMode->ItemIndex() < 0;
  const std::span<const std::string> rates(shell::ComboTexts().transmitRates);
  FillCombo(w.cbxRate, bOnly ? rates.first(bOnlyRateCount) : rates);
  w.ckbProtect->SetEnabled(!bOnly);
  // The B-only list is the head of the full one: an index it holds is the
  // same rate.
  SelectItemOrFirst(w.cbxRate, rate);
}

// The channels of the country. A country chosen by the user (outside a
// mode cascade) is first confirmed; a refusal puts the previous one back.
// `countryOfItem` gives the channel range (firstChannel, lastChannel) of a
// country item of this window.
template <class W, class CountryOfItem>
void CountryChanged(W& w, CountryOfItem countryOfItem) {
  WindowUnitState& unit = W::UnitState();
  if (unit.SuppressChanges) {
    w.cbxCountry->SetItemIndex(unit.PreviousCountryIndex);
    return;
  }
  const int country = w.cbxCountry->ItemIndex();
  if (!w.Loading) {
    if (country != unit.PreviousCountryIndex && !unit.InModeCascade) {
      const int answer =
          shell::AskQuestion(shell::TwoLineText("MSG_WARNCOUNTRY", "MSG_SURECOUNTRY", 2));
      if (answer != shell::kMessageOk) {
        w.cbxCountry->SetItemIndex(unit.PreviousCountryIndex);
        unit.InModeCascade = 0;
        return;
      }
    }
    w.MarkModified();
  }
  const bool stationAdHoc =
      w.cbxNetworkType->Enabled() && w.cbxNetworkType->ItemIndex() == dependent::kAdHocItem;
  // The channel to keep: channel 6 for a station in Ad-Hoc, else the one
  // selected now (none when nothing is selected).
  std::optional<QString> keep;
  if (stationAdHoc) {
    keep = ChannelText(dependent::kAdHocChannel);
  } else if (w.cbxChannel->ItemIndex() >= 0) {
    keep = w.cbxChannel->Text();
  }
  const auto range = countryOfItem(country);
  w.cbxChannel->Items()->Clear();
  for (int channel = range.firstChannel; channel <= range.lastChannel; ++channel) {
    w.cbxChannel->Items()->Add(ChannelText(channel));
  }
  const int found = keep ? ComboTextIndex(w.cbxChannel, *keep) : -1;
  w.cbxChannel->SetItemIndex(found >= 0 ? found : 0);
  unit.PreviousCountryIndex = country;
  unit.InModeCascade = 0;
}

// An allow or deny list opens the address field, the list and its buttons.
template <class W>
void AccessControlChanged(W& w, vcl::TObject* sender) {
  const bool open = w.rgpAccessControl->ItemIndex() != dependent::kOpenAccess;
  SetLook(w.metMac, open);
  SetLook(w.lvwAccessControl, open);
  if (open) {
    OpenButton(w.btnAddMAC, w.ButtonImages(), dependent::kAddGlyph);
    OpenButton(w.btnDeleteMAC, w.ButtonImages(), dependent::kDeleteGlyph);
  } else {
    GreyButton(w.btnAddMAC);
    GreyButton(w.btnDeleteMAC);
  }
  w.ChangeConfig(sender);
}

template <class W>
void AnyIpChanged(W& w, vcl::TObject* sender) {
  SetLook(w.edtDNSAddress, w.ckbAnyIP->Checked());
  w.ChangeConfig(sender);
}

}  // namespace config
