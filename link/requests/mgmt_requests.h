// The management requests. Each builds one packet, sends it to its device and
// waits for the reply, sending it up to send-repeat count + 1 times (a
// discovery exactly send-repeat count times), and returns an MgmtResult; no
// request shows a message. Every request, discovery and logout included,
// takes the next value of the program-wide sequence counter, and all sends of
// one request carry the same packet.
//
// A unicast request names its device by a session index 1..8 (the slot of
// the session table that holds the device's address); another index gives 4
// and sends nothing. A second request of a kind that already waits (in an
// outer wait) gives 3 at once.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "link/codec/mgmt_packet.h"
#include "link/state/device_address.h"
#include "link/state/mgmt_result.h"

namespace devlink {

// Broadcasts a discovery asking for the three elements and collects one
// ProbeRecord per answering device for the whole send-repeat count x reply
// timeout. count: in the capacity of records, out the number filled. 0, 1 or 3.
MgmtResult DiscoverDevices(const std::array<MgmtElementRecord, 3>& elements, ProbeRecord* records,
                           int& count);

// Logs in; on 0 the slot the device names is held for the target and index
// receives it. The device's login status, 1, 2, 3, or 4 when the device names
// a slot outside 1..8.
MgmtResult MgmtLogin(const DeviceAddress& target, std::string_view user, std::string_view password,
                     int16_t& index);
// Frees the slot and tells its device once, awaiting no reply. 4 for an index
// outside 1..8, else 0.
MgmtResult MgmtLogout(int16_t index);

// Reads the elements of the tag array (ending with 0xFFFF). On 0 or 7 the
// reply's element list (wire form) is in the buffer. 1, 2, 3, 4, 6, 8 or a
// device status otherwise.
MgmtResult MgmtGetElements(int16_t session, std::span<const uint16_t> tags, uint8_t* buffer,
                           int capacity);
// Writes an in-memory element list; length excludes its terminator. 1 before
// anything else when the list has no reachable terminator.
MgmtResult MgmtSetElements(int16_t session, std::span<const uint8_t> list, size_t length);

// Sends a device command. replyData points at the reply's data, kept until
// the next command reply; replyLength is 0 when no reply came. A reply
// length of kCommandReplyCapacity or more comes with no data.
MgmtResult MgmtCommand(int16_t session, std::span<const uint8_t> command, const uint8_t*& replyData,
                       int& replyLength);

// Opens a device file (mode 1 read, 2 write); handle and size (the file length
// for reading, the room for writing) are set only on 0.
MgmtResult MgmtOpenFile(int16_t session, std::string_view fileName, uint8_t mode, uint16_t& handle,
                        uint32_t& size);
MgmtResult MgmtCloseFile(int16_t session, uint16_t handle);
MgmtResult MgmtWriteBlock(int16_t session, uint16_t handle, uint32_t offset,
                          std::span<const uint8_t> data);
// length: in the bytes asked for and the buffer's capacity, out the bytes
// received (0 unless the result is 0).
MgmtResult MgmtReadBlock(int16_t session, uint16_t handle, uint32_t offset, uint8_t* buffer,
                         uint16_t& length);

}  // namespace devlink
