// The state that the KQ642 window's unit keeps beside the window object (the
// KQ640 window has its own): the shared parts in Unit, under the names this
// window's files use, and the node that only this window remembers.
#pragma once

#include <cstdint>

#include "config/shared/window_unit_state.h"

namespace config::kq642 {

inline WindowUnitState Unit;

inline uint8_t& SuppressChanges = Unit.SuppressChanges;
inline uint8_t& RefillOnly = Unit.RefillOnly;
inline uint8_t& InModeCascade = Unit.InModeCascade;
inline int32_t& PreviousCountryIndex = Unit.PreviousCountryIndex;
inline uint8_t& HeartbeatLoggedIn = Unit.HeartbeatLoggedIn;
inline int32_t& HoverDx = Unit.HoverDx;
inline int32_t& HoverDy = Unit.HoverDy;
inline shell::CW32Y_System& WindowSystem = Unit.WindowSystem;
inline vcl::TTreeNode*& FirstNode = Unit.FirstNode;
inline vcl::TTreeNode*& PasswordNode = Unit.PasswordNode;
inline vcl::TTreeNode*& LogoutNode = Unit.LogoutNode;
inline vcl::TTreeNode*& CurrentNode = Unit.CurrentNode;
inline vcl::TTreeNode*& PreviousNode = Unit.PreviousNode;

// Configuration / Encryption, remembered for the page tree.
inline vcl::TTreeNode* EncryptionNode = nullptr;

}  // namespace config::kq642
