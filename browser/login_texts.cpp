/*
 * Picks the language texts of the password dialog from the model, role and name in the probe
 * record.
 */
#include "browser/login_texts.h"

#include <string_view>

namespace browser {

std::string PasswordDeviceLine(const devlink::ProbeRecord& probe,
                               const shell::LanguageTable& texts) {
  return texts.Text("PWD_PWDSTR2") + probe.deviceName;
}

std::string PasswordExplanation(const devlink::ProbeRecord& probe,
                                const shell::LanguageTable& texts) {
  const std::string_view model = probe.model;
  if (model == "KQ640" || model == "KQ640S") return texts.Text("PWD_PWDSTR3");
  if (model == "KQ640+" || model == "KQ640S+") return texts.Text("PWD_PWDSTR1");
  if (model == "KQ642") {
    if (probe.devicePattern == 2) return texts.Text("PWD_PWDSTR3");
    if (probe.devicePattern == 1) return texts.Text("PWD_PWDSTR1");
    return PasswordDeviceLine(probe, texts);
  }
  // A model not named above ends here and gets the access-point text, so the explanation does not
  // depend on the list of models being complete.
  return texts.Text("PWD_PWDSTR1");
}

}  // namespace browser
