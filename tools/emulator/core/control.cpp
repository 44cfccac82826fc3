// The control verbs of the emulator (one command per line, see the README of
// tools/emulator).
#include <sha2.h>

#include <algorithm>
#include <sstream>
#include <type_traits>

#include "tools/emulator/core/emulator.h"

namespace kqemu {
namespace {

// An empty second member marks the answer as complete; Wait is the one command that may fill it.
ControlAnswer Ok(const std::string& text = {}) {
  return ControlAnswer{{text.empty() ? "ok" : "ok " + text}, std::nullopt};
}

ControlAnswer Err(const std::string& text) {
  return ControlAnswer{{"err " + text}, std::nullopt};
}

// The count covers the data lines alone. Two of them produce "ok lines=2", the two lines and the
// closing ".", which a client must read as well.
ControlAnswer Lines(const std::vector<std::string>& lines) {
  ControlAnswer answer{{"ok lines=" + std::to_string(lines.size())}, std::nullopt};
  answer.lines.insert(answer.lines.end(), lines.begin(), lines.end());
  answer.lines.push_back(".");
  return answer;
}

// Built once, on the first call, so handing out a reference is fine.
const std::vector<std::string>& HelpLines() {
  static const std::vector<std::string> lines = {
      "ping",
      "add mac=M [count=N] key=value...        devices (keys as for set)",
      "remove dev=M|*",
      "set dev=M|* key=value...                device settings; set jitter_ms=N (all)",
      "devices",
      "elem dev=M tag=T hex=H [map=running|stored|factory|all]",
      "elem? dev=M tag=T [map=running|stored|factory]",
      "neigh dev=M bssid=B essid=E [ch= signal= cap= rates=hex sec=] | neigh dev=M clear=1",
      "station dev=M mac=S [connected= b= wds=] | station dev=M clear=1",
      "fault add match... action... [count=N|always] | fault list | fault clear [id=N]",
      "send dev=M [to=C] [iface=I] kind=sessioncheck b=N | kind=logout s=N | hex=H",
      "reboot dev=M|* [ms=N]",
      "state dev=M",
      "file dev=M name=ap.img|ap.cfg [hex=1]",
      "log mark | log since=N [key=value...] | log clear",
      "wait [since=N] [count=N] [timeout=ms] key=value...",
  };
  return lines;
}

// Keys of "add" that are not device settings.
bool IsListKey(const std::string& key) {
  // Add reads mac and count itself and passes over dev; the other keys go on to ApplyConfigKey.
  return key == "mac" || key == "count" || key == "dev";
}

// SHA256Data writes hex digits and a closing NUL into the buffer, so it can be returned as a
// string directly.
std::string Sha256Hex(const Bytes& bytes) {
  char digest[SHA256_DIGEST_STRING_LENGTH];
  SHA256Data(bytes.data(), bytes.size(), digest);
  return digest;
}

}  // namespace

// Turns a comma list of interface names and "@index" items into plain names. The return value is
// empty on success and an error text otherwise; `names` may hold a partial list after an error.
// With eth0 and eth1 served, "@1,eth0" gives "eth1,eth0".
std::string Emulator::ResolveInterfaces(const std::string& value, std::string& names) const {
  if (value == "*") {
    names = "*";
    return {};
  }
  std::stringstream stream(value);
  std::string item;
  names.clear();
  while (std::getline(stream, item, ',')) {
    // Empty items are ignored, so "eth0,,eth0" passes while "," ends as "no interface given".
    if (item.empty()) continue;
    if (item[0] == '@') {
      std::optional<long long> index = ParseNumber(item.substr(1));
      if (!index || *index < 0 || *index >= static_cast<long long>(interfaces_.size())) {
        return "no interface " + item;
      }
      item = interfaces_[static_cast<size_t>(*index)];
    } else if (std::find(interfaces_.begin(), interfaces_.end(), item) == interfaces_.end()) {
      return "not served: interface " + item;
    }
    names += (names.empty() ? "" : ",") + item;
  }
  return names.empty() ? "no interface given" : "";
}

// Finds the devices that dev= names. Callers must test `error` and not the size of the result,
// because "*" with no devices gives an empty list without an error. The pointers belong to
// devices_ and end with the entry there.
std::vector<Device*> Emulator::Targets(const CommandLine& command, std::string& error) {
  std::vector<Device*> targets;
  std::optional<std::string> name = command.Get("dev");
  if (!name) {
    error = "dev= missing";
  } else if (*name == "*") {
    // Walks order_ so that the devices come in the order in which they were added.
    for (const Mac& mac : order_) targets.push_back(devices_[mac].get());
  } else if (std::optional<Mac> mac = Mac::Parse(*name); !mac) {
    error = "dev=: not a MAC address";
  } else if (Device* device = Find(*mac); device == nullptr) {
    error = "no device " + mac->Text();
  } else {
    targets.push_back(device);
  }
  return targets;
}

// Picks the handler by the verb text and passes the caller's clock reading to those that need it.
// Failures come back as "err" lines. A wait that is not yet met returns no lines but a
// PendingWait.
ControlAnswer Emulator::Control(const std::string& line, int64_t now) {
  CommandLine command = CommandLine::Parse(line);
  const std::string& verb = command.verb;
  // Blank lines and comments get an "ok" as well, which keeps one answer per line sent.
  if (verb.empty() || verb[0] == '#') return Ok();
  if (verb == "ping") return Ok("pong");
  if (verb == "help") return Lines(HelpLines());
  if (verb == "add") return Add(command);
  if (verb == "set") return SetKeys(command);
  if (verb == "elem") return Element(command, true);
  if (verb == "elem?") return Element(command, false);
  if (verb == "neigh") return Neighbour(command);
  if (verb == "station") return Station(command);
  // Matches by prefix because the verb holds all its words, as in "fault add"; Fault itself
  // refuses the forms it does not know.
  if (verb.rfind("fault", 0) == 0) return Fault(command);
  if (verb == "send") return Send(command, now);
  if (verb == "state") return State(command, now);
  if (verb == "file") return File(command);
  if (verb.rfind("log", 0) == 0) return LogCommand(command, now);
  if (verb == "wait") return Wait(command, now);
  if (verb == "devices") {
    std::vector<std::string> lines;
    for (const Mac& mac : order_) lines.push_back(DescribeConfig(devices_[mac]->Config()).front());
    return Lines(lines);
  }
  if (verb == "remove") {
    std::string error;
    std::vector<Device*> targets = Targets(command, error);
    if (!error.empty()) return Err(error);
    for (Device* device : targets) {
      // Copied first, since erasing the entry from devices_ destroys the device that holds it. The
      // MAC has to leave order_ too: loops over order_ use devices_[mac], which would create a
      // null entry for a removed device.
      Mac mac = device->Config().mac;
      order_.erase(std::remove(order_.begin(), order_.end(), mac), order_.end());
      devices_.erase(mac);
    }
    return Ok("removed=" + std::to_string(targets.size()));
  }
  if (verb == "reboot") {
    std::string error;
    std::vector<Device*> targets = Targets(command, error);
    if (!error.empty()) return Err(error);
    for (Device* device : targets) {
      // Without a usable ms= the device's own bootMs applies.
      std::optional<long long> ms = ParseNumber(command.Get("ms").value_or(""));
      device->Reboot(now, ms ? static_cast<int>(*ms) : device->Config().bootMs, *this);
    }
    return Ok();
  }
  return Err("unknown command " + verb + " (try help)");
}

// Works in two passes. The first checks the whole address range, so one existing device refuses
// the command before anything is created. The second builds each device from the defaults for its
// MAC and then applies the keys in the order written.
ControlAnswer Emulator::Add(const CommandLine& command) {
  std::optional<Mac> first = Mac::Parse(command.Get("mac").value_or(""));
  if (!first) return Err("add needs mac=");
  // A missing count= means one device.
  std::optional<long long> count = ParseNumber(command.Get("count").value_or("1"));
  if (!count || *count < 1 || *count > 100000) return Err("count=: not a number in range");
  for (long long i = 0; i < *count; ++i) {
    if (devices_.count(first->Plus(static_cast<uint32_t>(i))) != 0) {
      return Err("device " + first->Plus(static_cast<uint32_t>(i)).Text() + " exists");
    }
  }
  for (long long i = 0; i < *count; ++i) {
    DeviceConfig config = DeviceConfig::ForMac(first->Plus(static_cast<uint32_t>(i)));
    for (const auto& [key, value] : command.arguments) {
      if (IsListKey(key)) continue;
      std::string setting = value;
      if (key == "iface") {
        // Replaces "@index" items by names, so that ApplyConfigKey gets the resolved list.
        std::string problem = ResolveInterfaces(value, setting);
        if (!problem.empty()) return Err(problem);
      }
      std::string refused = ApplyConfigKey(config, key, setting);
      if (!refused.empty()) return Err(refused);
      // Gives the devices of one command consecutive ids: an id of 100 with count=3 yields 100,
      // 101 and 102.
      if (key == "id") config.id += static_cast<uint32_t>(i);
    }
    // Read before config is moved into the device, because order_ needs it afterwards.
    Mac mac = config.mac;
    devices_[mac] = std::make_unique<Device>(std::move(config));
    order_.push_back(mac);
  }
  return Ok("mac=" + first->Text() + " count=" + std::to_string(*count));
}

// Has two forms: without dev= it changes the jitter shared by the whole emulator, with dev= it
// changes settings of the chosen devices.
ControlAnswer Emulator::SetKeys(const CommandLine& command) {
  if (!command.Has("dev")) {
    std::optional<long long> jitter = ParseNumber(command.Get("jitter_ms").value_or(""));
    // Requiring a single argument means that a forgotten dev= is reported even when jitter_ms= is
    // present.
    if (!jitter || *jitter < 0 || *jitter > 60000 || command.arguments.size() != 1) {
      return Err("set needs dev=, or jitter_ms= alone");
    }
    jitterMs_ = static_cast<int>(*jitter);
    return Ok();
  }
  std::string error;
  std::vector<Device*> targets = Targets(command, error);
  if (!error.empty()) return Err(error);
  // Checks the key names before any device is touched, so a misspelt key changes nothing. Values
  // are judged later, as ApplyConfigKey takes each one.
  for (const auto& [key, value] : command.arguments) {
    if (key != "dev" && !IsConfigKey(key)) return Err("unknown key " + key);
  }
  for (Device* device : targets) {
    for (const auto& [key, value] : command.arguments) {
      if (key == "dev") continue;
      std::string setting = value;
      if (key == "iface") {
        std::string problem = ResolveInterfaces(value, setting);
        if (!problem.empty()) return Err(problem);
      }
      std::string refused = ApplyConfigKey(device->MutableConfig(), key, setting);
      if (!refused.empty()) return Err(refused);
      // Happens right after the key is applied and before the following keys, so the order of keys
      // on the line matters.
      if (key == "model" || key == "role") device->ResetFactory();
    }
  }
  return Ok("devices=" + std::to_string(targets.size()));
}

// Serves both "elem" (write) and "elem?" (read). The device and tag checks are shared; after them
// a read returns early and the rest is the write.
ControlAnswer Emulator::Element(const CommandLine& command, bool write) {
  std::string error;
  std::vector<Device*> targets = Targets(command, error);
  if (!error.empty()) return Err(error);
  std::optional<long long> tag = ParseNumber(command.Get("tag").value_or(""));
  // 0xFFFF is excluded because it marks the end of the element list in the config file.
  if (!tag || *tag < 0 || *tag >= 0xFFFF) return Err("tag=: not a tag");
  std::string mapName = command.Get("map").value_or("running");
  if (!write) {
    // The answer has room for one value, so "*" works only while exactly one device exists.
    if (targets.size() != 1) return Err("elem? takes one device");
    ElementMap* map = targets[0]->Map(mapName);
    if (map == nullptr) return Err("map=: running, stored or factory");
    auto value = map->find(static_cast<uint16_t>(*tag));
    if (value == map->end()) return Err("no element " + std::to_string(*tag));
    return Ok("hex=" + ToHex(value->second) + " length=" + std::to_string(value->second.size()));
  }
  // A missing hex= stores an empty value, as FromHex accepts empty text. The limit of 255 fits the
  // single length byte that SerializeConfig writes.
  std::optional<Bytes> value = FromHex(command.Get("hex").value_or(""));
  if (!value || value->size() > 255) return Err("hex=: up to 255 bytes of hex");
  for (Device* device : targets) {
    // "all" becomes the three map names; any other name is tried as given, and a null map refuses
    // it.
    std::vector<std::string> names = mapName == "all"
                                         ? std::vector<std::string>{"running", "stored", "factory"}
                                         : std::vector<std::string>{mapName};
    for (const std::string& name : names) {
      ElementMap* map = device->Map(name);
      if (map == nullptr) return Err("map=: running, stored, factory or all");
      (*map)[static_cast<uint16_t>(*tag)] = *value;
    }
  }
  return Ok();
}

// Appends one neighbour record to each chosen device. The record is completed and checked before
// the first device changes, and repeating the command adds a second copy.
ControlAnswer Emulator::Neighbour(const CommandLine& command) {
  std::string error;
  std::vector<Device*> targets = Targets(command, error);
  if (!error.empty()) return Err(error);
  // Tested before bssid= is looked at, so clearing needs no further keys.
  if (command.Get("clear") == "1") {
    for (Device* device : targets) device->MutableConfig().neighbours.clear();
    return Ok();
  }
  NeighbourAp ap;
  std::optional<Mac> bssid = Mac::Parse(command.Get("bssid").value_or(""));
  if (!bssid) return Err("neigh needs bssid=");
  ap.bssid = *bssid;
  ap.essid = command.Get("essid").value_or("");
  // An absent key succeeds and leaves the field's default; only a value that is no number or out
  // of range fails. The range check comes before the cast to the field's type, so ch=256 is
  // refused instead of being cut to fit.
  auto number = [&](const char* key, long long high, auto& field) -> bool {
    std::optional<std::string> text = command.Get(key);
    if (!text) return true;
    std::optional<long long> value = ParseNumber(*text);
    if (!value || *value < 0 || *value > high) return false;
    field = static_cast<std::remove_reference_t<decltype(field)>>(*value);
    return true;
  };
  if (!number("ch", 255, ap.channel) || !number("signal", 255, ap.signal) ||
      !number("cap", 0xFFFF, ap.capability) || !number("sec", 255, ap.security)) {
    return Err("neigh: ch, signal, cap and sec are numbers");
  }
  if (std::optional<std::string> rates = command.Get("rates")) {
    std::optional<Bytes> bytes = FromHex(*rates);
    if (!bytes || bytes->size() > 14) return Err("rates=: up to 14 bytes of hex");
    ap.rates = *bytes;
  }
  for (Device* device : targets) device->MutableConfig().neighbours.push_back(ap);
  return Ok();
}

// Appends one station to each chosen device, or empties their lists with clear=1. A MAC that is
// already listed is added again.
ControlAnswer Emulator::Station(const CommandLine& command) {
  std::string error;
  std::vector<Device*> targets = Targets(command, error);
  if (!error.empty()) return Err(error);
  if (command.Get("clear") == "1") {
    for (Device* device : targets) device->MutableConfig().stations.clear();
    return Ok();
  }
  std::optional<Mac> mac = Mac::Parse(command.Get("mac").value_or(""));
  if (!mac) return Err("station needs mac=");
  AssociatedStation station;
  station.mac = *mac;
  // A station counts as connected unless told otherwise, while b and wds are off by default. Any
  // text other than "0" switches a flag on.
  station.connected = command.Get("connected").value_or("1") != "0";
  station.is11b = command.Get("b").value_or("0") != "0";
  station.wds = command.Get("wds").value_or("0") != "0";
  for (Device* device : targets) device->MutableConfig().stations.push_back(station);
  return Ok();
}

// Compares the full verb, since Control sends every verb that starts with "fault" here.
ControlAnswer Emulator::Fault(const CommandLine& command) {
  if (command.verb == "fault list") return Lines(faults_.Describe());
  if (command.verb == "fault clear") {
    // With id= one rule goes, and an unknown id is an error; without it all rules go.
    if (std::optional<std::string> id = command.Get("id")) {
      std::optional<long long> number = ParseNumber(*id);
      if (!number || !faults_.Remove(static_cast<int>(*number))) return Err("no fault " + *id);
      return Ok();
    }
    faults_.Clear();
    return Ok();
  }
  if (command.verb != "fault add") return Err("fault add, fault list or fault clear");
  FaultRule rule;
  // Returns an empty text on success, like ApplyConfigKey, and fills `rule`.
  std::string refused = FaultRule::Parse(command, rule);
  if (!refused.empty()) return Err(refused);
  return Ok("id=" + std::to_string(faults_.Add(std::move(rule))));
}

// Makes one device send a packet that no client asked for. Where to= or iface= is missing, the
// client that last spoke to the device supplies the value.
ControlAnswer Emulator::Send(const CommandLine& command, int64_t now) {
  std::string error;
  std::vector<Device*> targets = Targets(command, error);
  if (!error.empty()) return Err(error);
  if (targets.size() != 1) return Err("send takes one device");
  Device& device = *targets[0];
  const std::optional<Device::Client>& last = device.LastClient();
  std::optional<Mac> to = command.Has("to") ? Mac::Parse(*command.Get("to"))
                                            : (last ? std::optional<Mac>(last->mac) : std::nullopt);
  if (!to) return Err("send needs to= (no client has spoken to the device yet)");
  std::string interfaceName = command.Get("iface").value_or(last ? last->interfaceName : "");
  // Last resort when neither iface= nor an earlier client names an interface: the first one
  // served.
  if (interfaceName.empty() && !interfaces_.empty()) interfaceName = interfaces_[0];
  std::string resolved;
  std::string problem = ResolveInterfaces(interfaceName, resolved);
  // A comma in the resolved text means that several names were given.
  if (!problem.empty() || resolved.find(',') != std::string::npos)
    return Err("iface=: one served interface");
  PreSend what;
  std::string kind = command.Get("kind").value_or("");
  // Raw bytes take precedence: with hex= present, kind= is not evaluated.
  if (command.Has("hex")) {
    std::optional<Bytes> raw = FromHex(*command.Get("hex"));
    if (!raw) return Err("hex=: not hex");
    what.raw = *raw;
  } else if (kind == "sessioncheck" || kind == "logout") {
    std::optional<long long> index =
        ParseNumber(command.Get(kind == "sessioncheck" ? "b" : "s").value_or(""));
    if (!index || *index < 0 || *index > 0xFFFF)
      return Err("needs b= (sessioncheck) or s= (logout)");
    // The number fits 16 bits by the check above, whether it came from b= or s=.
    what.kind = kind == "sessioncheck" ? PreSend::Kind::kSessionCheck : PreSend::Kind::kLogout;
    what.index = static_cast<uint16_t>(*index);
  } else {
    return Err("send needs kind=sessioncheck, kind=logout or hex=");
  }
  // The known source id belongs to the last client only; for any other destination the id is 0.
  uint32_t toId = last && last->mac == *to ? last->sourceId : 0;
  SendOwnPacket(device, what, *to, toId, resolved, now);
  return Ok();
}

ControlAnswer Emulator::State(const CommandLine& command, int64_t now) {
  std::string error;
  std::vector<Device*> targets = Targets(command, error);
  if (!error.empty()) return Err(error);
  if (targets.size() != 1) return Err("state takes one device");
  return Lines(targets[0]->Describe(now));
}

// Reports on the bytes written to a device as ap.img or ap.cfg. Length and digest let a test
// compare the content without transferring it; the bytes themselves follow only with hex=1.
ControlAnswer Emulator::File(const CommandLine& command) {
  std::string error;
  std::vector<Device*> targets = Targets(command, error);
  if (!error.empty()) return Err(error);
  if (targets.size() != 1) return Err("file takes one device");
  std::string name = command.Get("name").value_or("");
  if (name != "ap.img" && name != "ap.cfg") return Err("name=: ap.img or ap.cfg");
  const Bytes& bytes = name == "ap.img" ? targets[0]->WrittenImage() : targets[0]->WrittenConfig();
  std::string answer = "length=" + std::to_string(bytes.size()) + " sha256=" + Sha256Hex(bytes);
  if (command.Get("hex") == "1") answer += " hex=" + ToHex(bytes);
  return Ok(answer);
}

ControlAnswer Emulator::LogCommand(const CommandLine& command, int64_t now) {
  (void)now;
  // Passing this number as since= later leaves out the records that exist now.
  if (command.verb == "log mark") return Ok("next=" + std::to_string(log_.Next()));
  if (command.verb == "log clear") {
    log_.Clear();
    return Ok();
  }
  if (command.verb != "log") return Err("log, log mark or log clear");
  uint64_t since = 0;
  std::vector<std::string> words;
  // Takes since= out and turns the other arguments back into key=value words for the filter, so an
  // unfamiliar key is not refused here.
  for (const auto& [key, value] : command.arguments) {
    if (key == "since") {
      std::optional<long long> number = ParseNumber(value);
      if (!number || *number < 0) return Err("since=: a record number");
      since = static_cast<uint64_t>(*number);
    } else {
      words.push_back(key + "=" + value);
    }
  }
  return Lines(log_.Find(LogFilter(words), since));
}

// Never blocks. It either answers at once or returns the wait for the caller to keep and check
// again.
ControlAnswer Emulator::Wait(const CommandLine& command, int64_t now) {
  PendingWait wait;
  // Applies when timeout= is absent.
  wait.deadline = now + 5000;
  std::vector<std::string> words;
  for (const auto& [key, value] : command.arguments) {
    // Parsed for every key but required only for the three below, so filter values may be any
    // text.
    std::optional<long long> number = ParseNumber(value);
    if (key == "since" || key == "count" || key == "timeout") {
      if (!number || *number < 0) return Err(key + "=: a number");
      if (key == "since") wait.since = static_cast<uint64_t>(*number);
      if (key == "count") wait.count = static_cast<size_t>(*number);
      // The timeout is relative: at now = 1000, timeout=200 sets the deadline to 1200.
      if (key == "timeout") wait.deadline = now + *number;
    } else {
      words.push_back(key + "=" + value);
    }
  }
  wait.filter = LogFilter(words);
  // Checking right away lets matching records that are already in the log satisfy the wait.
  if (std::optional<std::string> done = CheckWait(wait, now)) {
    return ControlAnswer{{*done}, std::nullopt};
  }
  return ControlAnswer{{}, wait};
}

}  // namespace kqemu
