// The WEP key fields of the configuration windows never show a stored key:
// they show a row of "*" as long as a key of the chosen kind.
#pragma once

namespace config {

// Security items: 0 disabled, 1 WEP40, 2 WEP128, 3 WPA-PSK. The mask length
// of a WEP key (5 or 13 ASCII characters, 10 or 26 hexadecimal digits); 0
// for the items without WEP keys.
constexpr int WepKeyMaskLength(int securityItem, bool hex) {
  switch (securityItem) {
    case 1:
      return hex ? 10 : 5;
    case 2:
      return hex ? 26 : 13;
    default:
      return 0;
  }
}

}  // namespace config
