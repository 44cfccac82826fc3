// The checks before Apply that both configuration windows make alike: the
// General page (name, ESSID), the Encryption page (WPA-PSK, WEP keys), the
// Advanced page (thresholds, intervals, DNS address) and the Password page.
// The first failure shows its message, then selects the page of the field
// and focuses the field (a field that cannot take the focus, hidden or
// greyed, keeps only the message); nothing is sent. Each window names the
// nodes of its pages and the message for the ESSID "ANY".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/kq640/settings_text.h"
#include "shell/address_checks.h"
#include "shell/display_text.h"
#include "shell/key_text.h"
#include "shell/message_form.h"
#include "shell/text_checks.h"
#include "shell/text_format.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/check_box.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/radio_group.h"

namespace config {

// An empty field, one with another character than a decimal digit, or one
// whose value is outside [low, high].
bool IsOutOfRange(std::string_view text, long low, long high);

struct CheckedPages {
  vcl::TTreeNode* general;
  vcl::TTreeNode* encryption;
  vcl::TTreeNode* advanced;
  vcl::TTreeNode* password;
  // The message for the ESSID "ANY" on an access point.
  shell::MessageKind essidAnyKind;
};

template <class Window>
class CommonSettingsChecks {
 public:
  CommonSettingsChecks(Window& window, CheckedPages pages) : w_(window), pages_(pages) {}

  // Shows the message (kind 24: the text given), then selects the node and
  // focuses the field; false, for the caller to return.
  bool Reject(shell::MessageKind kind, vcl::TTreeNode* node, vcl::TWinControl* field,
              const QString& composedText = QString()) {
    if (kind == shell::kCallerTextMessage) {
      shell::ShowComposedMessage(composedText);
    } else {
      shell::ShowResultMessage(0, 0, kind);
    }
    if (node != nullptr) w_.PageTree()->SetSelected(node);
    if (field != nullptr) field->SetFocus();
    return false;
  }

  bool CheckGeneral() {
    constexpr shell::MessageKind kNoName = 11;   // "MSG_DUMP"
    constexpr shell::MessageKind kNoEssid = 30;  // "MSG_ESSID"
    constexpr int kStationItem = 1;
    if (shell::TypedBytes(w_.edtApName->Text()).empty()) {
      Reject(kNoName, pages_.general, nullptr);
      // The page is shown even when the node was selected already.
      if (pages_.general != nullptr) w_.ShowPageOfNode(pages_.general);
      w_.edtApName->SetFocus();
      return false;
    }
    if (!w_.edtESSID->Enabled()) return true;
    const QString essid = w_.edtESSID->Text();
    if (essid.isEmpty()) return Reject(kNoEssid, pages_.general, w_.edtESSID);
    if (essid.toUpper() == QLatin1String("ANY") &&
        w_.cbxWirelessMode->ItemIndex() != kStationItem) {
      return Reject(pages_.essidAnyKind, pages_.general, w_.edtESSID);
    }
    return true;
  }

  bool CheckEncryption() {
    constexpr shell::MessageKind kPskNotHex = 41;  // "MSG_XWPAPSKHEX"
    constexpr shell::MessageKind kPskLength = 32;  // "MSG_XPSKLENGTH"
    constexpr size_t kMinPskLength = 8;
    constexpr size_t kPskHexLength = 64;
    constexpr int kWep40Item = 1;
    constexpr int kAsciiKeys = 0;
    constexpr int kHexKeys = 1;
    if (w_.edtWPAPSK->Enabled()) {
      const std::string psk = shell::TypedBytes(w_.edtWPAPSK->Text());
      if (psk.size() == kPskHexLength && !shell::IsHexKeyText(psk, kPskHexLength)) {
        return Reject(kPskNotHex, pages_.encryption, w_.edtWPAPSK);
      }
      // Longer than the 64 hexadecimal digits cannot be carried either.
      if (psk.size() < kMinPskLength || psk.size() > kPskHexLength) {
        return Reject(kPskLength, pages_.encryption, w_.edtWPAPSK);
      }
    }
    if (!w_.rgpKeyFormat->Enabled()) return true;
    const int format = w_.rgpKeyFormat->ItemIndex();
    if (format != kAsciiKeys && format != kHexKeys) return true;
    const bool wep40 = w_.cbxWepMode->ItemIndex() == kWep40Item;
    const bool ascii = format == kAsciiKeys;
    const int length = ascii ? (wep40 ? 5 : 13) : (wep40 ? 10 : 26);
    vcl::TEdit* const keys[] = {w_.edtKey1, w_.edtKey2, w_.edtKey3, w_.edtKey4};
    for (int n = 1; n <= 4; ++n) {
      const std::string key = shell::TypedBytes(keys[n - 1]->Text());
      const bool fits =
          ascii ? shell::HasTextLength(key, length) : shell::IsHexKeyText(key, length);
      if (fits) continue;
      const QString text = shell::DisplayText(shell::WepKeyLengthText(
          ascii ? shell::WepKeyForm::kAscii : shell::WepKeyForm::kHex, n, length));
      return Reject(shell::kCallerTextMessage, pages_.encryption, keys[n - 1], text);
    }
    return true;
  }

  bool CheckAdvanced() {
    constexpr shell::MessageKind kBadAddress = 21;  // "MSG_XIP"
    struct Range {
      vcl::TEdit* field;
      long low;
      long high;
      shell::MessageKind kind;
    };
    const Range ranges[] = {
        {w_.edtRTS, 0, 2347, 12},      // "MSG_OUTRTS"
        {w_.edtFrag, 256, 2346, 13},   // "MSG_OUTFRAG"
        {w_.edtDTIM, 1, 255, 48},      // "MSG_OUTDTIM"
        {w_.edtBeacon, 1, 65535, 49},  // "MSG_OUTBEACON"
    };
    for (const Range& range : ranges) {
      if (IsOutOfRange(shell::TypedBytes(range.field->Text()), range.low, range.high)) {
        return Reject(range.kind, pages_.advanced, range.field);
      }
    }
    if (w_.ckbAnyIP->Checked()) {
      const std::string text = shell::TypedBytes(w_.edtDNSAddress->Text());
      std::string canonical;
      if (!shell::NormalizeIpText(text, canonical) || shell::IsZeroAddress(text) ||
          !shell::IsValidHostAddress(text)) {
        return Reject(kBadAddress, pages_.advanced, w_.edtDNSAddress);
      }
    }
    return true;
  }

  bool CheckPassword() {
    constexpr shell::MessageKind kPasswordsDiffer = 14;  // "MSG_DIFPAS"
    if (w_.edtNewPassword->Text() != w_.edtConfirm->Text()) {
      return Reject(kPasswordsDiffer, pages_.password, w_.edtNewPassword);
    }
    return true;
  }

 private:
  Window& w_;
  CheckedPages pages_;
};

}  // namespace config
