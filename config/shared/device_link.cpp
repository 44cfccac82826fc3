/*
 * Opens the adapter belonging to the selected device and runs a command that takes effect through
 * a restart. A refused command ends the sequence before any restart is sent.
 */
#include "config/shared/device_link.h"

#include "browser/device_adapter.h"
#include "link/device/device_commands.h"
#include "link/device/device_login.h"
#include "link/state/link_state.h"
#include "vcl/forms/application.h"
#include "vcl/misc/sleep.h"

namespace config {

void OpenSelectedDeviceAdapter() {
  const devlink::DeviceRecord* device = devlink::SelectedDeviceRecord();
  if (device == nullptr) return;
  devlink::CurrentAdapterIndex = device->adapterIndex;
  browser::OpenDeviceAdapter(devlink::CurrentAdapterIndex);
}

TakeOverResult TakeOverAndRestart(uint16_t code, uint16_t replyTimeoutMs,
                                  uint16_t restartReplyTimeoutMs, int pauseMs) {
  if (!devlink::SendCommandWithParam(code, replyTimeoutMs)) return TakeOverResult::kRefused;
  const bool restarted = devlink::RestartDevice(restartReplyTimeoutMs);
  // Runs before the pause, since messages are not handled during it; a refused restart passes here
  // too but returns without pausing.
  vcl::Application->ProcessMessages();
  if (!restarted) return TakeOverResult::kNotRestarted;
  vcl::Sleep(pauseMs);
  return TakeOverResult::kRestarted;
}

}  // namespace config
