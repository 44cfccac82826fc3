// The program's settings file: one "key=value" line per setting, read and
// written exactly (no blanks trimmed); lines that are empty, start with "#" or
// hold no "=" are kept but carry no setting; of a key given twice the first
// line counts. The file holds secrets: it is created readable and writable by
// its owner only, and a file that others could have read or changed is not
// read at all.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

inline constexpr size_t kMaxSettingsFileSize = 64 * 1024;

// "velmora/settings" in $XDG_CONFIG_HOME when that is an absolute path, else
// in $HOME/.config; nullopt when neither gives an absolute folder.
std::optional<std::string> SettingsFilePath();

enum class SettingsFileStatus {
  kRead,     // the file was read
  kMissing,  // there is no file
  kRefused,  // not a regular file of this user, open to group or others, or too large
  kFailed,   // the file could not be read
};

struct SettingLookup {
  SettingsFileStatus status = SettingsFileStatus::kMissing;
  std::optional<std::string> value;  // only when the file was read and holds the key
};

SettingLookup ReadSetting(const std::string& path, std::string_view key);

// Sets the key, replacing the file as a whole so that a reader sees the old or
// the new file. Missing folders are created for this user only (0700), a new
// file 0600; the other lines stay as they were. False, and nothing changed,
// when the key or the value cannot stand on one line, when the folder is not
// this user's, or when a present file is refused or unreadable.
bool WriteSetting(const std::string& path, std::string_view key, std::string_view value);

}  // namespace platform
