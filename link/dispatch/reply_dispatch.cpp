/*
 * Sorts received packets by type and completes the request of the same kind that waits in Pending.
 * The handlers here read the fixed fields with MgmtBodyReader, test reader.ok() once for all of
 * them, match the packet with AnswersWaitingRequest and store the result. SetReplyFlag must stay
 * the last step, because it ends the wait and the results have to be in place by then. A packet
 * that does not match changes neither Pending nor the flag, so an answer with another sequence or
 * session does not end the current wait.
 */
#include "link/dispatch/reply_dispatch.h"

#include <algorithm>

#include "link/codec/body_reader.h"
#include "link/codec/element_list.h"
#include "link/state/link_state.h"
#include "link/transport/reply_wait.h"

namespace devlink {
namespace {

// The sequence comes from the packet header but the session from the body, so each handler reads
// the session first and passes it in. Without a waiting request busy is not 1 and the reply is
// ignored.
bool AnswersWaitingRequest(const PendingRequest& request, const DeviceAddress& sender,
                           const MgmtHeader& header, uint16_t session) {
  return request.busy == 1 && SameDevice(sender, request.target) &&
         header.sequence == request.sequence && session == request.session;
}

// Status words are taken as signed 16-bit numbers: 0xFFFF becomes -1, while 0x0008 stays 8.
int Signed(uint16_t status) {
  return static_cast<int16_t>(status);
}

}  // namespace

void DispatchMgmtReply(const DeviceAddress& sender, const MgmtHeader& header,
                       std::span<const uint8_t> body) {
  switch (static_cast<MgmtPacketType>(header.type)) {
    case MgmtPacketType::kDiscoveryReply:
      return HandleDiscoveryReply(sender, header, body);
    case MgmtPacketType::kGetReply:
      return HandleGetReply(sender, header, body);
    case MgmtPacketType::kSession:
      return HandleSessionPacket(sender, header, body);
    case MgmtPacketType::kLogout:
      return HandleLogoutNotice(sender, header, body);
    case MgmtPacketType::kSetReply:
      return HandleSetReply(sender, header, body);
    case MgmtPacketType::kOpenReply:
      return HandleOpenReply(sender, header, body);
    case MgmtPacketType::kCloseReply:
      return HandleCloseReply(sender, header, body);
    case MgmtPacketType::kReadReply:
      return HandleReadReply(sender, header, body);
    case MgmtPacketType::kWriteReply:
      return HandleWriteReply(sender, header, body);
    case MgmtPacketType::kCommandReply:
      return HandleCommandReply(sender, header, body);
    default:
      return;  // requests and undefined types
  }
}

MgmtResult CheckGetReplyList(std::span<const uint8_t> list) {
  // This test comes before the size test, so a list that fails both is reported as
  // kMgmtDoesNotFit. Nothing is copied unless both pass.
  if (!FindElement(list, list.size(), kElementTerminator)) return kMgmtDoesNotFit;
  // A negative capacity counts as 0; converted directly to size_t it would become a huge limit
  // that lets every list through.
  if (list.size() > static_cast<size_t>(std::max(Pending.get.capacity, 0)))
    return kMgmtReplyTooLarge;
  std::copy(list.begin(), list.end(), Pending.get.list);
  return kMgmtOk;
}

void HandleGetReply(const DeviceAddress& sender, const MgmtHeader& header,
                    std::span<const uint8_t> body) {
  MgmtBodyReader reader(body);
  const uint16_t session = reader.U16();
  const int status = Signed(reader.U16());
  if (!reader.ok() || !AnswersWaitingRequest(Pending.get, sender, header, session)) return;
  // Both of these statuses come with a list. A failed check replaces the status, while a good one
  // keeps the device's own value, so the requester can still tell kMgmtListAllTheSame from
  // kMgmtOk.
  if (status == kMgmtOk || status == kMgmtListAllTheSame) {
    const MgmtResult check = CheckGetReplyList(reader.Rest());
    Pending.get.status = check == kMgmtOk ? status : check;
  } else {
    Pending.get.status = status;
  }
  SetReplyFlag();
}

void HandleSetReply(const DeviceAddress& sender, const MgmtHeader& header,
                    std::span<const uint8_t> body) {
  MgmtBodyReader reader(body);
  const uint16_t session = reader.U16();
  const int status = Signed(reader.U16());
  if (!reader.ok() || !AnswersWaitingRequest(Pending.set, sender, header, session)) return;
  Pending.set.status = status;
  SetReplyFlag();
}

void HandleOpenReply(const DeviceAddress& sender, const MgmtHeader& header,
                     std::span<const uint8_t> body) {
  MgmtBodyReader reader(body);
  const uint16_t session = reader.U16();
  const int status = Signed(reader.U16());
  const uint16_t handle = reader.U16();
  const uint32_t size = reader.U32();
  // All 10 bytes of the fixed fields must be there even when the status is a refusal; a body that
  // ends after the status is ignored and the wait goes on.
  if (!reader.ok() || !AnswersWaitingRequest(Pending.open, sender, header, session)) return;
  Pending.open.status = status;
  Pending.open.handle = handle;
  Pending.open.size = size;
  SetReplyFlag();
}

void HandleCloseReply(const DeviceAddress& sender, const MgmtHeader& header,
                      std::span<const uint8_t> body) {
  MgmtBodyReader reader(body);
  const uint16_t session = reader.U16();
  // The handle stands before the status here, the reverse of an open reply, so the order of these
  // reads matters.
  const uint16_t handle = reader.U16();
  const int status = Signed(reader.U16());
  if (!reader.ok() || !AnswersWaitingRequest(Pending.close, sender, header, session) ||
      handle != Pending.close.handle)
    return;
  Pending.close.status = status;
  SetReplyFlag();
}

void HandleReadReply(const DeviceAddress& sender, const MgmtHeader& header,
                     std::span<const uint8_t> body) {
  PendingRead& read = Pending.read;
  MgmtBodyReader reader(body);
  const uint16_t session = reader.U16();
  const uint16_t handle = reader.U16();
  const uint16_t status = reader.U16();
  const uint16_t length = reader.U16();
  const uint32_t offset = reader.U32();
  // The echoed handle and offset must match too, so a block from another position in the file is
  // never stored as the one asked for.
  if (!reader.ok() || !AnswersWaitingRequest(read, sender, header, session) ||
      handle != read.handle || offset != read.offset)
    return;
  // Until here read.length is the limit for the copy into read.buffer; afterwards it is the number
  // of bytes received. With a limit of 1024, a good reply of 1000 bytes sets it to 1000, and one
  // declaring 1025 sets it to 0 with kMgmtReplyTooLarge, whatever its status.
  if (length > read.length) {
    read.length = 0;
    read.status = kMgmtReplyTooLarge;
  } else if (status == 0) {
    const std::span<const uint8_t> data = reader.Bytes(length);
    if (!reader.ok()) return;  // fewer data bytes than the reply declares
    std::copy(data.begin(), data.end(), read.buffer);
    read.length = length;
    read.status = status;
  } else {
    read.length = 0;  // a refused read carries no data
    read.status = status;
  }
  SetReplyFlag();
}

void HandleWriteReply(const DeviceAddress& sender, const MgmtHeader& header,
                      std::span<const uint8_t> body) {
  PendingWrite& write = Pending.write;
  MgmtBodyReader reader(body);
  const uint16_t session = reader.U16();
  const uint16_t handle = reader.U16();
  const uint16_t status = reader.U16();
  const uint16_t length = reader.U16();
  const uint32_t offset = reader.U32();
  // The echoed length must equal the length of the request exactly. A reply that names fewer bytes
  // is no match and does not end the wait.
  if (!reader.ok() || !AnswersWaitingRequest(write, sender, header, session) ||
      handle != write.handle || length != write.length || offset != write.offset)
    return;
  write.status = status;
  SetReplyFlag();
}

void HandleCommandReply(const DeviceAddress& sender, const MgmtHeader& header,
                        std::span<const uint8_t> body) {
  PendingCommand& command = Pending.command;
  MgmtBodyReader reader(body);
  const uint16_t session = reader.U16();
  const int status = Signed(reader.U16());
  const uint16_t length = reader.U16();
  if (!reader.ok() || !AnswersWaitingRequest(command, sender, header, session)) return;
  // A reply of exactly kCommandReplyCapacity bytes is not copied either. In that case replyData
  // keeps its earlier content, so replyLength has to be compared with the capacity before the data
  // are used.
  if (length < kCommandReplyCapacity) {
    const std::span<const uint8_t> data = reader.Bytes(length);
    if (!reader.ok()) return;  // fewer data bytes than the reply declares
    std::copy(data.begin(), data.end(), command.replyData.begin());
  }
  command.replyLength = length;  // also when it was too long to copy
  command.status = status;
  SetReplyFlag();
}

}  // namespace devlink
