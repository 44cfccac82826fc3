/*
 * Runs the emulator as a child process inside a test's network namespace, with one scratch folder
 * for its control socket, devices file and printed output. The constructor forks, then retries the
 * control connection until the child accepts it, exits or runs out of time, and finally sends a
 * ping. Stop undoes all of this and serves both the destructor and the constructor's failure
 * paths. The output has to be read before Stop, because Stop deletes the folder.
 */
#include "tests/support/emulator_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "tests/support/run_program.h"

namespace testsupport {
namespace {

constexpr int kStartTimeoutMs = 10000;
constexpr int kStopTimeoutMs = 3000;

// Polls instead of blocking, so that a child that ignores its signal cannot hang the test.
bool WaitForExit(pid_t pid, int timeoutMs) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    int status = 0;
    pid_t done = waitpid(pid, &status, WNOHANG);
    // A negative result also counts as gone: there is no such child left to wait for.
    if (done == pid || done < 0) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace

std::string MakeScratchFolder() {
  const char* tmp = std::getenv("TMPDIR");
  std::string base = tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
  // With a base of 60, "/kqt-" (5), a pid of up to 7 digits, the suffix (7) and "/control.sock"
  // (13) make at most 92 characters.
  if (base.size() > 60) base = "/tmp";  // keep room for a socket name (108 bytes)
  std::string pattern = base + "/kqt-" + std::to_string(getpid()) + "-XXXXXX";
  // mkdtemp replaces the X's in place, so pattern holds the real path afterwards.
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot create a scratch folder under " + base);
  }
  return pattern;
}

EmulatorProcess::EmulatorProcess(const TestNamespace& where, const EmulatorOptions& options)
    : folder_(MakeScratchFolder()), controlPath_(folder_ + "/control.sock") {
  std::vector<std::string> argv{IpProgram(), "netns", "exec", where.Name(), KQEMU_BINARY};
  for (const std::string& name : options.interfaces) {
    argv.push_back("--iface");
    argv.push_back(name);
  }
  argv.push_back("--control");
  argv.push_back(controlPath_);
  if (!options.devices.empty()) {
    std::string devicesPath = folder_ + "/lab.devices";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the child starts.
    std::ofstream(devicesPath) << options.devices;
    argv.push_back("--devices");
    argv.push_back(devicesPath);
  }
  argv.insert(argv.end(), options.extraArguments.begin(), options.extraArguments.end());

  // The pointers refer to the strings in argv, which must not change from here on. Building them
  // before the fork leaves the child with little more than system calls to make.
  std::vector<char*> args;
  for (std::string& arg : argv) args.push_back(arg.data());
  args.push_back(nullptr);
  std::string outputPath = folder_ + "/output.txt";
  int output = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  pid_ = fork();
  if (pid_ == 0) {
    // The emulator ends with the thread that started it, and holds none of
    // the test's descriptors (ctest waits for its output pipes to close).
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (output >= 0) {
      dup2(output, STDOUT_FILENO);
      dup2(output, STDERR_FILENO);
    }
    int devNull = open("/dev/null", O_RDONLY);
    if (devNull >= 0) dup2(devNull, STDIN_FILENO);
    // Closes the originals of output and devNull too; their copies on descriptors 0 to 2 remain.
    close_range(3, ~0U, 0);
    execv(args[0], args.data());
    // Reached only when execv fails. _exit skips the exit handlers and stream buffers copied from
    // the test process.
    _exit(127);
  }
  if (output >= 0) close(output);
  if (pid_ < 0) {
    std::filesystem::remove_all(folder_);
    throw std::runtime_error("cannot start the emulator");
  }

  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
  while (!control_.Connect(controlPath_, 50)) {
    int status = 0;
    bool exited = waitpid(pid_, &status, WNOHANG) == pid_;
    if (exited || std::chrono::steady_clock::now() >= deadline) {
      // waitpid has already reaped the child, so Stop must not signal this pid, which may be
      // reused.
      if (exited) pid_ = -1;
      std::string why = Output();
      Stop();
      throw std::runtime_error("the emulator did not come up: " + why);
    }
  }
  if (!control_.Send("ping").ok) {
    std::string why = Output();
    // A constructor that throws never reaches the destructor, so the child and the folder are
    // cleaned up here.
    Stop();
    throw std::runtime_error("the emulator does not answer: " + why);
  }
}

EmulatorProcess::~EmulatorProcess() {
  Stop();
}

std::string EmulatorProcess::Output() const {
  std::ifstream in(folder_ + "/output.txt");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void EmulatorProcess::Stop() {
  control_.Close();
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    // SIGTERM gives the emulator 3 seconds to end by itself before SIGKILL forces it.
    if (!WaitForExit(pid_, kStopTimeoutMs)) {
      kill(pid_, SIGKILL);
      WaitForExit(pid_, kStopTimeoutMs);
    }
    pid_ = -1;
  }
  // The error code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

}  // namespace testsupport
