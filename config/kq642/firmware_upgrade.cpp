// The Upgrade page of the KQ642 window, as in the KQ640 window: a local image
// file copied into the device file "ap.img", taken over by the device and
// followed by its restart; after a successful upgrade the window closes and
// the main window searches again.
#include "config/kq642/fm_kq642.h"
#include "config/shared/firmware_upgrade_steps.h"

namespace config {

bool TfmKQ642::UploadFirmware(LocalFileReader& file) {
  return firmware::Upload(*this, file);
}

}  // namespace config
