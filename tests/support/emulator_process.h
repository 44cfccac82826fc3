// The emulated devices as a child process, started with `ip netns exec` in a
// test namespace and stopped when the object goes out of scope. Create it on
// the test's own thread: the emulator also ends when that thread ends.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "tests/support/test_namespace.h"
#include "tools/emulator/client/kqemu_client.h"

namespace testsupport {

struct EmulatorOptions {
  std::vector<std::string> interfaces;  // --iface, in order (@0, @1, ... in the devices file)
  std::string devices;                  // the devices file's text (control commands)
  std::vector<std::string> extraArguments;
};

class EmulatorProcess {
 public:
  // Starts kqemu and waits until its control socket answers; throws
  // std::runtime_error (with the emulator's output) when it does not come up.
  EmulatorProcess(const TestNamespace& where, const EmulatorOptions& options);
  ~EmulatorProcess();
  EmulatorProcess(const EmulatorProcess&) = delete;
  EmulatorProcess& operator=(const EmulatorProcess&) = delete;

  kqemu::ControlClient& Control() { return control_; }
  const std::string& ControlPath() const { return controlPath_; }
  // What the emulator printed so far (its errors).
  std::string Output() const;

 private:
  void Stop();

  std::string folder_;
  std::string controlPath_;
  pid_t pid_ = -1;
  kqemu::ControlClient control_;
};

// A scratch folder "kqt-<pid>-XXXXXX" under $TMPDIR (or /tmp when that path
// would not fit a Unix socket name); the caller removes it.
std::string MakeScratchFolder();

}  // namespace testsupport
