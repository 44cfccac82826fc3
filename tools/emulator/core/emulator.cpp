/*
 * Runs a set of emulated devices on named interfaces, with time passed in by the caller. OnFrame
 * checks and logs a received frame, finds the devices it is meant for and hands each one to Serve,
 * which applies the fault rules, lets the device answer and queues the finished frames. Nothing is
 * sent directly: frames and delayed device actions share one schedule ordered by time. The caller
 * asks NextDue when to come back and then collects the frames from TakeDue, which also runs the
 * actions that are due. Received and sent frames are both logged, and CheckWait tests conditions
 * against that log.
 */
#include "tools/emulator/core/emulator.h"

#include <algorithm>

#include "link/codec/byte_order.h"
#include "link/codec/packet_check.h"

namespace kqemu {
namespace {

using devlink::MgmtPacketType;

constexpr uint16_t kMgmtEtherType = 0xAAAA;
constexpr size_t kEthernetHeader = 14;
constexpr size_t kMinFrame = 60;         // without FCS; shorter frames are padded
constexpr size_t kOversizeFrame = 1515;  // one byte more than the receiver takes
constexpr uint8_t kGarbage = 0xA5;

// Why a payload failed the packet check.
std::string CheckFailure(std::span<const uint8_t> payload) {
  // Repeats the packet tests one by one to name the first that fails. It is meant only for packets
  // already refused, since whatever passes the first three is reported as "crc". The size test
  // must come first because the others read header fields.
  if (payload.size() < devlink::kMgmtMinPacketSize) return "short";
  if (devlink::ReadBe16(payload.data()) != devlink::kMgmtMagic) return "magic";
  uint16_t length = devlink::ReadBe16(&payload[devlink::kMgmtLengthOffset]);
  if (length < devlink::kMgmtMinLength || length + 15u > payload.size()) return "length";
  return "crc";
}

// The request types whose body starts with a session word. It is used only to add that word to the
// log line.
bool CarriesSession(uint16_t type) {
  switch (static_cast<MgmtPacketType>(type)) {
    case MgmtPacketType::kGetRequest:
    case MgmtPacketType::kLogout:
    case MgmtPacketType::kSetRequest:
    case MgmtPacketType::kOpenRequest:
    case MgmtPacketType::kCloseRequest:
    case MgmtPacketType::kReadRequest:
    case MgmtPacketType::kWriteRequest:
    case MgmtPacketType::kCommandRequest:
      return true;
    default:
      return false;
  }
}

std::string Ids(const std::vector<int>& ids) {
  std::string text;
  for (int id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
  return text;
}

// The body offset of the length word of a read, write or command reply.
std::optional<size_t> LengthFieldOffset(uint16_t type) {
  // Types without a length word give none, and the length fault then leaves the packet as it is.
  switch (static_cast<MgmtPacketType>(type)) {
    case MgmtPacketType::kReadReply:
    case MgmtPacketType::kWriteReply:
      return 6;
    case MgmtPacketType::kCommandReply:
      return 4;
    default:
      return std::nullopt;
  }
}

// Changes a big-endian number in place and wraps within its width: 00 01 with a delta of -2 over
// two bytes becomes FF FF. A field that would reach past the end of the packet is left alone.
void AddTo(Bytes& packet, size_t at, int delta, size_t width) {
  if (at + width > packet.size()) return;
  uint32_t value = 0;
  for (size_t i = 0; i < width; ++i) value = value << 8 | packet[at + i];
  value += static_cast<uint32_t>(delta);
  // Writes from the last byte back. The index is unsigned, so it is tested before it is lowered.
  for (size_t i = width; i-- > 0;) {
    packet[at + i] = static_cast<uint8_t>(value);
    value >>= 8;
  }
}

}  // namespace

Emulator::Emulator(std::vector<std::string> interfaces, uint32_t seed)
    : interfaces_(std::move(interfaces)), random_(seed) {}

Emulator::~Emulator() = default;

Device* Emulator::Find(const Mac& mac) {
  auto it = devices_.find(mac);
  return it == devices_.end() ? nullptr : it->second.get();
}

// Keeps the address rather than a pointer, so a device that is gone by then is simply not found
// and the action is dropped.
void Emulator::Later(const Mac& device, int64_t at, std::function<void(Device&, int64_t)> action) {
  Event event;
  event.kind = Event::Kind::kDeviceAction;
  event.device = device;
  event.action = std::move(action);
  schedule_.emplace(at, std::move(event));
}

void Emulator::ScheduleSend(int64_t at, const std::string& interfaceName, Bytes frame,
                            std::string logWords) {
  Event event;
  event.interfaceName = interfaceName;
  event.frame = std::move(frame);
  event.logWords = std::move(logWords);
  schedule_.emplace(at, std::move(event));
}

// The earliest time in the schedule, which may already have passed, or none if nothing is waiting.
std::optional<int64_t> Emulator::NextDue() const {
  if (schedule_.empty()) return std::nullopt;
  return schedule_.begin()->first;
}

std::vector<Outgoing> Emulator::TakeDue(int64_t now) {
  std::vector<Outgoing> out;
  // The start of the schedule is looked up afresh each round, because an action may add entries,
  // and those already due are handled in the same call.
  while (!schedule_.empty() && schedule_.begin()->first <= now) {
    auto first = schedule_.begin();
    int64_t at = first->first;
    // The event is taken out before it is used, so the entry is gone by the time an action changes
    // the schedule.
    Event event = std::move(first->second);
    schedule_.erase(first);
    if (event.kind == Event::Kind::kDeviceAction) {
      // The action gets the time it was planned for, not the time of this call, so delays counted
      // from it do not grow when the caller comes late.
      if (Device* device = Find(event.device)) event.action(*device, at);
      continue;
    }
    const Bytes& frame = event.frame;
    // A truncation fault can leave fewer than the 12 bytes that hold both addresses.
    std::string addresses = frame.size() >= 12 ? " dst=" + Mac::From(frame.data()).Text() +
                                                     " src=" + Mac::From(&frame[6]).Text()
                                               : std::string();
    // Logged here and not when queued, so the log shows when a frame left. It must come before the
    // frame is moved out below.
    log_.Add(now, "dir=tx if=" + event.interfaceName + addresses + " len=" +
                      std::to_string(frame.size()) + " " + event.logWords + " hex=" + ToHex(frame));
    out.push_back(Outgoing{event.interfaceName, std::move(event.frame)});
  }
  return out;
}

// Tests from the outside in: frame length, EtherType, packet check, then destination. The first
// that fails ends the work with one log line that gives the reason and the full frame.
void Emulator::OnFrame(const std::string& interfaceName, std::span<const uint8_t> frame,
                       int64_t now) {
  if (frame.size() < kEthernetHeader) {
    log_.Add(now, "dir=rx if=" + interfaceName + " len=" + std::to_string(frame.size()) +
                      " check=runt action=ignored:runt hex=" + ToHex(frame));
    return;
  }
  Mac destination = Mac::From(frame.data());
  Mac source = Mac::From(&frame[6]);
  uint16_t etherType = devlink::ReadBe16(&frame[12]);
  std::span<const uint8_t> payload = frame.subspan(kEthernetHeader);
  std::string words = "dir=rx if=" + interfaceName + " src=" + source.Text() +
                      " dst=" + destination.Text() + " len=" + std::to_string(frame.size());
  std::string tail = " hex=" + ToHex(frame);
  Device* unicastTarget = destination.IsBroadcast() ? nullptr : Find(destination);
  // A device that is not on this interface is treated as if it did not exist.
  if (unicastTarget != nullptr && !unicastTarget->Config().OnInterface(interfaceName)) {
    unicastTarget = nullptr;
  }
  std::string deviceWord =
      destination.IsBroadcast() ? " dev=*" : " dev=" + (unicastTarget ? destination.Text() : "-");

  if (etherType != kMgmtEtherType) {
    log_.Add(now, words + deviceWord + " check=ethertype action=ignored:ethertype" + tail);
    return;
  }
  devlink::MgmtHeader header;
  if (!devlink::CheckMgmtPacket(payload, header)) {
    log_.Add(now, words + deviceWord + " check=" + CheckFailure(payload) +
                      " action=ignored:bad-packet" + tail);
    return;
  }
  Incoming request;
  request.interfaceName = interfaceName;
  request.client = source;
  request.header = header;
  // The end of the body comes from the header's length and not from the end of the frame, so
  // Ethernet padding behind the packet is left out.
  request.body = payload.subspan(devlink::kMgmtHeaderSize, header.length - 4u);
  request.now = now;
  words += deviceWord + " check=ok seq=" + std::to_string(header.sequence) +
           " type=" + std::to_string(header.type) + " destid=" + Hex32(header.destinationId);
  if (unicastTarget != nullptr) {
    // Only a note for the log; a different id does not stop the request here.
    words +=
        std::string(" idmatch=") + (header.destinationId == unicastTarget->Config().id ? "1" : "0");
  }
  words += " srcid=" + Hex32(header.sourceId);
  if (CarriesSession(header.type) && request.body.size() >= 2) {
    words += " session=" + std::to_string(devlink::ReadBe16(request.body.data()));
  }

  if (destination.IsBroadcast()) {
    // Discovery is the one request served by broadcast; any other type is logged and dropped
    // before a device sees it.
    if (header.type != static_cast<uint16_t>(MgmtPacketType::kDiscoveryRequest)) {
      log_.Add(now, words + " action=ignored:broadcast" + tail);
      return;
    }
    int replied = 0;
    int silent = 0;
    std::string info;
    for (const Mac& mac : order_) {
      Device& device = *devices_[mac];
      if (!device.Config().OnInterface(interfaceName)) continue;
      // The result text is also what is counted: it starts with "replied" when the device
      // answered, and anything else counts as silent. The info of single devices is not logged, as
      // one line sums up all of them.
      std::string action = Serve(device, request, true, info);
      (action.rfind("replied", 0) == 0 ? replied : silent) += 1;
    }
    log_.Add(now, words + " info=discovery action=replied:" + std::to_string(replied) +
                      ",silent:" + std::to_string(silent) + tail);
    return;
  }
  if (unicastTarget == nullptr) {
    log_.Add(now, words + " action=ignored:no-device" + tail);
    return;
  }
  std::string info;
  std::string action = Serve(*unicastTarget, request, false, info);
  log_.Add(now, words + (info.empty() ? "" : " " + info) + " action=" + action + tail);
}

// Takes one request through one device and returns the action word for the log. Absent and booting
// devices stop before the fault rules are applied, so such requests do not reach them.
std::string Emulator::Serve(Device& device, const Incoming& request, bool broadcast,
                            std::string& info) {
  const DeviceConfig& config = device.Config();
  if (!config.present) return "ignored:absent";
  if (device.Booting()) return "ignored:booting";
  // Taken before Handle, so the previous sequence used for the reply below is the one from before
  // this request.
  RequestFacts facts = device.Facts(request);
  std::vector<int> ids;
  FaultActions actions = faults_.Apply(facts, ids);
  std::string faultWord = ids.empty() ? "" : ":fault#" + Ids(ids);
  // The device does not get to handle a dropped request, so its state stays as if the frame had
  // been lost on the way.
  if (actions.drop) return "dropped" + faultWord;
  if (actions.rebootFirst) {
    device.Reboot(request.now, config.bootMs, *this);
    return "dropped:reboot-first" + faultWord;
  }
  Outcome outcome = device.Handle(request, *this);
  info = outcome.info;
  // All delays add up. With the default timings, the first survey page leaves 2 + 1500 = 1502 ms
  // after the request.
  int64_t sendAt = request.now + config.replyMs + outcome.processingMs + actions.delayMs;
  // Spreads the answers of several devices to one broadcast, which would otherwise be due together
  // if their settings are equal.
  if (broadcast && jitterMs_ > 0) {
    sendAt += std::uniform_int_distribution<int>(0, jitterMs_)(random_);
  }
  // Extra packets go only with a request that is answered. They are queued ahead of the reply, for
  // the same time.
  if (!outcome.replies.empty()) {
    for (const PreSend& pre : actions.preSends) {
      SendOwnPacket(device, pre, request.client, request.header.sourceId, request.interfaceName,
                    sendAt);
    }
  }
  for (ReplyDraft& reply : outcome.replies) {
    std::string words;
    Bytes frame =
        FinishReply(device, request, std::move(reply), actions, facts.previousSequence, words);
    // An empty frame means that the reply could not be encoded, so there is nothing to send.
    if (frame.empty()) continue;
    if (!ids.empty()) words += " fault=" + Ids(ids);
    // Copy 0 is the reply itself. With two duplicates and a gap of 10 ms, frames leave at 0, 10
    // and 20 ms after the send time.
    for (int copy = 0; copy <= actions.duplicates; ++copy) {
      ScheduleSend(sendAt + int64_t{copy} * actions.gapMs, request.interfaceName, frame, words);
    }
  }
  // Queued after the frames and for the time of the first copy, so the action does not wait for
  // later duplicates.
  if (outcome.afterReplies) Later(config.mac, sendAt, outcome.afterReplies);
  if (outcome.replies.empty()) {
    return outcome.ignored.empty() ? "ignored" : "ignored:" + outcome.ignored;
  }
  return "replied" + faultWord;
}

// Applies the faults in three stages: on the reply fields, on the encoded packet and on the
// Ethernet frame. The stage decides what the receiver sees, because faults before the checksum is
// refreshed give a packet that is wrong but intact, while later ones damage it.
Bytes Emulator::FinishReply(Device& device, const Incoming& request, ReplyDraft reply,
                            const FaultActions& actions, uint16_t previousSequence,
                            std::string& words) {
  // Faults on the fields, before encoding.
  if (actions.status) {
    reply.status = static_cast<uint16_t>(*actions.status);
    // The status is copied to a as well, so that a forced status also reaches replies that carry
    // it there.
    reply.a = reply.status;
    // A get reply keeps its elements for status 0 and 7 and loses them for any other forced
    // status.
    if (reply.status != 0 && reply.status != 7 &&
        reply.type == static_cast<uint16_t>(MgmtPacketType::kGetReply)) {
      reply.elements.clear();
    }
    if (reply.status != 0 && reply.type == static_cast<uint16_t>(MgmtPacketType::kReadReply)) {
      reply.data.clear();
    }
  }
  if (actions.index) reply.b = static_cast<uint16_t>(*actions.index);
  if (actions.sessionDelta)
    reply.session = static_cast<uint16_t>(reply.session + *actions.sessionDelta);
  if (actions.handleDelta)
    reply.handle = static_cast<uint16_t>(reply.handle + *actions.handleDelta);
  if (actions.offsetDelta)
    reply.offset = static_cast<uint32_t>(reply.offset + *actions.offsetDelta);
  // Comes after the clearing above, so a rule can force an error status and still send data with
  // it.
  if (actions.data) reply.data = *actions.data;
  if (actions.omitTerminator) reply.terminator = false;
  // Deleting comes before adding, so a rule that names the same tag in both replaces the element.
  // Every element with the tag goes, repeated ones too.
  for (uint16_t tag : actions.deleteElements) {
    std::erase_if(reply.elements, [tag](const auto& element) { return element.first == tag; });
  }
  reply.elements.insert(reply.elements.end(), actions.addElements.begin(),
                        actions.addElements.end());

  // The delta is added to whichever number was chosen, so both faults can be combined. The result
  // wraps at 16 bits.
  uint16_t sequence = actions.previousSequence ? previousSequence : request.header.sequence;
  if (actions.sequenceDelta) sequence = static_cast<uint16_t>(sequence + *actions.sequenceDelta);
  Bytes packet = EncodeReply(reply, request.header.sourceId, device.Config().id, sequence);
  if (packet.empty()) return {};
  words = "dev=" + device.Config().mac.Text() + " type=" + std::to_string(reply.type) +
          " seq=" + std::to_string(sequence) +
          (reply.type == static_cast<uint16_t>(MgmtPacketType::kSession) ||
                   reply.type == static_cast<uint16_t>(MgmtPacketType::kDiscoveryReply)
               ? std::string()
               : " session=" + std::to_string(reply.session)) +
          (reply.info.empty() ? "" : " " + reply.info);

  // Faults on the encoded bytes.
  size_t body = devlink::kMgmtHeaderSize;
  // Changes only the length word, while the data keeps its real size.
  if (actions.lengthDelta) {
    if (std::optional<size_t> at = LengthFieldOffset(reply.type)) {
      AddTo(packet, body + *at, *actions.lengthDelta, 2);
    }
  }
  if (actions.replyType) {
    packet[devlink::kMgmtTypeOffset] = static_cast<uint8_t>(*actions.replyType >> 8);
    packet[devlink::kMgmtTypeOffset + 1] = static_cast<uint8_t>(*actions.replyType);
  }
  // Makes the checksum fit the changed length and type, so the receiver has to notice those faults
  // by itself.
  RefreshCrc(packet);
  if (actions.bodyCut) {
    size_t bodyLength = packet.size() - body - devlink::kMgmtCrcSize;
    // A negative value keeps nothing, and one beyond the body keeps all of it.
    size_t keep = std::min<size_t>(static_cast<size_t>(std::max(0, *actions.bodyCut)), bodyLength);
    ReplaceBody(packet, Bytes(packet.begin() + static_cast<long>(body),
                              packet.begin() + static_cast<long>(body + keep)));
  }
  // From here on the checksum is not refreshed. Flipping all bits always changes the byte,
  // whatever its value.
  if (actions.badMagic) packet[0] ^= 0xFF;
  if (actions.lengthFieldDelta)
    AddTo(packet, devlink::kMgmtLengthOffset, *actions.lengthFieldDelta, 2);
  if (actions.badCrc) packet.back() ^= 0xFF;

  // An explicit address wins over the broadcast fault; without either, the reply goes to the
  // sender of the request.
  Mac to = actions.to ? *actions.to : (actions.broadcast ? kBroadcastMac : request.client);
  Bytes frame = DeviceFrame(device, to, packet);
  // The source address follows the six destination bytes, and the EtherType sits at bytes 12 and
  // 13.
  if (actions.from)
    std::copy(actions.from->bytes.begin(), actions.from->bytes.end(), frame.begin() + 6);
  if (actions.etherType) {
    frame[12] = static_cast<uint8_t>(*actions.etherType >> 8);
    frame[13] = static_cast<uint8_t>(*actions.etherType);
  }
  if (actions.pad)
    frame.insert(frame.end(), static_cast<size_t>(std::max(0, *actions.pad)), kGarbage);
  // Only lengthens: a frame that already has 1515 bytes or more stays as it is.
  if (actions.oversize && frame.size() < kOversizeFrame) frame.resize(kOversizeFrame, kGarbage);
  // A truncated frame is not filled up again, or a cut below 60 bytes would be undone. Truncation
  // can only shorten.
  if (actions.truncate) {
    frame.resize(std::min(frame.size(), static_cast<size_t>(std::max(0, *actions.truncate))));
  } else if (frame.size() < kMinFrame) {
    frame.resize(kMinFrame, 0);
  }
  return frame;
}

// Puts the 14-byte header in front of a packet, with the device's own address as source. It does
// not pad, so callers must bring short frames to the minimum length.
Bytes Emulator::DeviceFrame(const Device& device, const Mac& to, const Bytes& packet) const {
  Bytes frame(to.bytes.begin(), to.bytes.end());
  const Mac& from = device.Config().mac;
  frame.insert(frame.end(), from.bytes.begin(), from.bytes.end());
  AppendBe16(frame, kMgmtEtherType);
  frame.insert(frame.end(), packet.begin(), packet.end());
  return frame;
}

// Builds a packet the device sends on its own, without a request behind it. Raw bytes are framed
// as given, without encoding, and do not use up one of the device's own sequence numbers.
void Emulator::SendOwnPacket(Device& device, const PreSend& what, const Mac& to, uint32_t toId,
                             const std::string& interfaceName, int64_t at) {
  Bytes packet;
  std::string words = "dev=" + device.Config().mac.Text();
  if (what.kind == PreSend::Kind::kRaw) {
    packet = what.raw;
    words += " type=raw";
  } else {
    ReplyDraft own;
    uint16_t sequence = device.NextOwnSequence();
    if (what.kind == PreSend::Kind::kSessionCheck) {
      // The session check carries the rule's index in b, while the logout below carries it as its
      // session.
      own.type = static_cast<uint16_t>(MgmtPacketType::kSession);
      own.subtype = devlink::kSessionCheck;
      own.b = what.index;
      words += " type=4 sub=3 b=" + std::to_string(what.index);
    } else {
      own.type = static_cast<uint16_t>(MgmtPacketType::kLogout);
      own.session = what.index;
      words += " type=5 session=" + std::to_string(what.index);
    }
    packet = EncodeReply(own, toId, device.Config().id, sequence);
    words += " seq=" + std::to_string(sequence);
  }
  Bytes frame = DeviceFrame(device, to, packet);
  if (frame.size() < kMinFrame) frame.resize(kMinFrame, 0);
  ScheduleSend(at, interfaceName, std::move(frame), words + " info=unsolicited");
}

// None means that the wait goes on. The count is tested before the deadline, so a wait fulfilled
// by the time of the last check still ends with "ok". Both answers give the number of matches
// found.
std::optional<std::string> Emulator::CheckWait(const PendingWait& wait, int64_t now) const {
  size_t found = log_.Count(wait.filter, wait.since);
  if (found >= wait.count) return "ok count=" + std::to_string(found);
  if (now >= wait.deadline) return "err timeout count=" + std::to_string(found);
  return std::nullopt;
}

}  // namespace kqemu
