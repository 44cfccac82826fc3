/*
 * Creates network namespaces with the ip program, runs functions inside them on short-lived
 * threads, and removes them again. One process-wide counter feeds both the tags and the namespace
 * names, so neither has to see consecutive numbers. The names carry the process id, which lets a
 * later process find those whose owner is gone. The first constructor in a process does that sweep
 * before it adds its own namespace.
 */
#include "tests/support/test_namespace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <mutex>
#include <regex>
#include <stdexcept>
#include <thread>

#include "tests/support/run_program.h"
#include "tools/emulator/net/network_namespace.h"

namespace testsupport {
namespace {

constexpr const char* kNamespacePrefix = "kqt-";
constexpr const char* kNetnsRunDir = "/run/netns/";

// Digits are padded or cut on the left: 37 at width 5 gives 00011. Five digits cover process ids
// up to 60466175.
std::string Base36(unsigned long long value, int width) {
  std::string digits;
  do {
    digits.insert(digits.begin(), "0123456789abcdefghijklmnopqrstuvwxyz"[value % 36]);
    value /= 36;
  } while (value != 0);
  while (static_cast<int>(digits.size()) < width) digits.insert(digits.begin(), '0');
  return digits.substr(digits.size() - static_cast<size_t>(width));
}

std::atomic<unsigned> counter{0};

bool ProcessExists(long pid) {
  return pid > 0 && access(("/proc/" + std::to_string(pid)).c_str(), F_OK) == 0;
}

// Removes entries "<prefix><pid>-..." of a folder whose process is gone.
template <typename Remove>
void RemoveOrphans(const std::string& folder, const std::regex& pattern, Remove remove) {
  // With the error code, a folder that cannot be opened gives an empty loop instead of an
  // exception.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    std::smatch match;
    std::string name = entry.path().filename().string();
    if (std::regex_match(name, match, pattern) && !ProcessExists(std::stol(match[1].str()))) {
      remove(name);
    }
  }
}

}  // namespace

std::string UniqueTag() {
  return Base36(static_cast<unsigned long long>(getpid()), 5) + Base36(counter++, 2);
}

void CleanUpLeftovers() {
  RemoveOrphans(kNetnsRunDir, std::regex("kqt-([0-9]+)-.*"), [](const std::string& name) {
    RunProgram({IpProgram(), "netns", "del", name});
  });
  const char* tmp = std::getenv("TMPDIR");
  for (const std::string& folder :
       {std::string(tmp != nullptr ? tmp : "/tmp"), std::string("/tmp")}) {
    RemoveOrphans(folder, std::regex("kqt-([0-9]+)-.*"), [&folder](const std::string& name) {
      std::error_code ignored;
      std::filesystem::remove_all(folder + "/" + name, ignored);
    });
  }
}

TestNamespace::TestNamespace(const std::string& role) {
  static std::once_flag cleaned;
  std::call_once(cleaned, CleanUpLeftovers);
  name_ =
      kNamespacePrefix + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" + role;
  RunIp({"netns", "add", name_});
  // The destructor does not run when a constructor throws, so the new namespace is deleted here.
  try {
    Ip({"link", "set", "lo", "up"});
  } catch (...) {
    RunProgram({IpProgram(), "netns", "del", name_});
    throw;
  }
}

TestNamespace::~TestNamespace() {
  // RunProgram and not RunIp, because a failed delete must not throw out of a destructor.
  RunProgram({IpProgram(), "netns", "del", name_});
}

void TestNamespace::Run(const std::function<void()>& fn) const {
  std::exception_ptr failure;
  std::thread worker([&] {
    try {
      int fd = open((kNetnsRunDir + name_).c_str(), O_RDONLY | O_CLOEXEC);
      if (fd < 0)
        throw std::runtime_error("cannot open namespace " + name_ + ": " + std::strerror(errno));
      // setns moves only the calling thread, which is why a separate worker is used.
      int entered = setns(fd, CLONE_NEWNET);
      // close may overwrite errno, so it is kept first.
      int err = errno;
      close(fd);
      if (entered != 0) throw std::runtime_error("setns " + name_ + ": " + std::strerror(err));
      if (kqemu::InInitNetworkNamespace()) {
        throw std::runtime_error("namespace " + name_ + " is the machine's own");
      }
      fn();
    } catch (...) {
      // An exception leaving a thread function would end the process, so it is carried over and
      // rethrown after the join.
      failure = std::current_exception();
    }
  });
  worker.join();
  if (failure) std::rethrow_exception(failure);
}

void TestNamespace::Ip(const std::vector<std::string>& args) const {
  std::vector<std::string> full{"-n", name_};
  full.insert(full.end(), args.begin(), args.end());
  RunIp(full);
}

}  // namespace testsupport
