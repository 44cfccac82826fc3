// Device commands (packet type 20): restart, apply, take-overs, factory
// settings, site survey, join and the station list.
#include <algorithm>
#include <cstdio>

#include "link/codec/body_reader.h"
#include "tools/emulator/core/config_file.h"
#include "tools/emulator/core/device.h"

namespace kqemu {
namespace {

using devlink::MgmtBodyReader;
using devlink::MgmtPacketType;

// The code is the first two data bytes of a command, most significant byte first, so 04 00 is an
// apply.
enum CommandCode : uint16_t {
  kRestart = 0x0100,
  kFirmwareTakeover = 0x0200,
  kApply = 0x0400,
  kConfigTakeover = 0x0500,
  kFactorySettings = 0x0D00,
  kSurveyPage1 = 0x1002,
  kJoin = 0x1003,
  kSurveyPage2 = 0x1004,
  kStationList = 0x1005,
};

const Bytes kAccepted{0x00, 0x00};
// Address 6, name field 33, channel 1, signal 1, capability 2, rates 14 and security 1 make 58.
// SurveyPage must append exactly this many bytes per entry.
constexpr size_t kSurveyEntrySize = 58;
constexpr size_t kSurveyEntriesPerPage = 16;
constexpr size_t kStationEntrySize = 10;
constexpr size_t kMaxStationEntries = 102;  // the data stays under 1024 bytes
constexpr size_t kImageHeaderSize = 60;     // "KQFW", model (16), version (40)

// "1.0.0" -> "1.0.1"; a text without a number at its end gets ".1".
std::string NextVersion(const std::string& version) {
  // Finds the last character that is not a digit, so only the trailing number is raised: "1.0.9"
  // becomes "1.0.10". A text of digits alone counts as one number, and an empty text ends up as
  // ".1".
  size_t digits = version.find_last_not_of("0123456789");
  size_t start = digits == std::string::npos ? 0 : digits + 1;
  if (start == version.size()) return version + ".1";
  return version.substr(0, start) + std::to_string(std::stoul(version.substr(start)) + 1);
}

}  // namespace

// Every command whose body can be read gets one reply, which starts as "accepted" and is changed
// by the cases that have more to say. A body shorter than its own length word gets none.
Outcome Device::Command(const Incoming& request, uint16_t session, DeviceHost& host) {
  MgmtBodyReader reader(request.body);
  // The first word is the session, which the caller passes in separately; it is read here only to
  // move past it.
  reader.U16();
  uint16_t length = reader.U16();
  std::span<const uint8_t> data = reader.Bytes(length);
  Outcome outcome;
  if (!reader.ok()) {
    outcome.ignored = "short-body";
    return outcome;
  }
  // Data of fewer than two bytes gets 0xFFFF, which matches no case and so is answered as an
  // unknown command.
  uint16_t code = data.size() >= 2 ? static_cast<uint16_t>(data[0] << 8 | data[1]) : 0xFFFF;
  bool longForm = data.size() == 4;
  ++commandsByCode_[code];
  outcome.info = "cmd=" + Hex16(code) + " form=" + std::to_string(data.size());

  ReplyDraft reply;
  reply.type = static_cast<uint16_t>(MgmtPacketType::kCommandReply);
  reply.session = session;
  reply.data = kAccepted;
  switch (code) {
    // The boot time is copied now, so a later change of the setting does not touch this restart.
    // The host is kept by pointer and must still exist when the action runs.
    case kRestart: {
      // Answer first, then restart.
      int bootMs = config_.bootMs;
      DeviceHost* owner = &host;
      outcome.afterReplies = [bootMs, owner](Device& device, int64_t now) {
        device.Reboot(now, bootMs, *owner);
      };
      break;
    }
    // A password set earlier counts from here on. The running elements are stored only for the
    // four-byte form, or for the two-byte form if the device is configured so.
    case kApply:
      if (pendingPassword_) config_.password = *pendingPassword_;
      pendingPassword_.reset();
      if (longForm || config_.applyWithoutRestartStores) stored_ = running_;
      break;
    case kConfigTakeover: {
      outcome.processingMs = config_.cfgTakeoverMs;
      // Parsing works on a copy, so a file that fails the check leaves the stored elements as they
      // were. The check result becomes the second reply byte.
      ElementMap parsed = stored_;
      ConfigCheck check = ParseConfig(TakeOverConfig(request.client), config_.model, parsed);
      if (check == ConfigCheck::kOk) stored_ = parsed;
      reply.data = {0x00, static_cast<uint8_t>(check)};
      break;
    }
    // Resets the stored elements and the password and drops a pending one; the running elements
    // stay as they are.
    case kFactorySettings:
      stored_ = factory_;
      config_.password = config_.factoryPassword;
      pendingPassword_.reset();
      break;
    case kFirmwareTakeover:
      outcome.processingMs = config_.firmwareTakeoverMs;
      reply.data = TakeOverFirmware();
      break;
    // Only the first page costs the scan time. The second is cut from the same neighbour list and
    // answered without that wait.
    case kSurveyPage1:
      outcome.processingMs = config_.scanMs;
      reply.data = SurveyPage(1);
      break;
    case kSurveyPage2:
      reply.data = SurveyPage(2);
      break;
    case kJoin: {
      running_[kTagStationState] = {3};  // scanning
      // The reply goes out while the state is still 3, and the outcome follows after joinMs. The
      // action gets the device passed in when it is due and reads the network name then, so a name
      // set in the meantime counts.
      host.Later(config_.mac, request.now + config_.joinMs, [](Device& device, int64_t) {
        std::string essid = FieldText(device.running_[kTagEssid]);
        // An empty name matches no neighbour, not even one whose own name is empty, so the join
        // ends in state 2.
        auto found = std::find_if(
            device.config_.neighbours.begin(), device.config_.neighbours.end(),
            [&](const NeighbourAp& ap) { return !essid.empty() && ap.essid == essid; });
        if (found == device.config_.neighbours.end()) {
          device.running_[kTagStationState] = {2};
          return;
        }
        device.running_[kTagStationState] = {1};
        device.running_[kTagLinkQuality] = {std::min<uint8_t>(found->signal, 80)};
        device.running_[kTagCurrentChannel] = {found->channel};
      });
      break;
    }
    case kStationList:
      reply.data = StationList();
      break;
    default:
      reply.data = config_.unknownCommandData;
      break;
  }
  reply.info =
      "status=0 data=" + (reply.data.empty() ? std::string("-") : ToHex(reply.data).substr(0, 16));
  outcome.replies.push_back(std::move(reply));
  return outcome;
}

// Answers 02 01 if there is no image or its header does not fit, and 02 02 if the header names
// another model. Neither case changes the version.
Bytes Device::TakeOverFirmware() {
  if (image_.empty()) return {0x02, 0x01};
  std::string version;
  if (config_.firmwareRule == FirmwareRule::kHeader) {
    static const uint8_t kMagic[4] = {'K', 'Q', 'F', 'W'};
    // The size test comes first, since the comparison and the two field reads below need all 60
    // bytes.
    if (image_.size() < kImageHeaderSize || !std::equal(kMagic, kMagic + 4, image_.begin())) {
      return {0x02, 0x01};
    }
    if (FieldText(std::span(image_).subspan(4, 16)) != config_.model) return {0x02, 0x02};
    version = FieldText(std::span(image_).subspan(20, 40));
  }
  // Without the header rule, or with an empty version field, the running version is counted up
  // instead.
  if (version.empty()) version = NextVersion(FieldText(running_[kTagFirmwareVersion]));
  Bytes field = TextField(version, 40);
  running_[kTagFirmwareVersion] = field;
  stored_[kTagFirmwareVersion] = field;
  return kAccepted;
}

// Both pages begin with the total, not with their own count. With 20 neighbours, page 1 holds
// entries 0 to 15 and page 2 entries 16 to 19, and both start with 20. With 16 or fewer, page 2 is
// just the count byte.
Bytes Device::SurveyPage(int page) const {
  size_t total = std::min<size_t>(config_.neighbours.size(), 255);
  size_t first = page == 1 ? 0 : kSurveyEntriesPerPage;
  size_t last = std::min(total, first + kSurveyEntriesPerPage);
  Bytes data{static_cast<uint8_t>(total)};
  for (size_t i = first; i < last; ++i) {
    const NeighbourAp& ap = config_.neighbours[i];
    data.insert(data.end(), ap.bssid.bytes.begin(), ap.bssid.bytes.end());
    Bytes essid = TextField(ap.essid, 33);
    data.insert(data.end(), essid.begin(), essid.end());
    data.push_back(ap.channel);
    data.push_back(ap.signal);
    data.push_back(static_cast<uint8_t>(ap.capability & 0xFF));  // least significant byte first
    data.push_back(static_cast<uint8_t>(ap.capability >> 8));
    Bytes rates = ap.rates;
    // Each entry has a fixed size, so the rates are cut or filled with zeros to 14 bytes.
    rates.resize(14, 0);
    data.insert(data.end(), rates.begin(), rates.end());
    data.push_back(ap.security);
  }
  static_assert(1 + kSurveyEntriesPerPage * kSurveyEntrySize == 929);
  return data;
}

Bytes Device::StationList() const {
  size_t entries = std::min(config_.stations.size(), kMaxStationEntries);
  // An override changes only the count byte; the entries that follow are still the configured
  // ones, so the two can be made to disagree.
  int count =
      config_.stationCountOverride >= 0 ? config_.stationCountOverride : static_cast<int>(entries);
  Bytes data{0x00, static_cast<uint8_t>(count)};
  for (size_t i = 0; i < entries; ++i) {
    const AssociatedStation& station = config_.stations[i];
    data.insert(data.end(), station.mac.bytes.begin(), station.mac.bytes.end());
    data.push_back(0);
    data.push_back(station.connected ? 1 : 0);
    data.push_back(station.is11b ? 1 : 0);
    data.push_back(station.wds ? 1 : 0);
  }
  static_assert(2 + kMaxStationEntries * kStationEntrySize < 1024);
  return data;
}

}  // namespace kqemu
