// Runs a program without a shell and collects what it printed.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

struct ProgramResult {
  int exitCode = -1;   // -1 when it could not be started or was killed
  std::string output;  // standard output and standard error, interleaved
};

ProgramResult RunProgram(const std::vector<std::string>& argv);

// The iproute2 "ip" program, or "" when none is installed.
const std::string& IpProgram();

// Runs `ip args...`; throws std::runtime_error with ip's message on failure.
void RunIp(const std::vector<std::string>& args);

}  // namespace testsupport
