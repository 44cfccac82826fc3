/*
 * Grants, checks and frees the session slots 1 to 8, with 0 standing for no slot. Grant and Use
 * stamp lastUsed, and that stamp decides both when Use lets an idle slot lapse and which slot
 * Grant overwrites when none is free.
 */
#include "tools/emulator/core/session_table.h"

namespace kqemu {

int SessionTable::Grant(const Mac& client, uint32_t clientId, int64_t now, SlotPolicy slots,
                        FullPolicy full) {
  int chosen = 0;
  if (slots == SlotPolicy::kReuse) {
    for (int i = 1; i <= kSessionSlots && chosen == 0; ++i) {
      if (slots_[i].inUse && slots_[i].client == client) chosen = i;
    }
  }
  for (int i = 1; i <= kSessionSlots && chosen == 0; ++i) {
    if (!slots_[i].inUse) chosen = i;
  }
  if (chosen == 0) {
    if (full == FullPolicy::kRefuse) return 0;
    chosen = 1;
    // The strict comparison gives a tie to the lowest index.
    for (int i = 2; i <= kSessionSlots; ++i) {
      if (slots_[i].lastUsed < slots_[chosen].lastUsed) chosen = i;
    }
  }
  slots_[chosen] = SessionSlot{true, client, clientId, now, now};
  return chosen;
}

bool SessionTable::Use(int index, const Mac& client, int64_t now, int idleMs) {
  if (index < 1 || index > kSessionSlots) return false;
  SessionSlot& slot = slots_[index];
  if (!slot.inUse || slot.client != client) return false;
  // With idleMs 1000 a gap of 1000 still passes and 1001 frees the slot; this is checked on use,
  // so until then Grant sees the slot as taken.
  if (idleMs > 0 && now - slot.lastUsed > idleMs) {
    slot.inUse = false;
    return false;
  }
  slot.lastUsed = now;
  return true;
}

bool SessionTable::Free(int index, const Mac& client) {
  if (index < 1 || index > kSessionSlots) return false;
  if (!slots_[index].inUse || slots_[index].client != client) return false;
  slots_[index].inUse = false;
  return true;
}

void SessionTable::Clear() {
  for (SessionSlot& slot : slots_) slot.inUse = false;
}

}  // namespace kqemu
