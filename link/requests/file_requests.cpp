/*
 * Opens, closes, reads and writes device files by blocks. Each call checks its own pending record
 * and the session, builds the packet, stores what identifies the request, then lets StartPending
 * and SendUntilAnswered do the exchange. The handle from an open is what the other three calls
 * pass back, and every block names its own offset, so no file position is kept here.
 */
#include "link/codec/packet_builder.h"
#include "link/requests/mgmt_requests.h"
#include "link/requests/request_loop.h"
#include "link/state/link_state.h"

namespace devlink {
namespace {

// Does no range check of its own, so callers must test IsSessionIndex first.
uint32_t DeviceIdOf(int16_t session) {
  return SessionTable.entries[session].address.deviceId;
}

}  // namespace

MgmtResult MgmtOpenFile(int16_t session, std::string_view fileName, uint8_t mode, uint16_t& handle,
                        uint32_t& size) {
  PendingOpen& open = Pending.open;
  if (open.busy != 0) return kMgmtKindBusy;
  if (!IsSessionIndex(session)) return kMgmtBadSession;
  const uint16_t sequence = TakeSequence();
  PacketBuffer packet;
  const size_t length =
      BuildMgmtPacket(PacketSpace(packet), DeviceIdOf(session), SourceId, sequence,
                      OpenFileRequest{static_cast<uint16_t>(session), mode, fileName});
  if (length == 0) return kMgmtDoesNotFit;

  StartPending(open, session, sequence);
  SendUntilAnswered(open, std::span(packet).first(length));
  // StartPending does not clear handle and size, so after a failure they may be left over from an
  // earlier open.
  if (open.status == kMgmtOk) {
    handle = open.handle;
    size = open.size;
  }
  return open.status;
}

MgmtResult MgmtCloseFile(int16_t session, uint16_t handle) {
  PendingClose& close = Pending.close;
  if (close.busy != 0) return kMgmtKindBusy;
  if (!IsSessionIndex(session)) return kMgmtBadSession;
  const uint16_t sequence = TakeSequence();
  PacketBuffer packet;
  const size_t length =
      BuildMgmtPacket(PacketSpace(packet), DeviceIdOf(session), SourceId, sequence,
                      CloseFileRequest{static_cast<uint16_t>(session), handle});
  if (length == 0) return kMgmtDoesNotFit;

  // Stored before StartPending raises busy, so the record never counts as waiting with the handle
  // of an earlier close.
  close.handle = handle;
  StartPending(close, session, sequence);
  SendUntilAnswered(close, std::span(packet).first(length));
  return close.status;
}

MgmtResult MgmtWriteBlock(int16_t session, uint16_t handle, uint32_t offset,
                          std::span<const uint8_t> data) {
  PendingWrite& write = Pending.write;
  if (write.busy != 0) return kMgmtKindBusy;
  if (!IsSessionIndex(session)) return kMgmtBadSession;
  // Must come before the cast to 16 bits: 65536 bytes would otherwise turn into a length of 0.
  if (data.size() > UINT16_MAX) return kMgmtDoesNotFit;
  const uint16_t length = static_cast<uint16_t>(data.size());
  const uint16_t sequence = TakeSequence();
  PacketBuffer packet;
  const size_t packetLength = BuildMgmtPacket(
      PacketSpace(packet), DeviceIdOf(session), SourceId, sequence,
      WriteBlockRequest{static_cast<uint16_t>(session), handle, length, offset, data});
  if (packetLength == 0) return kMgmtDoesNotFit;

  write.handle = handle;
  write.length = length;
  write.offset = offset;
  StartPending(write, session, sequence);
  SendUntilAnswered(write, std::span(packet).first(packetLength));
  return write.status;
}

MgmtResult MgmtReadBlock(int16_t session, uint16_t handle, uint32_t offset, uint8_t* buffer,
                         uint16_t& length) {
  PendingRead& read = Pending.read;
  // length is both request and result. The wanted size is saved before zeroing, so a busy record
  // or a bad session reports 0 bytes.
  const uint16_t asked = length;
  length = 0;
  if (read.busy != 0) return kMgmtKindBusy;
  if (!IsSessionIndex(session)) return kMgmtBadSession;
  const uint16_t sequence = TakeSequence();
  PacketBuffer packet;
  const size_t packetLength =
      BuildMgmtPacket(PacketSpace(packet), DeviceIdOf(session), SourceId, sequence,
                      ReadBlockRequest{static_cast<uint16_t>(session), handle, asked, offset});
  if (packetLength == 0) return kMgmtDoesNotFit;

  read.handle = handle;
  // The buffer needs room for the asked bytes and must stay valid until the send loop ends.
  read.buffer = buffer;
  read.length = asked;
  read.offset = offset;
  StartPending(read, session, sequence);
  SendUntilAnswered(read, std::span(packet).first(packetLength));
  // read.length starts out as the asked size, so copying it after a timeout would report bytes
  // that never arrived.
  if (read.status == kMgmtOk) length = read.length;
  return read.status;
}

}  // namespace devlink
