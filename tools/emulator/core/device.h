// One emulated device: its settings, sessions, files and the answers it gives.
// Transport-free: it takes a checked request and says what to answer.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "link/codec/mgmt_packet.h"
#include "tools/emulator/core/device_config.h"
#include "tools/emulator/core/element_table.h"
#include "tools/emulator/core/fault_rules.h"
#include "tools/emulator/core/reply.h"
#include "tools/emulator/core/session_table.h"

namespace kqemu {

class Device;

// What a device needs from the emulator around it.
class DeviceHost {
 public:
  virtual ~DeviceHost() = default;
  // Runs the action at the time, unless the device is gone by then.
  virtual void Later(const Mac& device, int64_t at,
                     std::function<void(Device&, int64_t now)> action) = 0;
};

struct Incoming {
  std::string interfaceName;
  Mac client;
  devlink::MgmtHeader header;
  std::span<const uint8_t> body;
  int64_t now = 0;
};

struct Outcome {
  std::vector<ReplyDraft> replies;
  int processingMs = 0;  // on top of reply_ms
  std::string info;      // log words about the request, e.g. "info=get tags=51"
  std::string ignored;   // why nothing is answered, when on purpose
  // Runs once the replies are out (a restart after its answer).
  std::function<void(Device&, int64_t now)> afterReplies;
};

struct OpenFile {
  Mac client;
  std::string name;
  uint8_t mode = 0;
  uint32_t size = 0;  // read: the length; write: the room
  Bytes content;      // read: the file; write: the bytes written so far
};

class Device {
 public:
  explicit Device(DeviceConfig config);

  const DeviceConfig& Config() const { return config_; }
  DeviceConfig& MutableConfig() { return config_; }
  // Rebuilds the factory values (after the model or role changed).
  void ResetFactory();

  // Answers a request that passed the packet check and is addressed to this device.
  Outcome Handle(const Incoming& request, DeviceHost& host);
  // The facts fault rules match on; counts the copies of one sequence.
  RequestFacts Facts(const Incoming& request);

  // Drops sessions and files and stays silent for ms; then running := stored.
  void Reboot(int64_t now, int ms, DeviceHost& host);
  bool Booting() const { return booting_; }

  ElementMap* Map(const std::string& name);  // "running", "stored" or "factory"
  const Bytes& WrittenImage() const { return image_; }
  const Bytes& WrittenConfig() const { return writtenConfig_; }
  // Lines for the "state" command.
  std::vector<std::string> Describe(int64_t now) const;
  // The next sequence of a packet the device sends on its own.
  uint16_t NextOwnSequence() { return ownSequence_++; }
  // The client that spoke to the device last: its MAC, source id and interface.
  struct Client {
    Mac mac;
    uint32_t sourceId = 0;
    std::string interfaceName;
  };
  const std::optional<Client>& LastClient() const { return lastClient_; }

 private:
  Outcome Discovery(const Incoming& request);
  Outcome Login(const Incoming& request);
  Outcome Logout(const Incoming& request);
  Outcome Get(const Incoming& request, uint16_t session);
  Outcome Set(const Incoming& request, uint16_t session);
  Outcome Open(const Incoming& request, uint16_t session);
  Outcome Close(const Incoming& request, uint16_t session);
  Outcome Read(const Incoming& request, uint16_t session);
  Outcome Write(const Incoming& request, uint16_t session);
  Outcome Command(const Incoming& request, uint16_t session, DeviceHost& host);
  Bytes SurveyPage(int page) const;
  Bytes StationList() const;
  Bytes TakeOverConfig(const Mac& client);
  Bytes TakeOverFirmware();
  OpenFile* FindFile(uint16_t handle, const Mac& client, uint8_t mode);
  std::string DeviceName() const;

  DeviceConfig config_;
  ElementMap factory_, stored_, running_;
  std::optional<std::string> pendingPassword_;  // takes effect at the apply command
  SessionTable sessions_;
  std::map<uint16_t, OpenFile> files_;
  uint16_t nextHandle_ = 1;
  Bytes image_;          // the last ap.img written
  Bytes writtenConfig_;  // the last ap.cfg written
  bool booting_ = false;
  unsigned bootGeneration_ = 0;
  int boots_ = 0;
  int64_t lastBootAt_ = 0;
  uint16_t ownSequence_ = 0x8000;
  std::optional<Client> lastClient_;
  std::map<int, int> requestsByType_;
  std::map<int, int> commandsByCode_;
  std::map<std::pair<Mac, int>, std::pair<uint16_t, int>> copies_;  // (client, type) -> (seq, n)
  std::map<Mac, std::pair<uint16_t, uint16_t>> lastSequence_;       // client -> (current, previous)
};

}  // namespace kqemu
