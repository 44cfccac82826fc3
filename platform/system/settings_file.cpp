/*
 * Looks up and stores single settings in a text file that must belong to this user alone. Reading
 * and writing both load the file through ReadLines and recognise a setting through ValueOf, so a
 * write replaces the very line a lookup would return. A write then rebuilds the whole text and
 * swaps it in by renaming a finished temporary file.
 */
#include "platform/system/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace platform {
namespace {

constexpr mode_t kOthersMayReadOrWrite = S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;

bool IsAbsolute(const char* path) {
  return path != nullptr && path[0] == '/';
}

struct FileLines {
  SettingsFileStatus status = SettingsFileStatus::kMissing;
  std::vector<std::string> lines;
};

SettingsFileStatus StatusOfOpenError(int error) {
  if (error == ENOENT || error == ENOTDIR) return SettingsFileStatus::kMissing;
  if (error == ELOOP) return SettingsFileStatus::kRefused;  // a symbolic link
  return SettingsFileStatus::kFailed;
}

// Reads the whole file into lines; the checks run on the opened file itself,
// so it cannot be swapped between check and read. O_NONBLOCK keeps a FIFO from
// blocking the open; it is refused as not regular.
FileLines ReadLines(const std::string& path) {
  FileLines result;
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    result.status = StatusOfOpenError(errno);
    return result;
  }
  struct stat info;
  if (fstat(fd, &info) != 0) {
    close(fd);
    result.status = SettingsFileStatus::kFailed;
    return result;
  }
  if (!S_ISREG(info.st_mode) || info.st_uid != geteuid() ||
      (info.st_mode & kOthersMayReadOrWrite) != 0 ||
      info.st_size > static_cast<off_t>(kMaxSettingsFileSize)) {
    close(fd);
    result.status = SettingsFileStatus::kRefused;
    return result;
  }
  std::string content;
  char chunk[4096];
  for (;;) {
    const ssize_t got = read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    // The size is counted again while reading, since the file may have grown after fstat.
    if (got < 0 || content.size() + static_cast<size_t>(got) > kMaxSettingsFileSize) {
      close(fd);
      result.status = got < 0 ? SettingsFileStatus::kFailed : SettingsFileStatus::kRefused;
      return result;
    }
    if (got == 0) break;
    content.append(chunk, static_cast<size_t>(got));
  }
  close(fd);

  // A final newline adds no extra line: "a=1\nb=2" and "a=1\nb=2\n" both give two lines. Empty
  // lines in between are kept.
  size_t start = 0;
  while (start < content.size()) {
    size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    result.lines.push_back(content.substr(start, end - start));
    start = end + 1;
  }
  result.status = SettingsFileStatus::kRead;
  return result;
}

// The value when the line sets the key.
std::optional<std::string_view> ValueOf(std::string_view line, std::string_view key) {
  if (line.empty() || line.front() == '#') return std::nullopt;
  if (line.back() == '\r') line.remove_suffix(1);  // a file edited with CR LF line ends
  // The first "=" ends the key, so "a=b=c" sets "a" to "b=c". The returned view points into the
  // caller's line and must not outlive it.
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos || line.substr(0, equals) != key) return std::nullopt;
  return line.substr(equals + 1);
}

bool FitsOnOneLine(std::string_view text) {
  // The explicit length 3 is needed to include the NUL in the set; without it the literal would
  // end there.
  return text.find_first_of(std::string_view("\n\r\0", 3)) == std::string_view::npos;
}

// Creates each missing folder of the path for this user only; the last one
// must be a folder of this user.
bool MakeOwnFolder(const std::filesystem::path& folder) {
  std::filesystem::path partial;
  for (const std::filesystem::path& part : folder) {
    partial /= part;
    // EEXIST is normal for the upper folders. It also comes back for a plain file of that name,
    // which the next mkdir or the final S_ISDIR check then catches.
    if (mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  struct stat info;
  return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid();
}

bool WriteAll(int fd, const std::string& content) {
  size_t done = 0;
  while (done < content.size()) {
    // write may take only part of the data, so each round continues after the bytes already
    // written.
    const ssize_t wrote = write(fd, content.data() + done, content.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    done += static_cast<size_t>(wrote);
  }
  return true;
}

// Writes the content to a new file beside the target and renames it over the
// target.
bool ReplaceFile(const std::filesystem::path& target, const std::string& content) {
  // The temporary file lies in the target's folder because rename replaces atomically only within
  // one file system.
  std::string temporary = (target.parent_path() / ".settings-XXXXXX").string();
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);  // mode 0600
  if (fd < 0) return false;
  // The data must reach the disk before the rename, or a crash could leave the target name on an
  // incomplete file.
  const bool written = fchmod(fd, 0600) == 0 && WriteAll(fd, content) && fsync(fd) == 0;
  // Closed whether or not the writing succeeded, so the descriptor never leaks; a close error also
  // counts as a failed write.
  const bool closed = close(fd) == 0;
  if (!written || !closed || rename(temporary.c_str(), target.c_str()) != 0) {
    unlink(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> SettingsFilePath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (IsAbsolute(config)) return std::string(config) + "/velmora/settings";
  const char* home = std::getenv("HOME");
  if (IsAbsolute(home)) return std::string(home) + "/.config/velmora/settings";
  return std::nullopt;
}

SettingLookup ReadSetting(const std::string& path, std::string_view key) {
  const FileLines file = ReadLines(path);
  // Unless the file was read, there are no lines, so the value stays empty and the status tells
  // why.
  SettingLookup lookup{file.status, std::nullopt};
  for (const std::string& line : file.lines) {
    if (const std::optional<std::string_view> value = ValueOf(line, key)) {
      lookup.value = std::string(*value);
      break;
    }
  }
  return lookup;
}

bool WriteSetting(const std::string& path, std::string_view key, std::string_view value) {
  // Such keys could not be read back: a line starting with "#" is skipped, and a key "a=b" would
  // be found as "a".
  if (key.empty() || key.front() == '#' || key.find('=') != std::string_view::npos ||
      !FitsOnOneLine(key) || !FitsOnOneLine(value)) {
    return false;
  }
  const std::filesystem::path target(path);
  if (!target.is_absolute() || !MakeOwnFolder(target.parent_path())) return false;
  FileLines file = ReadLines(path);
  // A missing file simply starts with no lines. Stopping on the other states keeps a file whose
  // lines are unknown from being overwritten.
  if (file.status != SettingsFileStatus::kRead && file.status != SettingsFileStatus::kMissing) {
    return false;
  }

  const std::string line = std::string(key) + "=" + std::string(value);
  bool replaced = false;
  for (std::string& existing : file.lines) {
    if (ValueOf(existing, key)) {
      existing = line;
      replaced = true;
      break;
    }
  }
  if (!replaced) file.lines.push_back(line);

  std::string content;
  for (const std::string& each : file.lines) content += each + "\n";
  // A larger file would be refused by the next ReadLines, so the old one is left in place.
  if (content.size() > kMaxSettingsFileSize) return false;
  return ReplaceFile(target, content);
}

}  // namespace platform
