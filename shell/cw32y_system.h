// The utility object of the main window and of each configuration window: the try-lock on a
// named event ("UUP" guards the packet adapter) and the generator of WEP keys from a
// passphrase.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/system/named_event.h"

namespace shell {

class CW32Y_System {
 public:
  // Each of the three openings first closes the handle this object kept before.
  // Opens an existing event; true when it exists. This object then keeps the handle.
  bool OpenNamedEvent(std::string_view name);
  // Takes the lock: true when this object now holds the event (also when the system refused
  // to make it, in which case it holds nothing). False when someone else holds it; this object
  // then keeps the handle of its attempt, which holds nothing and must be released all the
  // same.
  bool CreateNamedEvent(std::string_view name);
  // Opens the event and tells whether it does not exist.
  bool IsNamedEventAbsent(std::string_view name);
  // Closes the handle this object keeps (releasing the event when it holds it).
  void CloseNamedEvent();
  bool HoldsEvent() const { return handle_.HoldsEvent(); }

  // Reads the passphrase into this object's text buffer: "0x" or "0X" followed by
  // hexadecimal digits gives their bytes (a last single digit is dropped), any other text is
  // taken as it stands. Returns the number of bytes stored, or -1 (buffer unchanged) when a
  // character after the prefix is not a hexadecimal digit.
  int ParseHexText(std::string_view text);

  // Makes the four key texts from the text buffer (up to its first zero byte): keyBytes 5
  // gives four different 10-digit WEP40 keys, 13 four equal 26-digit WEP128 keys. True when
  // keys were made; an empty passphrase or another keyBytes leaves the keys as they were.
  bool GenerateWepKeys(int keyBytes);

  // Key text n (1 to 4); nullopt for any other n.
  std::optional<std::string> WepKeyText(int n) const;

  // The passphrase bytes GenerateWepKeys works from.
  std::span<const uint8_t> Passphrase() const;

 private:
  static constexpr size_t kTextCapacity = 52;  // bytes, the terminating zero included
  std::array<uint8_t, kTextCapacity> text_{};
  platform::NamedEventHandle handle_;
  std::array<std::string, 4> keyTexts_;
};

}  // namespace shell
