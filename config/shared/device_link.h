// The device side shared by the operations of the configuration windows:
// the adapter of the device the user opened, and a command that the device
// takes over with a restart.
#pragma once

#include <cstdint>

namespace config {

// CurrentAdapterIndex := the adapter of the selected device, then opens it.
// Without a valid selected device nothing is opened (the login that follows
// then gets no answer).
void OpenSelectedDeviceAdapter();

enum class TakeOverResult {
  kRestarted,     // the device accepted the command and restarts
  kRefused,       // the device refused the command or did not answer
  kNotRestarted,  // the device accepted the command but refused the restart
};
// Sends the command in its 4-byte form; once the device accepts it, restarts
// the device, lets pending messages run, then pauses `pauseMs` without
// processing messages while the device restarts.
TakeOverResult TakeOverAndRestart(uint16_t code, uint16_t replyTimeoutMs,
                                  uint16_t restartReplyTimeoutMs, int pauseMs);

}  // namespace config
