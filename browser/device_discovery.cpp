/*
 * Searches the usable adapters one after the other and gathers the answers in the caller's
 * FoundDevices. FindDevices opens an adapter, AskAdapter sends the discovery through it into
 * ProbeReplies, and records with a new address are appended before the adapter is closed.
 * ProbeReplies is shared by all passes, so the replies must be copied out before the next adapter
 * is asked. The view hears of the steps on the way.
 */
#include "browser/device_discovery.h"

#include <algorithm>

#include "link/adapter/c_adapter.h"
#include "link/adapter/driver_services.h"
#include "link/requests/link_params.h"
#include "link/requests/mgmt_requests.h"
#include "link/state/link_state.h"
#include "platform/packet/packet_driver.h"

namespace browser {
namespace {

// The replies of one adapter.
std::array<devlink::ProbeRecord, devlink::kDeviceListCapacity> ProbeReplies;

std::array<devlink::MgmtElementRecord, 3> DiscoveryElements() {
  std::array<devlink::MgmtElementRecord, 3> elements{};
  elements[0].tag = 3;  // maker
  elements[1].tag = 4;
  elements[2].tag = 5;  // model
  return elements;
}

bool OpenUsableAdapter(int usable) {
  const auto adapters = devlink::GlobalAdapter.UsableAdapters();
  // The adapters may have been initialised again since the caller's last look at the count, so the
  // index is checked against the present list.
  if (usable >= static_cast<int>(adapters.size())) return false;
  return devlink::GlobalAdapter.OpenAdapter(adapters[usable].registryIndex, true);
}

bool IsKnown(const FoundDevices& found, const devlink::ProbeRecord& reply) {
  for (int i = 0; i < found.count; ++i) {
    if (found.records[i].probe.address.mac == reply.address.mac) return true;
  }
  return false;
}

// Asks the open adapter; the link parameters are put back afterwards.
devlink::MgmtResult AskAdapter(int& replies, DiscoveryView& view) {
  const uint16_t timeout = devlink::GetReplyTimeout();
  const uint8_t repeats = devlink::LinkParams.sendRepeatCount;
  devlink::SetReplyTimeout(DiscoveryTimings.waitMs);
  devlink::LinkParams.sendRepeatCount = DiscoveryTimings.sends;
  // Goes in as the capacity of ProbeReplies and is read as the number of replies afterwards.
  replies = static_cast<int>(ProbeReplies.size());
  const devlink::MgmtResult result =
      devlink::DiscoverDevices(DiscoveryElements(), ProbeReplies.data(), replies);
  view.ProcessMessages();
  devlink::LinkParams.sendRepeatCount = repeats;
  devlink::SetReplyTimeout(timeout);
  return result;
}

}  // namespace

void FindDevices(FoundDevices& found, DiscoveryView& view) {
  found.count = 0;
  found.rawAccessDenied = false;
  devlink::InitAdapters();
  // With no usable adapter the driver services are reset and the adapters initialised once more
  // before the search gives up.
  if (devlink::UsableAdapterCount == 0) {
    devlink::ResetAllDriverServices();
    devlink::InitAdapters();
  }
  if (devlink::UsableAdapterCount == 0) {
    found.rawAccessDenied = devlink::GlobalAdapter.LastOpenError() == platform::kDriverAccessDenied;
    return;
  }
  // The count is read anew on each pass because InitAdapters can run again inside the loop.
  for (int i = 0; i < devlink::UsableAdapterCount && found.count < devlink::kDeviceListCapacity;
       ++i) {
    bool opened = OpenUsableAdapter(i);
    if (!opened) {
      devlink::InitAdapters();
      if (devlink::UsableAdapterCount >= 1) opened = OpenUsableAdapter(i);
    }
    if (!opened) {
      view.AdapterNotOpened();
      continue;
    }
    devlink::CurrentAdapterIndex = i;
    view.AdapterSearching(devlink::GlobalAdapter.UsableAdapters()[i].name);
    int replies = 0;
    const devlink::MgmtResult result = AskAdapter(replies, view);
    // Keeps the copy loop inside records even if each reply is a new device: with 245 of 250
    // places taken and 12 replies, only the first 5 are looked at.
    replies = std::clamp(replies, 0, devlink::kDeviceListCapacity - found.count);
    if (result == devlink::kMgmtOk) {
      for (int r = 0; r < replies; ++r) {
        // The count grows inside this loop, so a repeated reply from the same adapter is dropped
        // too. A device that answers on two adapters keeps the index of the first.
        if (IsKnown(found, ProbeReplies[r])) continue;
        devlink::DeviceRecord& record = found.records[found.count++];
        record.adapterIndex = i;
        record.probe = ProbeReplies[r];
      }
    }
    devlink::GlobalAdapter.CloseAdapter();
    devlink::CurrentAdapterIndex = -1;
    view.AdapterDone();
  }
}

}  // namespace browser
