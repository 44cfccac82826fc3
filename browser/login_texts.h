// The texts of the password dialog that depend on the device being opened.
#pragma once

#include <string>

#include "link/state/device_address.h"
#include "shell/language_table.h"

namespace browser {

// The device line: the text of "PWD_PWDSTR2" followed by the device name.
std::string PasswordDeviceLine(const devlink::ProbeRecord& probe,
                               const shell::LanguageTable& texts);

// The explanation by model and role: the station text ("PWD_PWDSTR3") for
// "KQ640", "KQ640S" and a "KQ642" in role 2, the access-point text
// ("PWD_PWDSTR1") for "KQ640+", "KQ640S+" and a "KQ642" in role 1, the device
// line for a "KQ642" in any other role.
std::string PasswordExplanation(const devlink::ProbeRecord& probe,
                                const shell::LanguageTable& texts);

}  // namespace browser
