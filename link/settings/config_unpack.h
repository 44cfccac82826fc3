// Copying a device's configuration from a get reply into DeviceSettings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace devlink {

// Unpacks the element list (wire form) when CurrentModel is exactly one of the
// five model texts; does nothing for any other model.
void UnpackConfigReply(std::span<const uint8_t> buffer, size_t length);
// Fills DeviceSettings from the list. A field whose element the list lacks
// keeps its content; of a repeated tag the first occurrence counts.
void UnpackConfigElements(std::span<const uint8_t> buffer, size_t length);

}  // namespace devlink
