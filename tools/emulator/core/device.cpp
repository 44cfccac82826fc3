/*
 * Turns one parsed management request into log words and, where an answer is due, reply drafts,
 * with no I/O of its own. Handle is the entry: it counts the request, filters it, then sends
 * discovery, login and logout straight to their methods, and the rest through a session check
 * first. Settings live in three element maps: Get reads the running one, Set changes it, and a
 * reboot overwrites it with the stored one. Facts works beside Handle and keeps the copy and
 * sequence counters. Handle does not look at the booting flag, so keeping quiet during a restart
 * is up to the caller, through Booting().
 */
#include "tools/emulator/core/device.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "link/codec/body_reader.h"
#include "link/codec/element_list.h"

namespace kqemu {
namespace {

using devlink::MgmtBodyReader;
using devlink::MgmtPacketType;

constexpr uint16_t kStatusOk = 0;
constexpr uint16_t kStatusInvalidSession = 6;
// The largest element list of a get reply: the body of a 1500-byte packet is
// 1481 bytes, session and status take 4.
constexpr size_t kMaxGetList = 1477;

// Holds only where a reply type is numbered directly after its request. Refusal depends on this;
// the shown methods that answer normally name their reply type instead.
uint16_t ReplyTypeOf(uint16_t requestType) {
  return static_cast<uint16_t>(requestType + 1);
}

// The answer to a request whose session, handle or file is not valid: the
// session word echoed, the fields that the client matches on echoed too.
ReplyDraft Refusal(uint16_t requestType, std::span<const uint8_t> body, uint16_t status) {
  MgmtBodyReader reader(body);
  ReplyDraft reply;
  reply.type = ReplyTypeOf(requestType);
  reply.session = reader.U16();
  reply.status = status;
  // Reads and writes start alike: session, handle, length, offset. They must be read in that
  // order, because each call moves the reader on.
  switch (static_cast<MgmtPacketType>(requestType)) {
    case MgmtPacketType::kCloseRequest:
      reply.handle = reader.U16();
      break;
    case MgmtPacketType::kReadRequest:
    case MgmtPacketType::kWriteRequest:
      reply.handle = reader.U16();
      reply.length = reader.U16();
      reply.offset = reader.U32();
      // A refused read brings no data, so its length must be 0. A refused write keeps the length
      // the client sent.
      if (requestType == static_cast<uint16_t>(MgmtPacketType::kReadRequest)) reply.length = 0;
      break;
    default:
      break;
  }
  reply.info = "status=" + std::to_string(status);
  return reply;
}

// Takes exactly the record's length in bytes, zero bytes included, so the login comparison is
// exact and a padded name or password does not match.
std::string TextOf(const devlink::MgmtElementRecord& record) {
  return std::string(record.value.begin(), record.value.begin() + record.length);
}

}  // namespace

// The factory map must be built first, since the other two are copies of it. With all three equal,
// a new device shows no "diff" lines in Describe.
Device::Device(DeviceConfig config) : config_(std::move(config)) {
  ResetFactory();
  stored_ = factory_;
  running_ = factory_;
}

// Touches only the factory map; stored and running keep their values until someone copies the new
// ones over. A negative role counts as 0 here.
void Device::ResetFactory() {
  int role = config_.role > 0 ? config_.role : 0;
  factory_ = FactoryElements(config_.model, role, config_.mac);
}

// Hands out the live map, so edits through the pointer take effect at once and skip the length
// checks of Set. Any other name gives null.
ElementMap* Device::Map(const std::string& name) {
  if (name == "running") return &running_;
  if (name == "stored") return &stored_;
  if (name == "factory") return &factory_;
  return nullptr;
}

// Call it once per received packet: each call raises the copy count, so a second call for the same
// packet would look like a retransmission. The body is read without checking the session.
RequestFacts Device::Facts(const Incoming& request) {
  RequestFacts facts;
  facts.device = config_.mac;
  facts.interfaceName = request.interfaceName;
  facts.client = request.client;
  facts.type = request.header.type;
  MgmtBodyReader reader(request.body);
  switch (static_cast<MgmtPacketType>(request.header.type)) {
    case MgmtPacketType::kSession:
      facts.subtype = reader.U16();
      break;
    case MgmtPacketType::kCommandRequest: {
      reader.U16();
      uint16_t length = reader.U16();
      std::span<const uint8_t> data = reader.Bytes(length);
      // The code is the first two data bytes, high byte first: 0x01 0x02 gives 0x0102. With fewer
      // than two bytes the command fact keeps its default.
      if (data.size() >= 2) facts.command = data[0] << 8 | data[1];
      break;
    }
    case MgmtPacketType::kOpenRequest: {
      reader.U16();
      reader.U8();
      facts.file = FieldText(reader.Rest());
      break;
    }
    case MgmtPacketType::kGetRequest: {
      reader.U16();
      // ok() is tested after each read and before the tag is used, so a list that ends without
      // 0xFFFF adds no false tag.
      for (uint16_t tag = reader.U16(); reader.ok() && tag != 0xFFFF; tag = reader.U16()) {
        facts.tags.push_back(tag);
      }
      break;
    }
    case MgmtPacketType::kSetRequest: {
      reader.U16();
      std::span<const uint8_t> list = reader.Rest();
      // An entry is a two-byte tag, a length byte and the value, so an entry with a 2-byte value
      // moves the position from 0 to 5. A value cut short still has its tag recorded; the position
      // then lies past the end and the loop stops.
      for (size_t at = 0; at + 2 <= list.size();) {
        uint16_t tag = static_cast<uint16_t>(list[at] << 8 | list[at + 1]);
        if (tag == 0xFFFF || at + 3 > list.size()) break;
        facts.tags.push_back(tag);
        at += 3 + list[at + 2];
      }
      break;
    }
    default:
      break;
  }
  // One sequence is remembered per client and type. Sequences 7, 7, 8 give copies 1, 2, 1, but 7,
  // 8, 7 gives 1, 1, 1, because the 8 replaced the first 7.
  auto& [sequence, copies] = copies_[{request.client, request.header.type}];
  if (copies == 0 || sequence != request.header.sequence) {
    sequence = request.header.sequence;
    copies = 0;
  }
  facts.copy = ++copies;
  // Kept per client across all types. A repeat leaves the pair alone: sequences 7, 7, 8 report 0,
  // 0, 7 as the previous one, where 0 is the starting value.
  auto& [current, previous] = lastSequence_[request.client];
  if (current != request.header.sequence) {
    previous = current;
    current = request.header.sequence;
  }
  facts.previousSequence = previous;
  return facts;
}

// The count and the last client are recorded before any check, so ignored and refused requests
// show up in them too.
Outcome Device::Handle(const Incoming& request, DeviceHost& host) {
  uint16_t type = request.header.type;
  ++requestsByType_[type];
  lastClient_ = Client{request.client, request.header.sourceId, request.interfaceName};
  Outcome outcome;
  // Type 0 is exempt. The id can change at a reboot (newIdAfterReboot), after which a strict
  // device ignores clients that still use the old one.
  if (config_.strictDestinationId && type != 0 && request.header.destinationId != config_.id) {
    outcome.ignored = "destination-id";
    return outcome;
  }
  switch (static_cast<MgmtPacketType>(type)) {
    case MgmtPacketType::kDiscoveryRequest:
      return Discovery(request);
    case MgmtPacketType::kSession:
      return Login(request);
    case MgmtPacketType::kLogout:
      return Logout(request);
    case MgmtPacketType::kGetRequest:
    case MgmtPacketType::kSetRequest:
    case MgmtPacketType::kOpenRequest:
    case MgmtPacketType::kCloseRequest:
    case MgmtPacketType::kReadRequest:
    case MgmtPacketType::kWriteRequest:
    case MgmtPacketType::kCommandRequest:
      break;
    default:
      outcome.ignored = "type-not-served";
      return outcome;
  }
  // Guards the two byte accesses below, and also Set, which cuts two bytes off the body without a
  // check of its own.
  if (request.body.size() < 2) {
    outcome.ignored = "short-body";
    return outcome;
  }
  uint16_t session = static_cast<uint16_t>(request.body[0] << 8 | request.body[1]);
  // A request that fails here is answered with status 6, not dropped, so the client learns that
  // its session does not hold.
  if (!sessions_.Use(session, request.client, request.now, config_.idleMs)) {
    outcome.info = "info=invalid-session";
    outcome.replies.push_back(Refusal(type, request.body, kStatusInvalidSession));
    return outcome;
  }
  switch (static_cast<MgmtPacketType>(type)) {
    case MgmtPacketType::kGetRequest:
      return Get(request, session);
    case MgmtPacketType::kSetRequest:
      return Set(request, session);
    case MgmtPacketType::kOpenRequest:
      return Open(request, session);
    case MgmtPacketType::kCloseRequest:
      return Close(request, session);
    case MgmtPacketType::kReadRequest:
      return Read(request, session);
    case MgmtPacketType::kWriteRequest:
      return Write(request, session);
    // Only the command request can get here, since the first switch returned for everything else.
    // A new session-bound type needs a case in both switches, or it would be run as a command.
    default:
      return Command(request, session, host);
  }
}

// A configured name wins even when it is empty. Only without one does a Set of the AP name show up
// in discovery.
std::string Device::DeviceName() const {
  if (config_.name) return *config_.name;
  auto name = running_.find(kTagApName);
  return name == running_.end() ? std::string() : FieldText(name->second);
}

// Needs no session. The elements follow the order of the configured tag list, and a tag listed
// twice is sent twice.
Outcome Device::Discovery(const Incoming&) {
  ReplyDraft reply;
  reply.type = static_cast<uint16_t>(MgmtPacketType::kDiscoveryReply);
  reply.terminator = config_.discoveryTerminator;
  auto text = [](const std::string& value) { return Bytes(value.begin(), value.end()); };
  for (uint16_t tag : config_.discoveryTags) {
    switch (tag) {
      case kTagMaker:
        reply.elements.emplace_back(tag, text(config_.maker));
        break;
      case kTagDiscoveryText4:
        reply.elements.emplace_back(tag, text(config_.text4));
        break;
      case kTagModel:
        reply.elements.emplace_back(tag, text(config_.model));
        break;
      // Without a role byte the element is still sent, with length 0. An unset text8 or a tag
      // absent from the running map is left out altogether.
      case kTagRole: {
        std::optional<uint8_t> role = config_.RoleByte();
        reply.elements.emplace_back(tag, role ? Bytes{*role} : Bytes{});
        break;
      }
      case kTagDeviceName:
        reply.elements.emplace_back(tag, text(DeviceName()));
        break;
      case kTagDiscoveryText8:
        if (config_.text8) reply.elements.emplace_back(tag, text(*config_.text8));
        break;
      default:
        if (auto value = running_.find(tag); value != running_.end()) {
          reply.elements.emplace_back(tag, value->second);
        }
        break;
    }
  }
  Outcome outcome;
  outcome.info = "info=discovery";
  outcome.replies.push_back(std::move(reply));
  return outcome;
}

// The body has no session word: it starts with the subtype and two words, then the element list.
// One ok() check after the three reads covers them all.
Outcome Device::Login(const Incoming& request) {
  Outcome outcome;
  MgmtBodyReader reader(request.body);
  uint16_t subtype = reader.U16();
  uint16_t a = reader.U16();
  uint16_t b = reader.U16();
  if (!reader.ok()) {
    outcome.ignored = "short-body";
    return outcome;
  }
  if (subtype == devlink::kSessionCheckAnswer) {
    outcome.info = "info=sessioncheck-answer a=" + std::to_string(a) + " b=" + std::to_string(b);
    outcome.ignored = "answer";
    return outcome;
  }
  if (subtype != devlink::kSessionLogin) {
    outcome.ignored = "subtype-not-served";
    return outcome;
  }
  std::span<const uint8_t> elements = reader.Rest();
  devlink::MgmtElementRecord user;
  devlink::MgmtElementRecord password;
  bool hasUser = devlink::CopyElement(elements, elements.size(), kTagUser, user,
                                      devlink::kElementRecordCapacity);
  bool hasPassword = devlink::CopyElement(elements, elements.size(), kTagPassword, password,
                                          devlink::kElementRecordCapacity);
  ReplyDraft reply;
  reply.type = static_cast<uint16_t>(MgmtPacketType::kSession);
  reply.subtype = devlink::kSessionLoginAnswer;
  std::string result;
  // An absent user or password element gets the same answer as a wrong one. A password that Set
  // has left pending is not looked at here.
  if (!hasUser || !hasPassword || TextOf(user) != config_.user ||
      TextOf(password) != config_.password) {
    reply.a = config_.wrongPasswordStatus;
    result = "wrong-password";
  } else {
    // Slots count from 1, so 0 means that none was granted. Index 3 is answered with a=0, b=3;
    // index 0 with the busy status and b=0.
    int index = sessions_.Grant(request.client, request.header.sourceId, request.now,
                                config_.slotPolicy, config_.fullPolicy);
    reply.a = index == 0 ? config_.busyStatus : kStatusOk;
    reply.b = static_cast<uint16_t>(index);
    result = index == 0 ? "busy" : "ok";
  }
  outcome.info = "info=login user=" + (hasUser ? TextOf(user) : std::string("-")) +
                 " result=" + result + " slot=" + std::to_string(reply.b);
  reply.info = "sub=2 status=" + std::to_string(reply.a) + " index=" + std::to_string(reply.b);
  outcome.replies.push_back(std::move(reply));
  return outcome;
}

Outcome Device::Logout(const Incoming& request) {
  Outcome outcome;
  MgmtBodyReader reader(request.body);
  uint16_t session = reader.U16();
  if (!reader.ok()) {
    outcome.ignored = "short-body";
    return outcome;
  }
  bool freed = sessions_.Free(session, request.client);
  outcome.info = "info=logout session=" + std::to_string(session) + " freed=" + (freed ? "1" : "0");
  // Set on success as well: a logout gets no reply, and this records the silence as intended.
  outcome.ignored = "no-reply-expected";
  return outcome;
}

Outcome Device::Get(const Incoming& request, uint16_t session) {
  MgmtBodyReader reader(request.body);
  reader.U16();
  ReplyDraft reply;
  reply.type = static_cast<uint16_t>(MgmtPacketType::kGetReply);
  reply.session = session;
  size_t listBytes = 2;  // the terminator
  std::set<uint16_t> taken;
  int asked = 0;
  // Unsupported, repeated and unknown tags are passed over without an error, yet still counted in
  // the logged number. A client has to compare the reply with what it asked for.
  for (uint16_t tag = reader.U16(); reader.ok() && tag != 0xFFFF; tag = reader.U16()) {
    ++asked;
    if (std::find(config_.unsupportedTags.begin(), config_.unsupportedTags.end(), tag) !=
        config_.unsupportedTags.end()) {
      continue;
    }
    if (!config_.getRepeatsDuplicates && taken.count(tag) != 0) continue;
    auto value = running_.find(tag);
    if (value == running_.end()) continue;
    // An element costs 3 bytes plus its value: after the terminator's 2, a 32-byte value brings
    // the total to 37. The first one that does not fit ends the list, even if a later one would,
    // so the reply holds no tags from beyond that point.
    if (listBytes + 3 + value->second.size() > kMaxGetList) break;
    listBytes += 3 + value->second.size();
    reply.elements.emplace_back(tag, value->second);
    taken.insert(tag);
  }
  Outcome outcome;
  outcome.info = "info=get tags=" + std::to_string(asked);
  reply.info = "status=0 elements=" + std::to_string(reply.elements.size());
  outcome.replies.push_back(std::move(reply));
  return outcome;
}

// All or nothing: the changes are gathered first and applied only if the whole list is good. A
// list without the 0xFFFF terminator is accepted.
Outcome Device::Set(const Incoming& request, uint16_t session) {
  std::span<const uint8_t> list = request.body.subspan(2);
  ElementList changes;
  bool bad = false;
  for (size_t at = 0; at + 2 <= list.size();) {
    uint16_t tag = static_cast<uint16_t>(list[at] << 8 | list[at + 1]);
    if (tag == 0xFFFF) break;
    // The first test must come first, as the second reads the length byte. After a cut-off entry
    // the start of the next one is unknown, so parsing stops.
    if (at + 3 > list.size() || at + 3 + list[at + 2] > list.size()) {
      bad = true;
      break;
    }
    uint8_t length = list[at + 2];
    std::optional<uint8_t> expected = ConfigElementLength(tag);
    // A password may have any length up to its field size, 0 included. Other tags need their exact
    // length, and a tag with no expected length fails, since an empty optional equals no number.
    bool fits = tag == kTagPassword ? length <= kPasswordFieldLength : expected == length;
    if (!fits) bad = true;
    changes.emplace_back(tag, Bytes(list.begin() + static_cast<long>(at + 3),
                                    list.begin() + static_cast<long>(at + 3 + length)));
    at += 3 + length;
  }
  ReplyDraft reply;
  reply.type = static_cast<uint16_t>(MgmtPacketType::kSetReply);
  reply.session = session;
  reply.status = bad ? config_.badRequestStatus : kStatusOk;
  if (!bad) {
    // Applied in list order, so the last of two equal tags wins. Only the running map changes;
    // unless the stored one is updated too, the next reboot undoes it.
    for (auto& [tag, value] : changes) {
      if (tag == kTagPassword) {
        pendingPassword_ = FieldText(value);
      } else {
        running_[tag] = value;
      }
    }
  }
  Outcome outcome;
  outcome.info = "info=set elements=" + std::to_string(changes.size());
  reply.info = "status=" + std::to_string(reply.status);
  outcome.replies.push_back(std::move(reply));
  return outcome;
}

// Sessions, open files and a pending password go at once, while the running map keeps its old
// values until the delay is over.
void Device::Reboot(int64_t now, int ms, DeviceHost& host) {
  booting_ = true;
  unsigned generation = ++bootGeneration_;
  sessions_.Clear();
  files_.clear();
  pendingPassword_.reset();
  host.Later(config_.mac, now + ms, [generation](Device& device, int64_t at) {
    // Lets only the latest reboot finish. With one at 0 and another at 3000, both of 5000 ms, the
    // action at 5000 holds generation 1, finds 2 and returns; the one at 8000 completes the boot.
    if (device.bootGeneration_ != generation) return;
    device.booting_ = false;
    device.running_ = device.stored_;
    ++device.boots_;
    device.lastBootAt_ = at;
    if (device.config_.newIdAfterReboot) ++device.config_.id;
  });
}

std::vector<std::string> Device::Describe(int64_t now) const {
  std::vector<std::string> lines = DescribeConfig(config_);
  auto firmware = running_.find(kTagFirmwareVersion);
  std::ostringstream state;
  state << "state booting=" << booting_ << " boots=" << boots_ << " last_boot=" << lastBootAt_
        << " now=" << now << " fw=\""
        << (firmware == running_.end() ? std::string() : FieldText(firmware->second))
        << "\" pending_password=" << pendingPassword_.has_value()
        << " image_bytes=" << image_.size() << " cfg_bytes=" << writtenConfig_.size();
  lines.push_back(state.str());
  // Starts at 1 to match the index that Login hands out.
  for (int index = 1; index <= kSessionSlots; ++index) {
    const SessionSlot& slot = sessions_.Slot(index);
    if (!slot.inUse) continue;
    lines.push_back("slot=" + std::to_string(index) + " client=" + slot.client.Text() +
                    " srcid=" + Hex32(slot.clientId) + " created=" + std::to_string(slot.created) +
                    " last=" + std::to_string(slot.lastUsed));
  }
  for (const auto& [handle, file] : files_) {
    lines.push_back("handle=" + std::to_string(handle) + " client=" + file.client.Text() +
                    " file=" + file.name + " mode=" + std::to_string(file.mode) + " size=" +
                    std::to_string(file.size) + " bytes=" + std::to_string(file.content.size()));
  }
  for (const auto& [type, count] : requestsByType_) {
    lines.push_back("count type=" + std::to_string(type) + " n=" + std::to_string(count));
  }
  for (const auto& [code, count] : commandsByCode_) {
    lines.push_back("count cmd=" + Hex16(static_cast<uint16_t>(code)) +
                    " n=" + std::to_string(count));
  }
  // Walks the running map only, so a tag found just in the stored one is not listed. A "-" marks a
  // running tag that has no stored value.
  for (const auto& [tag, value] : running_) {
    auto stored = stored_.find(tag);
    if (stored == stored_.end() || stored->second != value) {
      lines.push_back("diff tag=" + std::to_string(tag) + " running=" + ToHex(value) + " stored=" +
                      (stored == stored_.end() ? std::string("-") : ToHex(stored->second)));
    }
  }
  return lines;
}

}  // namespace kqemu
