/*
 * Reads and writes one password under a single key of the settings file, with the same length
 * check in both directions. A read that yields no usable value falls back to the built-in default,
 * so the caller gets a password in either case, while a write reports failure through its result.
 */
#include "link/settings/probe_password.h"

#include <iostream>

#include "link/codec/packet_builder.h"
#include "platform/system/settings_file.h"

namespace devlink {
namespace {

bool FitsALogin(std::string_view password) {
  return password.size() <= kMaxLoginTextLength;
}

// Tells once per run why the settings file is not used, without its content.
void WarnOnce(const std::string& path, platform::SettingsFileStatus status) {
  static bool warned = false;
  if (warned) return;
  warned = true;
  if (status == platform::SettingsFileStatus::kRefused) {
    std::cerr << "velmora: settings file " << path
              << " not read: it must be a regular file of your own that only you may read and "
                 "write (chmod 600)\n";
  } else {
    std::cerr << "velmora: settings file " << path << " could not be read\n";
  }
}

}  // namespace

std::string ProbePassword() {
  const std::optional<std::string> path = platform::SettingsFilePath();
  if (!path) return std::string(kDefaultProbePassword);
  const platform::SettingLookup lookup = platform::ReadSetting(*path, kProbePasswordKey);
  // These two states get a message; any other status without a value leads to the default
  // silently.
  if (lookup.status == platform::SettingsFileStatus::kRefused ||
      lookup.status == platform::SettingsFileStatus::kFailed) {
    WarnOnce(*path, lookup.status);
  }
  if (!lookup.value || !FitsALogin(*lookup.value)) return std::string(kDefaultProbePassword);
  return *lookup.value;
}

bool SetProbePassword(std::string_view password) {
  const std::optional<std::string> path = platform::SettingsFilePath();
  // The chain stops at the first false, so an overlong password never reaches the file.
  return path && FitsALogin(password) && platform::WriteSetting(*path, kProbePasswordKey, password);
}

}  // namespace devlink
