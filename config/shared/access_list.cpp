#include "config/shared/access_list.h"

#include "link/state/link_state.h"
#include "shell/mac_text.h"

namespace config {

std::string MacFieldText(const vcl::TCustomEdit* edit) {
  return shell::TypedBytes(edit->Text()).substr(0, kMacTextLength);
}

shell::MessageKind AccessListMacFailure(std::string_view text) {
  constexpr shell::MessageKind kBadMac = 19;        // "MSG_XACCESS"
  constexpr shell::MessageKind kOwnMac = 43;        // "MSG_MACITSELF"
  constexpr shell::MessageKind kMulticastMac = 44;  // "MSG_MACMULTICAST"
  constexpr shell::MessageKind kBroadcastMac = 45;  // "MSG_MACBROADCAST"
  switch (shell::MacCheckCodeOf(shell::CheckMacText(text, devlink::DeviceSettings.mac))) {
    case shell::MacCheckCode::kAcceptable:
      return 0;
    case shell::MacCheckCode::kOwnAddress:
      return kOwnMac;
    case shell::MacCheckCode::kGroupAddress:
      return kMulticastMac;
    case shell::MacCheckCode::kBroadcast:
      return kBroadcastMac;
    default:
      return kBadMac;
  }
}

}  // namespace config
