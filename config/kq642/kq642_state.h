// The state that the KQ642 window's unit keeps beside the window object (the
// KQ640 window has its own copy): the gates of its change handlers, the
// hover offsets, its named-event and key object and the remembered nodes of
// its page tree.
#pragma once

#include <cstdint>

#include "shell/cw32y_system.h"

namespace vcl {
class TTreeNode;
}

namespace config::kq642 {

// Set while a device operation runs: the page handlers then mark nothing and
// the list handlers change nothing.
inline uint8_t SuppressChanges = 0;
// Set by Undo while it shows the stored settings again: the tree selection,
// the lists of the AP browser and of the stations and the window state stay.
inline uint8_t RefillOnly = 0;
// Set while a change of the network type by the user puts in its default
// country: the country question is not asked then.
inline uint8_t InModeCascade = 0;
// The country item for which the channel list was last built.
inline int32_t PreviousCountryIndex = 0;
// The logged-in flag that the heartbeat hands to each status poll.
inline uint8_t HeartbeatLoggedIn = 0;
// How far a raised block's shadow label moves right and down.
inline int32_t HoverDx = 0;
inline int32_t HoverDy = 0;
// The "UUP" lock of the heartbeat and the WEP key generator.
inline shell::CW32Y_System WindowSystem;

// Tree nodes that the window remembers (the first node, Configuration /
// Encryption, Advance / Password, Logout), and the node selected now and the
// one selected before it.
inline vcl::TTreeNode* FirstNode = nullptr;
inline vcl::TTreeNode* EncryptionNode = nullptr;
inline vcl::TTreeNode* PasswordNode = nullptr;
inline vcl::TTreeNode* LogoutNode = nullptr;
inline vcl::TTreeNode* CurrentNode = nullptr;
inline vcl::TTreeNode* PreviousNode = nullptr;

}  // namespace config::kq642
