// Device records for the tests of the device list.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "link/state/device_list.h"

namespace browsertest {

// Builds a record whose address and name both depend on lastMacByte, which tells devices of one
// model apart: "KQ642" with 7 is named "KQ642-7".
inline devlink::DeviceRecord Device(const std::string& model, uint8_t lastMacByte,
                                    const std::string& maker = "Y-ARC", uint8_t pattern = 0,
                                    int adapter = 0) {
  devlink::DeviceRecord record;
  record.adapterIndex = adapter;
  record.probe.address.length = 6;
  record.probe.address.mac = {0x02, 0x00, 0x00, 0x00, 0x00, lastMacByte};
  // strncpy writes no closing zero when the text fills the count, so the untouched last byte must
  // already be zero in a new record.
  std::strncpy(record.probe.model, model.c_str(), sizeof record.probe.model - 1);
  std::strncpy(record.probe.maker, maker.c_str(), sizeof record.probe.maker - 1);
  const std::string name = model + "-" + std::to_string(lastMacByte);
  std::strncpy(record.probe.deviceName, name.c_str(), sizeof record.probe.deviceName - 1);
  record.probe.devicePattern = pattern;
  return record;
}

}  // namespace browsertest
