// The state that each configuration window's unit keeps beside its window
// object (each window has its own): the gates of its change handlers, the
// hover offsets, its named-event and key object and the remembered nodes of
// its page tree. Each window's unit state header holds one and names its
// parts for the window's files.
#pragma once

#include <cstdint>

#include "shell/cw32y_system.h"

namespace vcl {
class TTreeNode;
}

namespace config {

struct WindowUnitState {
  // Set while a device operation runs: the page handlers then mark nothing
  // and the list handlers change nothing.
  uint8_t SuppressChanges = 0;
  // Set by Undo while it shows the stored settings again: the tree
  // selection, the lists of the AP browser and of the stations and the
  // window state stay.
  uint8_t RefillOnly = 0;
  // Set while a change of a list by the user puts in its default country:
  // the country question is not asked then.
  uint8_t InModeCascade = 0;
  // The country item for which the channel list was last built.
  int32_t PreviousCountryIndex = 0;
  // The logged-in flag that the heartbeat hands to each status poll.
  uint8_t HeartbeatLoggedIn = 0;
  // How far a raised block's shadow label moves right and down.
  int32_t HoverDx = 0;
  int32_t HoverDy = 0;
  // The "UUP" lock of the heartbeat and the WEP key generator.
  shell::CW32Y_System WindowSystem;
  // Tree nodes that the window remembers (the first node, Advance /
  // Password, Logout), and the node selected now and the one selected
  // before it.
  vcl::TTreeNode* FirstNode = nullptr;
  vcl::TTreeNode* PasswordNode = nullptr;
  vcl::TTreeNode* LogoutNode = nullptr;
  vcl::TTreeNode* CurrentNode = nullptr;
  vcl::TTreeNode* PreviousNode = nullptr;
};

}  // namespace config
