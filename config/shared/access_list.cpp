/*
 * Turns the text of an address field into 0 for acceptance or the message kind that refuses it.
 * AccessListMacFailure runs the MAC check and maps its code through MacRefusalKind.
 */
#include "config/shared/access_list.h"

#include "link/state/link_state.h"
#include "shell/mac_text.h"

namespace config {

// Shorter text comes back whole, and an empty field gives an empty string.
std::string MacFieldText(const vcl::TCustomEdit* edit) {
  return shell::TypedBytes(edit->Text()).substr(0, kMacTextLength);
}

shell::MessageKind MacRefusalKind(shell::MacCheckCode code) {
  constexpr shell::MessageKind kBadMac = 19;        // "MSG_XACCESS"
  constexpr shell::MessageKind kOwnMac = 43;        // "MSG_MACITSELF"
  constexpr shell::MessageKind kMulticastMac = 44;  // "MSG_MACMULTICAST"
  constexpr shell::MessageKind kBroadcastMac = 45;  // "MSG_MACBROADCAST"
  switch (code) {
    case shell::MacCheckCode::kBadFormat:
      return kBadMac;
    case shell::MacCheckCode::kOwnAddress:
      return kOwnMac;
    case shell::MacCheckCode::kGroupAddress:
      return kMulticastMac;
    case shell::MacCheckCode::kBroadcast:
      return kBroadcastMac;
    default:
      // 0 here means only that no specific message fits, not that the address is acceptable.
      return 0;
  }
}

shell::MessageKind AccessListMacFailure(std::string_view text) {
  constexpr shell::MessageKind kBadMac = 19;  // "MSG_XACCESS"
  const shell::MacCheckCode code =
      shell::MacCheckCodeOf(shell::CheckMacText(text, devlink::DeviceSettings.mac));
  if (code == shell::MacCheckCode::kAcceptable) return 0;
  // The list takes no empty address either.
  const shell::MessageKind kind = MacRefusalKind(code);
  // An empty text gets 0 from MacRefusalKind, which callers would read as acceptance, so it
  // becomes 19.
  return kind != 0 ? kind : kBadMac;
}

}  // namespace config
