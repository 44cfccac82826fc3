// The probe password: the program's one setting, the password with which
// the liveness probe logs in to every listed device. It is kept in the
// settings file under kProbePasswordKey and never logged or shown.
#pragma once

#include <string>
#include <string_view>

namespace devlink {

inline constexpr std::string_view kProbePasswordKey = "probe_password";
inline constexpr std::string_view kDefaultProbePassword = "brocade";

// The stored password; the default when there is no settings file, when the
// file does not set it, when the file is refused (a line on standard error
// says so, once) or when the stored value is longer than a login can carry.
std::string ProbePassword();

// Stores the password in the settings file; false when it cannot be stored
// (a line break, too long for a login, or the file cannot be written).
bool SetProbePassword(std::string_view password);

}  // namespace devlink
