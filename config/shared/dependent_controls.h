// The dependent controls that both configuration windows handle alike: the
// wireless mode decides which controls apply (each window adds its own), the
// network type the security modes offered, the security mode the key and
// pass-phrase fields, the key format their length and the characters typed,
// the B/G mode the rates, the country the channels, the access-control mode
// the list editor and Any IP the DNS address. Templates over the window
// class, whose components both windows name alike; the unit state comes
// through UnitState(). While the program fills the controls (Loading) the
// handlers only rebuild; a change by the user also marks the window. While a
// device operation runs (SuppressChanges) the list handlers change nothing.
#pragma once

#include <QString>
#include <optional>
#include <span>
#include <string>

#include "config/kq640/settings_text.h"
#include "config/kq640/value_tables.h"
#include "config/shared/combo_fill.h"
#include "config/shared/combo_text.h"
#include "config/shared/control_looks.h"
#include "config/shared/look_by_flag.h"
#include "config/shared/wep_key_mask.h"
#include "config/shared/window_unit_state.h"
#include "link/state/link_state.h"
#include "shell/combo_texts.h"
#include "shell/display_text.h"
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
inline constexpr int kAccessPointItem = 0;
inline constexpr int kStationItem = 1;
inline constexpr int kDisabledSecurity = 0;
inline constexpr int kWpaPsk = 3;
inline constexpr size_t kAdHocSecurityCount = 3;
inline constexpr int kAsciiKeys = 0;
inline constexpr int kBOnlyItem = 1;
inline constexpr int kAdHocItem = 1;
inline constexpr int kOpenAccess = 0;
inline constexpr int kAdHocChannel = 6;
inline constexpr int kAddGlyph = 3;
inline constexpr int kDeleteGlyph = 4;
inline constexpr int kRefreshGlyph = 6;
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

// The controls that the wireless mode opens or greys: an access point offers
// all authentication types and its access-control list, has the channel
// list open at its first channel and greys the network type and the rate; a
// station keeps channel 6 if the list offers it and greys the access list.
// Protection is shown and the hidden ESSID offered for an access point only.
template <class W>
void ShowWirelessModeControls(W& w, vcl::TObject* sender, bool accessPoint) {
  w.cbxMacClone->SetEnabled(!accessPoint);
  SetLook(w.cbxNetworkType, !accessPoint);
  if (accessPoint) {
    OpenControl(w.cbxChannel);
    w.cbxChannel->SetItemIndex(0);
  } else if (!ComboHasText(w.cbxChannel, ChannelText(dependent::kAdHocChannel))) {
    w.cbxChannel->SetItemIndex(0);
  }
  SetLook(w.cbxRate, !accessPoint);
  const std::span<const std::string> authTexts(shell::ComboTexts().authenticationTypes);
  FillCombo(w.cbxAuthType, accessPoint ? authTexts : authTexts.subspan(1));
  if (accessPoint) {
    w.rgpAccessControl->SetEnabled(true);
    w.rgpAccessControlClick(sender);
  } else {
    w.rgpAccessControl->SetEnabled(false);
    GreyControl(w.metMac);
    GreyButton(w.btnAddMAC);
    GreyButton(w.btnDeleteMAC);
    GreyControl(w.lvwAccessControl);
  }
  w.ckbProtect->SetVisible(accessPoint);
  w.ckbHiddenAP->SetEnabled(accessPoint);
}

// Only a station surveys its surroundings; only an access point lists its
// stations.
template <class W>
void ShowSurveyButtons(W& w, bool accessPoint) {
  w.lvwApBrowser->SetEnabled(!accessPoint);
  if (accessPoint) {
    GreyButton(w.btnRefresh);
    OpenButton(w.bbnStaRefresh, w.ButtonImages(), dependent::kRefreshGlyph);
  } else {
    OpenButton(w.btnRefresh, w.ButtonImages(), dependent::kRefreshGlyph);
    GreyButton(w.bbnStaRefresh);
  }
}

// The end of a wireless-mode change: the authentication type selected before
// the list was refilled comes back while loading (else the first), the
// network type is laid out, and the ESSID becomes the stored one or
// "Wireless" for an access point, "ANY" for a station unless a stored one
// is shown.
template <class W>
void FinishWirelessModeChange(W& w, vcl::TObject* sender, int authentication, bool accessPoint) {
  w.cbxAuthType->SetItemIndex(w.Loading ? authentication : 0);
  w.cbxNetworkTypeChange(sender);

  const QString storedEssid = shell::DisplayText(kq640::StoredText(devlink::DeviceSettings.essid));
  if (accessPoint) {
    w.edtESSID->SetText(w.Loading && !storedEssid.isEmpty() ? storedEssid
                                                            : QStringLiteral("Wireless"));
  } else if (w.cbxWirelessMode->ItemIndex() == dependent::kStationItem) {
    if (!w.Loading || storedEssid.isEmpty()) w.edtESSID->SetText(QStringLiteral("ANY"));
  }
  W::UnitState().InModeCascade = 0;
}

// The network type decides the security modes offered: Ad-Hoc offers
// Disable and the two WEP modes (WPA-PSK falls back to Disable), opens the
// channel list and closes Any IP for a station. A change by the user first
// puts in the defaults of a new network type, the country
// `unitedStatesItem` among them; `putWindowDefaults()` then puts in those
// that only the window resets.
template <class W, class PutWindowDefaults>
void NetworkTypeChanged(W& w, vcl::TObject* sender, int unitedStatesItem,
                        PutWindowDefaults putWindowDefaults) {
  WindowUnitState& unit = W::UnitState();
  if (unit.SuppressChanges) return;
  if (!w.Loading) {
    w.MarkModified();
    w.cbxWepMode->SetItemIndex(dependent::kDisabledSecurity);
    w.cbxWepModeChange(sender);
    w.edtESSID->SetText(QStringLiteral("ANY"));
    w.cbxRate->SetItemIndex(0);
    w.cbxMacClone->SetChecked(true);
    unit.InModeCascade = 1;
    w.cbxCountry->SetItemIndex(unitedStatesItem);
    putWindowDefaults();
  }
  w.cbxMode->SetItemIndex(kq640::BgModeItem(devlink::DeviceSettings.bgMode));
  int security = w.cbxWepMode->ItemIndex();
  const std::span<const std::string> securityTexts(shell::ComboTexts().securityModes);
  if (w.cbxNetworkType->ItemIndex() == dependent::kAdHocItem) {
    OpenControl(w.cbxChannel);
    if (!w.Loading) w.cbxMode->SetItemIndex(dependent::kBOnlyItem);
    FillCombo(w.cbxWepMode, securityTexts.first(dependent::kAdHocSecurityCount));
    if (security == dependent::kWpaPsk) security = dependent::kDisabledSecurity;
    w.cbxWepMode->SetItemIndex(security);
    w.cbxWepModeChange(sender);
    if (w.cbxNetworkType->Enabled()) {
      w.ckbAnyIP->SetEnabled(false);
      GreyControl(w.edtDNSAddress);
    }
  } else {
    GreyControl(w.cbxChannel);
    if (!w.Loading) w.cbxMode->SetItemIndex(0);
    FillCombo(w.cbxWepMode, securityTexts);
    w.cbxWepMode->SetItemIndex(security);
    if (w.cbxNetworkType->Enabled()) {
      w.ckbAnyIP->SetEnabled(true);
      w.ckbAnyIPClick(sender);
    }
  }
  if (w.cbxWirelessMode->ItemIndex() != dependent::kStationItem) OpenControl(w.cbxChannel);
  w.cbxModeChange(sender);
  w.cbxCountryChange(sender);
  unit.InModeCascade = 0;
}

}  // namespace config
