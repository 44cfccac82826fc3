// Until the shell's own dialogs exist: plain boxes of the application.
#include "browser/shell_windows.h"

#include "browser/ui_text.h"
#include "vcl/forms/application.h"

namespace browser {

bool AskDevicePassword(const devlink::ProbeRecord&) {
  return false;
}

bool ShowResult(int result, int, int) {
  return result == 0;
}

bool AskQuestion(const QString& text) {
  return vcl::Application->MessageBox(text, LangQ("MSG"), vcl::MB_OK) == vcl::IDOK;
}

void ShowAboutBox(const QString&) {}

}  // namespace browser
