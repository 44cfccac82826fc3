#include "browser/program_hooks.h"
#include "shell/combo_texts.h"
#include "shell/display_text.h"
#include "shell/language.h"
#include "shell/startup/win_main.h"
#include "vcl/forms/application.h"

namespace startup {

bool StaticStartup() {
  const shell::LanguageLoadOutcome& language = shell::LoadLanguageFile();
  if (!language.opened) {
    const std::string text = shell::LanguageFileMissingMessage(language.fileName);
    vcl::Application->MessageBox(shell::DisplayText(text),
                                 shell::DisplayText(shell::kLanguageWarningCaption), vcl::MB_OK);
    return false;
  }
  shell::BuildComboTexts();
  // The adapter object and the link's state are program-wide values of the
  // link; the windows' services are installed here.
  browser::InstallProgramHooks();
  return true;
}

}  // namespace startup
