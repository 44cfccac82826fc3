/*
 * Frees session slots and tells whether a device holds one, refusing bad indexes before touching
 * the table.
 */
#include "link/requests/sessions.h"

#include "link/state/link_state.h"

namespace devlink {

bool FreeSession(int index) {
  if (!IsSessionIndex(index)) return false;
  SessionTable.entries[index].inUse = 0;
  return true;
}

int SessionOwnerState(int index, const DeviceAddress& address) {
  if (!IsSessionIndex(index)) return 0;
  const SessionSlot& slot = SessionTable.entries[index];
  // The inUse test is needed because a freed slot keeps its old address and state.
  return slot.inUse != 0 && SameDevice(slot.address, address) ? slot.state : 0;
}

}  // namespace devlink
