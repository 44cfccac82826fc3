// kqemu: emulated devices on one or more interfaces of a test network namespace.
//
//   ip netns exec NS kqemu --iface dv0 [--iface dv1 ...] --control PATH
//                          [--devices FILE] [--seed N] [--jitter MS]
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/emulator/core/emulator.h"
#include "tools/emulator/net/control_server.h"
#include "tools/emulator/net/event_loop.h"
#include "tools/emulator/net/network_namespace.h"
#include "tools/emulator/net/packet_port.h"

namespace {

struct Options {
  std::vector<std::string> interfaces;
  std::string control;
  std::string devices;
  uint32_t seed = 1;
  std::optional<std::string> jitter;
};

const char kUsage[] =
    "usage: kqemu --iface NAME [--iface NAME ...] --control PATH [--devices FILE]\n"
    "             [--seed N] [--jitter MS]\n"
    "Run it only inside a test network namespace (ip netns exec NS kqemu ...).\n";

// Takes flags in pairs with their values, so a flag at the end without one fails, as does an
// unknown flag. A repeated --iface adds an interface; for the others the last value wins.
bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    std::string flag = argv[i];
    if (i + 1 >= argc) return false;
    std::string value = argv[++i];
    if (flag == "--iface") {
      options.interfaces.push_back(value);
    } else if (flag == "--control") {
      options.control = value;
    } else if (flag == "--devices") {
      options.devices = value;
    } else if (flag == "--seed") {
      options.seed = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
    } else if (flag == "--jitter") {
      options.jitter = value;
    } else {
      return false;
    }
  }
  return !options.interfaces.empty() && !options.control.empty();
}

// Runs every line of the devices file as a control command.
bool LoadDevices(const std::string& path, kqemu::Emulator& emulator) {
  std::ifstream file(path);
  if (!file) {
    std::fprintf(stderr, "kqemu: cannot read %s\n", path.c_str());
    return false;
  }
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    kqemu::ControlAnswer answer = emulator.Control(line, 0);
    // A wait cannot be served here because no loop runs yet to end it. An answer without lines
    // counts as success, and the first failing line stops the load.
    if (answer.wait || (!answer.lines.empty() && answer.lines[0].rfind("err", 0) == 0)) {
      std::fprintf(stderr, "kqemu: %s:%d: %s\n", path.c_str(), number,
                   answer.wait ? "wait is not allowed here" : answer.lines[0].c_str());
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  // Must come before the ports are opened, so that nothing is attached to an interface of the
  // machine's own namespace.
  if (kqemu::InInitNetworkNamespace()) {
    std::fprintf(stderr,
                 "kqemu: refusing to run in the machine's own network namespace: its frames "
                 "would reach real networks\n%s",
                 kUsage);
    return 2;
  }
  kqemu::EventLoop loop;
  if (!loop.Ok()) {
    std::fprintf(stderr, "kqemu: cannot set up the event loop: %s\n", std::strerror(errno));
    return 1;
  }
  // The handlers below hold plain pointers to the ports; unique_ptr keeps those addresses fixed.
  std::map<std::string, std::unique_ptr<kqemu::PacketPort>> ports;
  for (const std::string& name : options.interfaces) {
    std::string error;
    std::unique_ptr<kqemu::PacketPort> port = kqemu::PacketPort::Open(name, error);
    if (!port) {
      std::fprintf(stderr, "kqemu: %s\n", error.c_str());
      return 1;
    }
    ports[name] = std::move(port);
  }

  kqemu::Emulator emulator(options.interfaces, options.seed);
  if (options.jitter) {
    kqemu::ControlAnswer answer = emulator.Control("set jitter_ms=" + *options.jitter, 0);
    if (answer.lines.empty() || answer.lines[0].rfind("ok", 0) != 0) {
      std::fprintf(stderr, "kqemu: --jitter takes milliseconds\n");
      return 2;
    }
  }
  if (!options.devices.empty() && !LoadDevices(options.devices, emulator)) return 1;

  // Built after the loop and the emulator it refers to, so it is destroyed before them and can
  // still unwatch its descriptors. Listening starts once the devices are loaded, so the first
  // client finds them in place.
  kqemu::ControlServer control(loop, emulator);
  std::string error;
  if (!control.Listen(options.control, error)) {
    std::fprintf(stderr, "kqemu: %s\n", error.c_str());
    return 1;
  }
  for (auto& [name, port] : ports) {
    kqemu::PacketPort* served = port.get();
    // Reads until Receive reports no more frames; whatever the emulator has due in answer is sent
    // by pump after the batch.
    loop.Watch(served->Fd(), [&emulator, &loop, served] {
      kqemu::Bytes frame;
      while (served->Receive(frame)) emulator.OnFrame(served->Name(), frame, loop.Now());
    });
  }
  // Sends what is due, answers waits, then sets the timer. The timer comes last because answering
  // a wait can run that client's queued commands and change both times. With a frame due at 1500
  // and a wait ending at 1200 it is set to 1200; with neither it is disarmed.
  auto pump = [&] {
    int64_t now = loop.Now();
    for (const kqemu::Outgoing& out : emulator.TakeDue(now)) {
      auto port = ports.find(out.interfaceName);
      if (port != ports.end()) port->second->Send(out.frame);
    }
    control.CheckWaits(now);
    std::optional<int64_t> next = emulator.NextDue();
    if (std::optional<int64_t> deadline = control.NextDeadline()) {
      next = next ? std::min(*next, *deadline) : *deadline;
    }
    loop.SetTimer(next);
  };
  // Run calls pump after a batch and not before the first, so without this call work from the
  // devices file would have no timer set.
  pump();
  loop.Run(pump);
  return 0;
}
