// The Parameter page: the device file "ap.cfg" saved into a local file, and
// a local file loaded into it, taken over by the device and followed by its
// restart; after a successful load the window closes and the main window
// searches again. The transfers are in ConfigWindowHandlers; the window
// keeps the choice of the file to load, whose dialog offers all files too.
#include "config/kq640/fm_kq640plus.h"
#include "config/shared/settings_file_steps.h"

namespace config {

void TfmKQ640Plus::btnBrowseFileClick(vcl::TObject*) {
  settings_file::ChooseFileToLoad(*this, settings_file::SettingsFilter());
}

}  // namespace config
