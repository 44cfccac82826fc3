#include "platform/system/named_event.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <utility>

namespace platform {
namespace {

// A folder that only this user can enter: created when missing, refused when it is a
// symbolic link, belongs to someone else or lets others in.
std::optional<std::string> PrivateFolder(const std::string& path) {
  if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return std::nullopt;
  struct stat info;
  if (lstat(path.c_str(), &info) != 0) return std::nullopt;
  if (!S_ISDIR(info.st_mode) || info.st_uid != geteuid() || (info.st_mode & 077) != 0) {
    return std::nullopt;
  }
  return path;
}

// Event names become file names: letters, digits, "-" and "_" stay, every other byte is
// written as "%XX", so no name can reach outside the folder.
std::string LockFileName(std::string_view name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string file = "event-";
  for (unsigned char c : name) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_';
    if (plain) {
      file += static_cast<char>(c);
    } else {
      file += '%';
      file += kHex[c >> 4];
      file += kHex[c & 0x0F];
    }
  }
  return file + ".lock";
}

int OpenLockFile(std::string_view name) {
  const std::optional<std::string> folder = NamedEventFolder();
  if (!folder) return -1;
  const std::string path = *folder + "/" + LockFileName(name);
  return open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
}

bool TryLock(int fd, int mode) {
  while (flock(fd, mode | LOCK_NB) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

}  // namespace

NamedEventHandle::NamedEventHandle(NamedEventHandle&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), holds_(std::exchange(other.holds_, false)) {}

NamedEventHandle& NamedEventHandle::operator=(NamedEventHandle&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
    holds_ = std::exchange(other.holds_, false);
  }
  return *this;
}

void NamedEventHandle::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  holds_ = false;
}

NamedEventHandle OpenNamedEventHandle(std::string_view name) {
  const int fd = OpenLockFile(name);
  if (fd < 0) return {};
  // A shared lock is refused exactly while a holder keeps its exclusive one.
  if (TryLock(fd, LOCK_SH) || errno != EWOULDBLOCK) {
    close(fd);  // nobody holds the event (or it cannot be told): it does not exist
    return {};
  }
  return NamedEventHandle(fd, false);
}

NamedEventCreation CreateNamedEventHandle(std::string_view name) {
  const int fd = OpenLockFile(name);
  if (fd < 0) return {};
  if (TryLock(fd, LOCK_EX)) return {NamedEventHandle(fd, true), false};
  if (errno != EWOULDBLOCK) {
    close(fd);
    return {};
  }
  return {NamedEventHandle(fd, false), true};
}

std::optional<std::string> NamedEventFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] == '/') {
    if (std::optional<std::string> folder = PrivateFolder(std::string(runtime) + "/velmora")) {
      return folder;
    }
  }
  std::error_code error;
  const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
  if (error) return std::nullopt;
  return PrivateFolder((temporary / ("velmora-" + std::to_string(geteuid()))).string());
}

}  // namespace platform
