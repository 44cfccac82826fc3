// The Parameter page of the KQ642 window, as in the KQ640 window but for the
// open dialog, which offers settings files only. No tree node leads to the
// page.
#include "config/kq642/fm_kq642.h"
#include "config/shared/settings_file_steps.h"

namespace config {

void TfmKQ642::btnBrowseFileClick(vcl::TObject*) {
  settings_file::ChooseFileToLoad(*this, QStringLiteral("Configure file (*.cfg)|*.CFG"));
}

}  // namespace config
