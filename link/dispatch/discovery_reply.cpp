/*
 * Adds one record to the running discovery for each new device that answers, with the MAC address
 * taken from the frame and the device id from the header. The text fields go through
 * CopyDiscoveryElement, whose length limit StoreText relies on. A reply is dropped when no
 * discovery is running, the collection is full or the device is already in it.
 */
#include <algorithm>
#include <cstring>

#include "link/codec/element_list.h"
#include "link/dispatch/reply_dispatch.h"
#include "link/settings/element_tags.h"
#include "link/state/link_state.h"

namespace devlink {
namespace {

constexpr size_t kDiscoveryElementCapacity = 256;

// Copies a discovery element shorter than 80 bytes; longer ones leave the
// field empty.
bool CopyDiscoveryElement(std::span<const uint8_t> body, uint16_t tag, MgmtElementRecord& element) {
  // The strict comparison leaves StoreText room for the closing NUL: 79 bytes and the NUL fill the
  // field exactly.
  return CopyElement(body, body.size(), tag, element, kDiscoveryElementCapacity) &&
         element.length < kProbeTextSize;
}

void StoreText(std::span<const uint8_t> body, uint16_t tag, char (&field)[kProbeTextSize]) {
  MgmtElementRecord element;
  if (!CopyDiscoveryElement(body, tag, element)) return;
  std::memcpy(field, element.value.data(), element.length);
  field[element.length] = '\0';
}

}  // namespace

void HandleDiscoveryReply(const DeviceAddress& sender, const MgmtHeader& header,
                          std::span<const uint8_t> body) {
  PendingDiscovery& discovery = Pending.discovery;
  if (discovery.busy != 1 || discovery.count >= discovery.capacity) return;
  DeviceAddress device = sender;
  device.deviceId = header.sourceId;
  const ProbeRecord* collected = discovery.records;
  if (std::any_of(collected, collected + discovery.count,
                  [&](const ProbeRecord& r) { return SameDevice(r.address, device); }))
    return;

  ProbeRecord& record = discovery.records[discovery.count];
  // The slot is reset first, because an element that is absent or too long leaves its field
  // untouched.
  record = ProbeRecord{};
  record.address = device;
  StoreText(body, kTagMaker, record.maker);
  StoreText(body, kTagDiscoveryText4, record.tag4Text);
  MgmtElementRecord pattern;
  if (CopyDiscoveryElement(body, kTagDevicePattern, pattern))
    record.devicePattern = pattern.length == 0 ? 0 : pattern.value[0];
  StoreText(body, kTagModel, record.model);
  StoreText(body, kTagDeviceName, record.deviceName);
  StoreText(body, kTagDiscoveryText8, record.tag8Text);
  // Counted only when the record is complete. The reply flag is not set here, since one answer
  // does not finish a discovery and more devices may follow.
  ++discovery.count;
}

}  // namespace devlink
