/*
 * Reads the process's effective capability mask from the kernel, tests single bits of it and then
 * looks for the ip program; the first thing lacking becomes the reason returned.
 */
#include "tests/support/capabilities.h"

#include <linux/capability.h>

#include <fstream>
#include <string>

#include "tests/support/run_program.h"

namespace testsupport {
namespace {

// The effective capability set from /proc/self/status (no libcap needed).
unsigned long long EffectiveCapabilities() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // The value is hexadecimal, and stoull skips the tab after the colon.
    if (line.rfind("CapEff:", 0) == 0) return std::stoull(line.substr(7), nullptr, 16);
  }
  return 0;
}

}  // namespace

std::string WhyNetnsTestsCannotRun() {
  unsigned long long caps = EffectiveCapabilities();
  // Capability numbers are bit positions: a mask of 0x3000 has bits 12 and 13, CAP_NET_ADMIN and
  // CAP_NET_RAW, but lacks bit 21, CAP_SYS_ADMIN.
  auto has = [caps](int cap) { return (caps >> cap) & 1ULL; };
  if (!has(CAP_NET_ADMIN)) return "CAP_NET_ADMIN is missing (run as root)";
  if (!has(CAP_SYS_ADMIN)) return "CAP_SYS_ADMIN is missing (run as root)";
  if (!has(CAP_NET_RAW)) return "CAP_NET_RAW is missing (run as root)";
  if (IpProgram().empty()) return "the ip program (iproute2) is not installed";
  return {};
}

}  // namespace testsupport
