/*
 * Starts a child program with fork and execv, gathers what it prints through one pipe, and builds
 * the ip helper on top. RunProgram hands failures back in its result, while RunIp turns a non-zero
 * exit code into an exception. The path of ip is looked up once, on first use.
 */
#include "tests/support/run_program.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace testsupport {

ProgramResult RunProgram(const std::vector<std::string>& argv) {
  ProgramResult result;
  if (argv.empty()) return result;
  std::vector<char*> args;
  // The pointers refer to the strings in argv, which outlive the exec; execv needs the closing
  // null.
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);

  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return result;
  pid_t child = fork();
  if (child < 0) {
    close(pipeFds[0]);
    close(pipeFds[1]);
    return result;
  }
  if (child == 0) {
    // Only async-signal-safe calls between fork and exec.
    dup2(pipeFds[1], STDOUT_FILENO);
    dup2(pipeFds[1], STDERR_FILENO);
    int devNull = open("/dev/null", O_RDONLY);
    if (devNull >= 0) dup2(devNull, STDIN_FILENO);
    close_range(3, ~0U, 0);
    execv(args[0], args.data());
    _exit(127);
  }
  // The parent must drop its write end, because read reports the end only when no write end is
  // open.
  close(pipeFds[1]);
  char chunk[4096];
  for (;;) {
    ssize_t got = read(pipeFds[0], chunk, sizeof chunk);
    if (got > 0) {
      result.output.append(chunk, static_cast<size_t>(got));
    } else if (got < 0 && errno == EINTR) {
      continue;
    } else {
      break;
    }
  }
  close(pipeFds[0]);
  int status = 0;
  // Waiting comes after reading, so a child that fills the pipe cannot block both sides.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // A failed execv arrives here as 127, death by a signal as -1.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

const std::string& IpProgram() {
  static const std::string path = [] {
    for (const char* candidate : {"/usr/sbin/ip", "/sbin/ip", "/usr/bin/ip", "/bin/ip"}) {
      if (access(candidate, X_OK) == 0) return std::string(candidate);
    }
    return std::string();
  }();
  return path;
}

void RunIp(const std::vector<std::string>& args) {
  std::vector<std::string> argv{IpProgram()};
  argv.insert(argv.end(), args.begin(), args.end());
  ProgramResult result = RunProgram(argv);
  if (result.exitCode != 0) {
    std::string command = "ip";
    for (const std::string& arg : args) command += " " + arg;
    throw std::runtime_error(command + " failed: " + result.output);
  }
}

}  // namespace testsupport
