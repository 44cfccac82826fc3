// Many emulated devices on a few interfaces: frames in, frames out at their
// time, and the control commands. Deterministic and transport-free: the caller
// passes the time and sends what TakeDue hands out.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "tools/emulator/core/command_line.h"
#include "tools/emulator/core/device.h"
#include "tools/emulator/core/fault_rules.h"
#include "tools/emulator/core/frame_log.h"

namespace kqemu {

struct Outgoing {
  std::string interfaceName;
  Bytes frame;
};

// A "wait" command that is answered later, when the log holds enough matches
// or the deadline passes.
struct PendingWait {
  LogFilter filter;
  uint64_t since = 0;
  size_t count = 1;
  int64_t deadline = 0;
};

struct ControlAnswer {
  std::vector<std::string> lines;   // the whole answer, "ok ..." or "err ..." first
  std::optional<PendingWait> wait;  // set instead of lines for a wait not yet met
};

class Emulator : private DeviceHost {
 public:
  Emulator(std::vector<std::string> interfaces, uint32_t seed);
  ~Emulator() override;

  const std::vector<std::string>& Interfaces() const { return interfaces_; }

  // A frame received on the interface at the time (ms).
  void OnFrame(const std::string& interfaceName, std::span<const uint8_t> frame, int64_t now);
  // Runs what is due by now and returns the frames to send, in order.
  std::vector<Outgoing> TakeDue(int64_t now);
  // When the next scheduled event is due.
  std::optional<int64_t> NextDue() const;

  // One control command line.
  ControlAnswer Control(const std::string& line, int64_t now);
  // The answer to a pending wait, once it is met or over.
  std::optional<std::string> CheckWait(const PendingWait& wait, int64_t now) const;

  const FrameLog& Log() const { return log_; }
  Device* Find(const Mac& mac);

 private:
  struct Event {
    enum class Kind { kSend, kDeviceAction } kind = Kind::kSend;
    std::string interfaceName;
    Bytes frame;
    std::string logWords;  // the device-related words of its tx record
    Mac device;
    std::function<void(Device&, int64_t)> action;
  };

  void Later(const Mac& device, int64_t at, std::function<void(Device&, int64_t)> action) override;
  void ScheduleSend(int64_t at, const std::string& interfaceName, Bytes frame,
                    std::string logWords);
  // One device's part of a received request; the answer is the log's action word.
  std::string Serve(Device& device, const Incoming& request, bool broadcast, std::string& info);
  Bytes FinishReply(Device& device, const Incoming& request, ReplyDraft reply,
                    const FaultActions& actions, uint16_t previousSequence, std::string& words);
  Bytes DeviceFrame(const Device& device, const Mac& to, const Bytes& packet) const;
  void SendOwnPacket(Device& device, const PreSend& what, const Mac& to, uint32_t toId,
                     const std::string& interfaceName, int64_t at);

  // Control verbs (control.cpp).
  ControlAnswer Add(const CommandLine& command);
  ControlAnswer SetKeys(const CommandLine& command);
  ControlAnswer Element(const CommandLine& command, bool write);
  ControlAnswer Neighbour(const CommandLine& command);
  ControlAnswer Station(const CommandLine& command);
  ControlAnswer Fault(const CommandLine& command);
  ControlAnswer Send(const CommandLine& command, int64_t now);
  ControlAnswer State(const CommandLine& command, int64_t now);
  ControlAnswer File(const CommandLine& command);
  ControlAnswer LogCommand(const CommandLine& command, int64_t now);
  ControlAnswer Wait(const CommandLine& command, int64_t now);
  // The devices "dev=" names: one MAC, or "*" for all.
  std::vector<Device*> Targets(const CommandLine& command, std::string& error);
  // "@0,dv1" -> the interface names; error when one is not served.
  std::string ResolveInterfaces(const std::string& value, std::string& names) const;

  std::vector<std::string> interfaces_;
  std::map<Mac, std::unique_ptr<Device>> devices_;
  std::vector<Mac> order_;  // in the order they were added
  FaultRules faults_;
  FrameLog log_;
  std::multimap<int64_t, Event> schedule_;  // equal times keep their order
  std::mt19937 random_;
  int jitterMs_ = 200;  // spread of the answers to one broadcast discovery
};

}  // namespace kqemu
