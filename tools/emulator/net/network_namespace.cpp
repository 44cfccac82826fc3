#include "tools/emulator/net/network_namespace.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace kqemu {
namespace {

// The inode that recent kernels give the initial network namespace.
constexpr ino_t kInitialNetworkNamespaceInode = 0xEFFFFFF9;

struct NamespaceId {
  dev_t device;
  ino_t inode;
  bool operator==(const NamespaceId&) const = default;
};

std::optional<NamespaceId> NamespaceOf(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return std::nullopt;
  return NamespaceId{info.st_dev, info.st_ino};
}

long ParentOf(long pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  size_t close = text.rfind(')');  // the command name may hold blanks and brackets
  if (close == std::string::npos) return 0;
  char state = 0;
  long parent = 0;
  if (std::sscanf(text.c_str() + close + 1, " %c %ld", &state, &parent) != 2) return 0;
  return parent;
}

// The namespace of process 1 or, where that is hidden from us (some sandboxes
// protect their init), of our topmost ancestor whose namespace we may read.
std::optional<NamespaceId> MachineNamespace() {
  if (auto init = NamespaceOf("/proc/1/ns/net")) return init;
  std::optional<NamespaceId> topmost;
  for (long pid = getpid(); pid > 1; pid = ParentOf(pid)) {
    if (auto id = NamespaceOf("/proc/" + std::to_string(pid) + "/ns/net")) topmost = id;
  }
  return topmost;
}

}  // namespace

bool InInitNetworkNamespace() {
  // /proc/thread-self follows setns() of this thread; /proc/self would name
  // the main thread's namespace.
  std::optional<NamespaceId> own = NamespaceOf("/proc/thread-self/ns/net");
  if (!own || own->inode == kInitialNetworkNamespaceInode) return true;
  std::optional<NamespaceId> machine = MachineNamespace();
  return !machine || *own == *machine;
}

}  // namespace kqemu
