/*
 * Combines a named-event lock with a WEP key generator; the two share no state. For keys,
 * ParseHexText fills the text buffer, GenerateWepKeys turns its contents into four key texts, and
 * WepKeyText reads them one by one.
 */
#include "shell/cw32y_system.h"

#include <algorithm>

#include "shell/text_checks.h"
#include "shell/wep_keys.h"

namespace shell {
namespace {

// The caller must have checked the character: whatever is neither a digit nor a to f is computed
// as a capital letter.
uint8_t HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return static_cast<uint8_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<uint8_t>(c - 'a' + 10);
  return static_cast<uint8_t>(c - 'A' + 10);
}

}  // namespace

bool CW32Y_System::OpenNamedEvent(std::string_view name) {
  handle_ = platform::OpenNamedEventHandle(name);
  return handle_.IsOpen();
}

bool CW32Y_System::CreateNamedEvent(std::string_view name) {
  platform::NamedEventCreation creation = platform::CreateNamedEventHandle(name);
  handle_ = std::move(creation.handle);
  return !creation.alreadyExists;
}

bool CW32Y_System::IsNamedEventAbsent(std::string_view name) {
  // When the event exists, this object is left holding an open handle to it, which CloseNamedEvent
  // releases.
  return !OpenNamedEvent(name);
}

void CW32Y_System::CloseNamedEvent() {
  handle_.Close();
}

int CW32Y_System::ParseHexText(std::string_view text) {
  // One byte stays free for the terminating zero, so at most 51 bytes are stored and longer input
  // is cut.
  const size_t room = kTextCapacity - 1;
  size_t stored = 0;
  if (text.starts_with("0x") || text.starts_with("0X")) {
    const std::string_view digits = text.substr(2);
    if (!CheckCharClass(digits, static_cast<int>(CharClass::kHexDigits))) return -1;
    // Needs both digits of a pair: "0xABC" stores the byte AB, drops the C and returns 1.
    for (; stored < room && 2 * stored + 1 < digits.size(); ++stored) {
      text_[stored] = static_cast<uint8_t>(HexDigitValue(digits[2 * stored]) << 4 |
                                           HexDigitValue(digits[2 * stored + 1]));
    }
  } else {
    stored = std::min(text.size(), room);
    std::copy_n(text.begin(), stored, text_.begin());
  }
  text_[stored] = 0;
  return static_cast<int>(stored);
}

std::span<const uint8_t> CW32Y_System::Passphrase() const {
  // A zero byte from hexadecimal input ends the passphrase early: "0x410042" stores three bytes,
  // but only 41 is used.
  const auto end = std::find(text_.begin(), text_.end(), uint8_t{0});
  return {text_.begin(), end};
}

bool CW32Y_System::GenerateWepKeys(int keyBytes) {
  const std::span<const uint8_t> passphrase = Passphrase();
  if (passphrase.empty()) return false;
  if (keyBytes == 5) {
    const auto keys = MakeWep40Keys(passphrase);
    for (size_t i = 0; i < keys.size(); ++i) keyTexts_[i] = HexDigits(keys[i]);
    return true;
  }
  if (keyBytes == 13) {
    keyTexts_.fill(HexDigits(MakeWep128Key(passphrase)));
    return true;
  }
  return false;
}

std::optional<std::string> CW32Y_System::WepKeyText(int n) const {
  if (n < 1 || n > static_cast<int>(keyTexts_.size())) return std::nullopt;
  return keyTexts_[static_cast<size_t>(n - 1)];
}

}  // namespace shell
